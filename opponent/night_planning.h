// The computer opponent's planning of one night: in one pass, in a fixed order, it does for its
// side what a player does by hand before the night: research, its forces weighed and a strategy
// chosen, the German ground work, re-equipping and reinforcing, readiness and the British raids.
#pragma once

namespace kav {

struct Game;

// One planning pass for the side in ComputerSide (1 British, 2 German). GamePhase is 13 from the
// first step to the last and 10 afterwards. Each side's own steps test ComputerSide again just
// before they run. Any other ComputerSide runs only the steps common to both sides, which then
// do nothing for want of a side.
void AI_Game_Turn(Game& g);

// Step 4 of the pass: the strategy from the side's force score and, for the British, the night's
// raid points from a d8 rolled before the score is read, paid from BritishCP. A score outside
// 0..100 keeps the old strategy (and the old raid points, which are paid once more). Raid points
// beyond the command points are cut to the points there were, and BritishCP becomes 0. A German
// pass leaves RaidPoints at 0.
void ChooseStrategyAndRaidPoints(Game& g);

}  // namespace kav
