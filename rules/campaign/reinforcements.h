// The units that join and leave each side on the campaign's fixed schedule: every unit whose
// arrival week has come enters play (German Gruppen are stationed on airfields), and in four set
// weeks a British player loses a bomber squadron drawn at random to other commands.
#pragma once

#include <cstdint>

namespace kav {

struct Game;

namespace ReinforcementMode {
inline constexpr int16_t Arrivals = 1;
inline constexpr int16_t Withdrawals = 2;
}  // namespace ReinforcementMode

// Mode 1: the units of this week's arrivals; each arriving Gruppe is stationed on a free
// airfield, and the player is told which arrivals are his. Mode 2: in weeks 5, 17, 18 and 24 a
// British player (not on a network host, which hears of it from its client) may lose the bomber
// squadron one roll picks, when it is in play; the peer is told with message 26. Any other mode
// does nothing. The notice lists every unit concerned; none is shown when the computer plays
// both sides.
void Reinforcements(Game& g, int mode);

}  // namespace kav
