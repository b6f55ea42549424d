// The numbered pictures of the game's own picture set that the core puts into controls
// (WindowControls::SetPicture). A picture that comes in a series is named by the number before
// its first member, so member k is base + k (the high cloud of cover 1..4 by night is
// NightHighCloudBase + HighCloud).
#pragma once

#include <array>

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
inline constexpr int SpeedFast = 612;     // accelerated; tmrGSpeed blinks it with SpeedFastBlink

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

inline constexpr int SpeedFastBlink = 614;  // SpeedFast's other face while it blinks

// The main window's title picture by side.
inline constexpr int BritishTitle = 108;
inline constexpr int GermanTitle = 109;

// The command bar's chat button, usable and greyed.
inline constexpr int ChatButton = 342;
inline constexpr int ChatGreyed = 346;

// The campaign status panel's research picture by side.
inline constexpr int BritishResearch = 628;
inline constexpr int GermanResearch = 629;

// The background of the game's message box.
inline constexpr int MessageBackground = 608;

// The marks in the title strips of the small windows and panels, raised and pressed: close, help,
// enlarge and reduce; the campaign status's close plate; the main window's quit button and its
// maximise button (RestoreButton while the window is maximised).
inline constexpr int CloseMark = 364;
inline constexpr int CloseMarkPressed = 365;
inline constexpr int HelpMark = 615;
inline constexpr int HelpMarkPressed = 616;
inline constexpr int EnlargeMark = 360;
inline constexpr int EnlargeMarkPressed = 361;
inline constexpr int ReduceMark = 362;
inline constexpr int ReduceMarkPressed = 363;
inline constexpr int StatusClose = 320;
inline constexpr int StatusClosePressed = 321;
inline constexpr int QuitButton = 633;
inline constexpr int QuitButtonPressed = 634;
inline constexpr int MaximiseButton = 520;
inline constexpr int RestoreButton = 519;

// The chat window's send button, raised and pressed.
inline constexpr int SendButton = 486;
inline constexpr int SendPressed = 487;

// The research window: Complete, Cancel and Exit released and pressed; the Less and More buttons released, pressed and greyed.
inline constexpr std::array<int, 3> ResearchButtons = {104, 106, 577};
inline constexpr std::array<int, 3> ResearchButtonsPressed = {105, 107, 578};
inline constexpr int LessButton = 562, LessPressed = 563, LessGreyed = 566;
inline constexpr int MoreButton = 564, MorePressed = 565, MoreGreyed = 567;

// The target list's repair button, released, pressed and greyed; its flak buttons, which show the
// More and Less faces.
inline constexpr int RepairButton = 579, RepairPressed = 580, RepairGreyed = 581;
inline constexpr int AddFlak = MoreButton, AddFlakPressed = MorePressed;
inline constexpr int RemoveFlak = LessButton, RemoveFlakPressed = LessPressed;

// The unit panel's "Assign One Replacement", released and pressed.
inline constexpr int AssignReplacement = 505;
inline constexpr int AssignReplacementPressed = 506;

// The unit panel's seven command buttons (Command 0..6): usable, pressed and greyed.
inline constexpr std::array<int, 7> UnitCommands = {512, 513, 514, 515, 516, 641, 644};
inline constexpr std::array<int, 7> UnitCommandsPressed = {507, 508, 509, 510, 511, 642, 645};
inline constexpr std::array<int, 7> UnitCommandsGreyed = {561, 558, 559, 560, 557, 643, 646};

// The unit list's alert filter: + the filter 0..2.
inline constexpr int AlertFilterBase = 584;

// The campaign chart's three buttons: released, pressed and greyed.
inline constexpr std::array<int, 3> ChartButtons = {437, 439, 504};
inline constexpr std::array<int, 3> ChartButtonsPressed = {438, 440, 503};
inline constexpr std::array<int, 3> ChartButtonsGreyed = {617, 618, 619};

// The raid planner's buttons: released (or live), pressed and greyed; "Move Waypoint 1..6" is
// pressed one above its released picture.
inline constexpr int NewRaidButton = 537, NewRaidPressed = 538;
inline constexpr int PreviousRaid = 437, PreviousRaidPressed = 438, PreviousRaidGreyed = 569;
inline constexpr int NextRaid = 439, NextRaidPressed = 440, NextRaidGreyed = 568;
inline constexpr int CancelRaid = 443, CancelRaidPressed = 444, CancelRaidGreyed = 570;
inline constexpr int EarlierButton = 431, EarlierPressed = 432, EarlierGreyed = 597;
inline constexpr int LaterButton = 429, LaterPressed = 430, LaterGreyed = 596;
inline constexpr int AddAllButton = 436, AddAllPressed = 435, AddAllGreyed = 595;
inline constexpr int RemoveAllButton = 434, RemoveAllPressed = 433, RemoveAllGreyed = 594;
inline constexpr std::array<int, 6> WaypointButtons = {410, 412, 414, 416, 418, 420};
inline constexpr std::array<int, 6> WaypointButtonsGreyed = {423, 424, 425, 426, 427, 428};

// The host window's buttons and the join window's, usable and greyed.
inline constexpr int StartSession = 492;
inline constexpr int StartGame = 491;
inline constexpr int StartGameGreyed = 494;
inline constexpr int NewCampaign = 598;
inline constexpr int NewCampaignGreyed = 600;
inline constexpr int SavedGame = 601;
inline constexpr int SavedGameGreyed = 603;
inline constexpr int Connect = 498;
inline constexpr int Connected = 522;
inline constexpr int Join = 499;
inline constexpr int JoinGreyed = 500;

// The command bar's buttons pressed (their raised faces are above); its quit-this-game, options and
// help buttons, raised and pressed. The pause button shows the pause face while the night runs and
// the resume face while it is paused, each with its own pressed face.
inline constexpr int SavePressed = 337;
inline constexpr int ZoomInPressed = 333;
inline constexpr int ZoomOutPressed = 335;
inline constexpr int ChatPressed = 343;
inline constexpr int BackToSetUp = 340, BackToSetUpPressed = 341;
inline constexpr int OptionsButton = 344, OptionsPressed = 345;
inline constexpr int HelpButton = 593, HelpPressed = 592;
inline constexpr int PausePressed = 539;
inline constexpr int ResumePressed = 540;
inline constexpr int SpeedNormalPressed = 613;
inline constexpr int SpeedFastPressed = 611;
inline constexpr int InterceptOrderPressed = 475;
inline constexpr int PatrolOrderPressed = 477;
inline constexpr int ReturnOrderPressed = 479;
inline constexpr int CityOrderPressed = 481;

// The command bar's unit-stepping buttons by side: the British player steps squadrons with the
// raid planner's next and previous plates, the German player steps Gruppen with plates of its own.
inline constexpr int NextSquadron = NextRaid, NextSquadronPressed = NextRaidPressed;
inline constexpr int PreviousSquadron = PreviousRaid, PreviousSquadronPressed = PreviousRaidPressed;
inline constexpr int NextGruppe = 470, NextGruppePressed = 471;
inline constexpr int PreviousGruppe = 472, PreviousGruppePressed = 473;

// The planning menu's buttons, raised and pressed; the units button is Squadrons for the British
// player and Gruppen for the German.
inline constexpr int WeatherButton = 370, WeatherPressed = 371;
inline constexpr int TargetsButton = 372, TargetsPressed = 373;
inline constexpr int PlanRaidButton = 374, PlanRaidPressed = 375;
inline constexpr int AirfieldsButton = 376, AirfieldsPressed = 377;
inline constexpr int CampaignButton = 378, CampaignPressed = 379;
inline constexpr int SquadronsButton = 380, SquadronsPressed = 381;
inline constexpr int GruppenButton = 382, GruppenPressed = 383;
inline constexpr int EndPlanningButton = 523, EndPlanningPressed = 524;
inline constexpr int ResearchMenuButton = 620, ResearchMenuPressed = 621;

// The main window's look by side: the picture strip at its top, the poster in the side panel and
// the cover over the planning menu while the other player plans.
inline constexpr int BritishPlaneStrip = 230;
inline constexpr int GermanPlaneStrip = 231;
inline constexpr int BritishPoster = SquadronBadge;
inline constexpr int GermanPoster = GruppeBadge;
inline constexpr int BritishMenuCover = 635;
inline constexpr int GermanMenuCover = 636;

// The game set-up window, raised and pressed: the game types and its quit button, the sides, a new
// or a saved campaign by side, the sides' emblems and the command bar's About button.
inline constexpr int VersusComputer = 390, VersusComputerPressed = 391;
inline constexpr int HostNetwork = 392, HostNetworkPressed = 393;
inline constexpr int JoinNetwork = 394, JoinNetworkPressed = 395;
inline constexpr int PlayByMail = 396, PlayByMailPressed = 397;
inline constexpr int SetUpQuit = 400, SetUpQuitPressed = 401;
inline constexpr int BritishSide = 587, BritishSidePressed = 588;
inline constexpr int GermanSide = 589, GermanSidePressed = 590;
inline constexpr int BritishNewCampaign = 350, BritishNewCampaignPressed = 351;
inline constexpr int BritishLoadCampaign = 352, BritishLoadCampaignPressed = 353;
inline constexpr int GermanNewCampaign = 571, GermanNewCampaignPressed = 572;
inline constexpr int GermanLoadCampaign = 574, GermanLoadCampaignPressed = 573;
inline constexpr int GermanEmblem = 582;
inline constexpr int BritishEmblem = 583;
inline constexpr int AboutButton = 637, AboutPressed = 638;

// The small windows' buttons, raised and pressed: OK (also the research window's Complete), the
// notice window's wide OK, the About window's System, and the war diary's print mark.
inline constexpr int OkButton = 104, OkPressed = 105;
inline constexpr int NoticeOk = 606, NoticeOkPressed = 607;
inline constexpr int SystemButton = 639, SystemPressed = 640;
inline constexpr int PrintMark = 631, PrintMarkPressed = 632;

}  // namespace kav::Picture
