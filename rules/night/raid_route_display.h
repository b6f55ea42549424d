// Telling the windows about the route of the raid on show: the route changed or is to be shown, or
// no route is to be shown. What the maps draw of it is the window layer's
// (windows/display/raid_route_display.h).
#pragma once

namespace kav {

struct Game;

// Draw_Raid_Route's modes.
inline constexpr int kShowRoute = -1;
inline constexpr int kHideRoute = 0;

// Tells that the route of the raid in slot 31..45 is to be shown (mode kShowRoute, -1) or that no
// route is (mode kHideRoute, 0); any other slot or mode tells nothing.
void Draw_Raid_Route(Game& g, int slot, int mode);

}  // namespace kav
