// The map clicks of the developers' modes: 19 moves the selected mission, 100 opens the target
// editor on a target or makes a new airfield "Unknown" on the open map, 101 picks a target and
// moves it to the next open spot clicked. Modes 100 and 101 stay set after every click; 19 ends
// with its click.
#pragma once

#include "windows/display/map_click_codes.h"

namespace kav {

struct Game;

// A left click on the open map at (x, y) of the large map; `overview` when it came from the
// overview map (the editor then blocks until closed, without the acknowledging sound). True
// when the pending mode was a developer mode and the click is handled.
bool Developer_Map_Click(Game& g, float x, float y, bool overview);

// A left click on target icon `t` (1..100). True when the pending mode was 100 or 101.
bool Developer_Target_Click(Game& g, int t);

}  // namespace kav
