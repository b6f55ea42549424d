// A mouse button pressed on a map's background: the second step of an order that needs a place
// on the map (MapClickMode), after a route point armed for moving (WaypointDrag) is served.
// The caller rebuilds the computer's map areas first on the large map (Init_Map_Areas, every
// button); the overview skips that.
#pragma once

#include "windows/display/map_click_codes.h"

namespace kav {

struct Game;

// Button 1 left, 2 right, 4 middle, at (x, y) of the large map. A right click drops the pending
// order (not in the raid planner); a left click gives a patrol order at the point. The orders
// for a Gruppe need a German Gruppe 1..30 selected: without one the click only ends the mode.
// A left click in transfer mode cancels the transfer.
void picMap_MouseDown(Game& g, int button, float x, float y);
// The same at (x, y) of the overview, which is half the large map.
void picMap2_MouseDown(Game& g, int button, float x, float y);

// The Gruppe an order is for: the selected one when it is a German Gruppe 1..30 in play this
// week; 0 for none. A selection past the Gruppen would name a British raid's slot.
int OrderedGruppe(const Game& g);

}  // namespace kav
