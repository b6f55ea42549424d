// The route of one British raid on the two maps, and stepping the selected raid through the raid
// slots. The German player never sees a route: on his computer every request hides it.
#pragma once

namespace kav {

struct Game;

// Shows (mode -1) or hides (mode 0) the route of the raid in slot 31..45 on both maps; any
// other slot or mode does nothing. While the player is German every request hides the route.
void Draw_Raid_Route(Game& g, int slot, int mode);

// Step SelectedMission forward or backward through the raid slots 31..45, wrapping round, to
// the next raid the player may see: for the British player any raid with a route, which is
// shown and timed; for the German player a raid his radar sees.
void Next_Raid(Game& g);
void Previous_Raid(Game& g);

}  // namespace kav
