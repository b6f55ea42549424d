// What only a developer run has on the main window: the developer tool bar's place and the
// developer keys Ctrl+B, Ctrl+G and Ctrl+I. In play (LogLevel above 0) none of it exists: the
// tool bar stays parked and the keys do what Ctrl with any key does, nothing.
#pragma once

namespace kav {

struct Game;

// The developer tool bar's place in a developer run.
inline constexpr int kToolBarLeft = 305;
inline constexpr int kToolBarTop = 595;
inline constexpr int kToolBarWidth = 569;
inline constexpr int kToolBarHeight = 89;

// The start-up's developer steps: below level 1 the two logs are opened with their headers,
// and at level 0 the tool bar is shown (otherwise it is parked, hidden).
void Developer_Start_Up(Game& g);

// Shows the tool bar at its place, in front; only at level 0.
void Show_Developer_Tool_Bar(Game& g);

// A key with exactly Ctrl held: B plays the British side, G the German side, I shows the tool
// bar again. True when the key was one of them in a developer run.
bool Developer_KeyDown(Game& g, int key, int shift);

}  // namespace kav
