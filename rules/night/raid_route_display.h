// What the maps and the raid panel show of a British raid beyond its icon: its route on the two
// maps, which the German player never sees (on his computer every request hides it), and the raid
// panel's own texts for when no raid is shown.
#pragma once

namespace kav {

struct Game;

// Draw_Raid_Route's modes.
inline constexpr int kShowRoute = -1;
inline constexpr int kHideRoute = 0;

// Shows (mode kShowRoute, -1) or hides (mode kHideRoute, 0) the route of the raid in slot 31..45 on both maps; any
// other slot or mode does nothing. While the player is German every request hides the route.
void Draw_Raid_Route(Game& g, int slot, int mode);

// The raid panel's texts as the window's design has them, before any raid is shown. A game
// loaded or begun and every night after the week's roll-over start from them, so nothing of a
// raid that is gone stays in the panel.
void Clear_Raid_Panel(Game& g);

}  // namespace kav
