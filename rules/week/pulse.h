// The pulse: ten minutes of the night, resolved at once on the computer that runs the night.
// The first pulse also sets the night up (first take-off, weather, the run-up of the clock to
// the first take-off); a pulse ends the night when nothing flies any more or at pulse 97.
#pragma once

#include <cstdint>

namespace kav {

struct Game;

// The latest pulse of a night: whatever is still in the air then lands at once.
inline constexpr int16_t kForcedLandingPulse = 97;
// FirstTakeoffPulse when no raid flies tonight.
inline constexpr int16_t kNoTakeoffPulse = 96;

// What a tick of the game timer, or a pulse, did. A night that is over leaves the game timer
// stopped; the caller then runs the weekly turn (Turn_After_Night, rules/week/weekly_turn.h).
enum class TickOutcome {
    Nothing,    // a tick between pulses, a replayed tick, or the timer of a paused night
    PulseDone,  // a pulse ran and the night goes on
    NightOver,  // a pulse ended the night
};

// Resolves one pulse: the clock, the British raids' assembly, movement and take-off, the
// detection and engagement steps, and the closing steps that start the game timer again. With
// Pulse 0 it sets the night up and resolves pulse 1. A pulse that ends the night (no raid
// tonight, everything landed, or the forced landing at pulse 97) leaves the game timer stopped
// and gives NightOver; otherwise PulseDone.
[[nodiscard]] TickOutcome Run_Pulse(Game& g);

// The selection as each pulse leaves it, told to the windows: the German player's selected
// Gruppe, and the selected raid (the first raid when none is selected) with its times and route
// for the British player, only once detected for the German one.
void RefreshSelection(Game& g);

// The night at normal speed, told to the windows with whether this player may change the speed:
// the British player of a network game may not (the speed button greyed); everyone else may.
void ShowNormalSpeedButton(Game& g);

}  // namespace kav
