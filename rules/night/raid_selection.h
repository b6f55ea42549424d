// Stepping the selected raid through the raid slots.
#pragma once

namespace kav {

struct Game;

// Step SelectedMission forward or backward through the raid slots 31..45, wrapping round, to
// the next raid the player may see: for the British player any raid with a route, which is
// shown and timed; for the German player a raid his radar sees.
void Next_Raid(Game& g);
void Previous_Raid(Game& g);

}  // namespace kav
