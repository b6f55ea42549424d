// The numbered pictures of the game's own picture set that the core puts into controls
// (WindowControls::SetPicture). A picture that comes in a series is named by the number before
// its first member, so member k is base + k (the high cloud of cover 1..4 by night is
// NightHighCloudBase + HighCloud).
#pragma once

namespace kav::Picture {

// The weather panel.
inline constexpr int DayMoon = 488;
inline constexpr int DayHighCloudBase = 449;    // + HighCloud 1..4
inline constexpr int DayLowCloudBase = 453;     // + LowCloud 1..4
inline constexpr int NightMoonBase = 457;       // + MoonPhase 1..4
inline constexpr int NightHighCloudBase = 461;  // + HighCloud 1..4
inline constexpr int NightLowCloudBase = 465;   // + LowCloud 1..4

// The command bar's save, zoom, pause and speed buttons.
inline constexpr int SaveButton = 336;
inline constexpr int SaveGreyed = 347;
inline constexpr int ZoomIn = 332;
inline constexpr int ZoomOut = 334;
inline constexpr int PauseGreyed = 591;
inline constexpr int ResumeButton = 543;  // the pause button while the night is paused
inline constexpr int PauseButton = 544;   // the pause button while the night runs
inline constexpr int SpeedGreyed = 609;
inline constexpr int SpeedNormal = 610;
inline constexpr int SpeedFast = 612;     // accelerated; tmrGSpeed blinks it with 614

// A German sortie's icon on the large map and the overview map.
inline constexpr int NightfighterIcon = 123;
inline constexpr int NightfighterIcon2 = 122;
inline constexpr int WildeSauIcon = 125;
inline constexpr int WildeSauIcon2 = 124;

// The three maps by day; by night each is the day's number + 3.
inline constexpr int LargeMapDay = 300;
inline constexpr int WorldMapDay = 301;
inline constexpr int OverviewMapDay = 302;
inline constexpr int NightMapOffset = 3;

// The unit panel's badges: Gruppen 1 to 23, Gruppen 24 to 30, a squadron without its own.
inline constexpr int GruppeBadgeSmall = 114;
inline constexpr int LateGruppeBadgeSmall = 115;
inline constexpr int GruppeBadge = 116;
inline constexpr int LateGruppeBadge = 117;
inline constexpr int SquadronBadge = 187;

// The unit panel's order buttons, usable and greyed.
inline constexpr int InterceptOrder = 474;
inline constexpr int PatrolOrder = 476;
inline constexpr int ReturnOrder = 478;
inline constexpr int CityOrder = 480;
inline constexpr int InterceptOrderGreyed = 546;
inline constexpr int PatrolOrderGreyed = 545;
inline constexpr int ReturnOrderGreyed = 548;
inline constexpr int CityOrderGreyed = 547;

// The picture the program shows while it ends.
inline constexpr int ClosingPicture = 126;

}  // namespace kav::Picture
