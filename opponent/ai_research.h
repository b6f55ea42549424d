// The computer side's weekly research: up to two of its command points put into its research
// areas by a fixed order, each attempt gated by the technology balance and a die.
#pragma once

namespace kav {

struct Game;

// Acts on the side in ComputerSide (1 British, 2 German; any other value does nothing). The two
// points are taken from the side at once, without a check, so a side with fewer than two can
// stand below 0 for the rest of the pass; what the attempts leave unspent goes back. Levels and
// progress counters are booked here, the roll itself is the shared research roll.
void AI_Research(Game& g);

}  // namespace kav
