// Bombing: a raid over its target works its bomb tonnage through a chain of adjustments, each
// reported, and a die roll turns the final tonnage into acres of a city or a percentage of an
// airfield destroyed, with the morale, firestorm, knowledge and campaign tallies that follow.
#pragma once

#include <cstdint>

namespace kav {

struct Game;

// Raid_Bomb_Load modes: the aircraft ready to go, or those flying weighted by experience and
// morale.
inline constexpr int kLoadReady = 1;
inline constexpr int kLoadFlying = 2;

// The raid's (31..45) bomb tonnage over its route length (Endurance pulses); 0 for another mode.
// A route up to RANGEMIN carries the full BOMB, one of RANGE pulses BOMBMIN, a longer one less.
int16_t Raid_Bomb_Load(const Game& g, int raid, int mode);

// The raid (31..45) bombs its target: the tonnage chain, the die roll and its results, the
// reports in the message list and the war diary. A raid without a target 1..100 does nothing.
void Bombing_Results(Game& g, int raid);

}  // namespace kav
