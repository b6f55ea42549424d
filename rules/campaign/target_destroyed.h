// How much of a target the bombing has destroyed, as a percentage of its size at the start of
// the campaign. The demand of the head of government, the map's ruined cities, the target lists,
// the bombing rules and the computer opponent all read this one measure.
#pragma once

namespace kav {

struct GameState;

// 100 - Int(CurrentSize / InitialSize x 100), at most 100; 0 for a target that never had a
// size. A target larger now than at the start gives a negative value. `target` is a Targets
// index 1..100.
double Target_Percent_Destroyed(const GameState& g, int target);

}  // namespace kav
