// The scenario window's six choices put to work on a campaign in its first week: each side's
// command points and the handicaps by difficulty, the He 219, the German set-up of the Gruppen
// on their airfields, the RAF night fighters' arrival and the Gruppen's composition.
#pragma once

#include <cstdint>

namespace kav {

struct Game;

// GermanSetup codes.
namespace GermanSetupCode {
inline constexpr int16_t Historical = 0;
inline constexpr int16_t Random = 1;
inline constexpr int16_t PlayerDirected = 2;
}  // namespace GermanSetupCode

// He219Availability and BritishNFAvailability codes.
namespace AvailabilityCode {
inline constexpr int16_t Historical = 0;
inline constexpr int16_t Early = 1;
inline constexpr int16_t None = 2;
}  // namespace AvailabilityCode

// Applies the scenario settings; does nothing outside week 1. The handicaps are scaled from the
// start file's values, so confirming the window twice gives the same campaign (but a Random
// set-up is drawn anew). On the German play-by-e-mail computer, where the British player's
// computer applied the settings already, only a Player-Directed set-up releases the airfields.
void Apply_Scenario_Settings(Game& g);

}  // namespace kav
