// Two judgements the German side makes about an RAF raid: how large it is, in four size classes
// that the two smallest are easily mistaken for each other, and whether it is a spoof rather
// than the main force.
#pragma once

#include <optional>

namespace kav {

struct Game;

// The size class 1..4 of the raid in slot `raid` by its aircraft (up to 100, 200, 400, 3000),
// classes 1 and 2 swapped on a d6 of 4 to 6; no value for no aircraft or more than 3000. Rolls
// the d6 into DieRoll every time.
std::optional<int> Estimate_Raid_Size(Game& g, int raid);

// True when the raid is judged a spoof: always when estimated in class 1, never in class 4;
// otherwise when its bomber squadrons (slot-1 types 1..4, ready and in repair) hold fewer than
// 100 aircraft or less than half of its aircraft count. Estimates the size afresh each call.
bool Is_Fake_Raid(Game& g, int raid);

}  // namespace kav
