// The route of one British raid on the two maps. The German player never sees a route: on his
// computer every request hides it.
#pragma once

namespace kav {

struct Game;

// Draw_Raid_Route's modes.
inline constexpr int kShowRoute = -1;
inline constexpr int kHideRoute = 0;

// Shows (mode kShowRoute, -1) or hides (mode kHideRoute, 0) the route of the raid in slot 31..45 on both maps; any
// other slot or mode does nothing. While the player is German every request hides the route.
void Draw_Raid_Route(Game& g, int slot, int mode);

}  // namespace kav
