// The close and size buttons in the title bars of the main window's panels, one control array
// `imgExit`: leaving the program, the planning phase or the raid planner, sizing the message
// list and the information window, and closing the information window, the campaign status,
// the aircraft data panel and the developer tool bar.
#pragma once

namespace kav {

struct Game;

// What a click on button `index` (0..13) does; other indexes only play the click.
void imgExit_Click(Game& g, int index);

// The pictures of a button held down and let go; letting go of one of the message list's
// stacked pair brings the other to the front, so the pair always offers the opposite size.
void imgExit_MouseDown(Game& g, int index);
void imgExit_MouseUp(Game& g, int index);

// Leaving the raid planner. A plan with a raid still without aircraft asks first; on "Yes"
// every such raid is cancelled (its squadrons back on alert, the peer told, 2 British command
// points back). "No" leaves the planner open.
void LeaveRaidPlanner(Game& g);

}  // namespace kav
