// What the maps and the raid panel show of a British raid beyond its icon: its route on the two
// maps, which the German player never sees (on his computer every request hides it), and the raid
// panel's own texts for when no raid is shown.
#pragma once

#include "rules/night/raid_route_display.h"

namespace kav {

struct Game;

// Shows (mode kShowRoute, -1) or hides (mode kHideRoute, 0) the route of the raid in slot 31..45 on
// both maps; any other slot or mode does nothing. While the player is German every request hides
// the route.
void Draw_Route_On_Maps(Game& g, int slot, int mode);

// The raid panel's texts as the window's design has them, before any raid is shown. A game
// loaded or begun and every night after the week's roll-over start from them, so nothing of a
// raid that is gone stays in the panel.
void Show_No_Raid(Game& g);

}  // namespace kav
