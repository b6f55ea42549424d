// The computer's choice of the night's British targets: a primary for the main force, a
// secondary, two spoof targets and two German airfields for intruders. Favoured targets from
// fixed tables, a random map area, each city's destruction, its flight time against the night,
// the moonlight, the research balance, the week and the head of government's demand all play a
// part; every choice but the intruder airfields ends in a fixed fallback.
#pragma once

namespace kav {

struct Game;

// The choices Is_Duplicate_Target compares with what is already chosen.
namespace ChoiceKind {
inline constexpr int Secondary = 2;       // against the primary
inline constexpr int FirstSpoof = 3;      // against the primary and the secondary
inline constexpr int SecondSpoof = 4;     // against those and the first spoof
inline constexpr int FirstIntruder = 5;   // against nothing
inline constexpr int SecondIntruder = 6;  // against the first intruder airfield
}  // namespace ChoiceKind

// True when `target` is already chosen as one of the targets the ChoiceKind `kind` compares
// with; false for any other kind.
bool Is_Duplicate_Target(const Game& g, int kind, int target);

// Chooses PrimaryTarget, SecondaryTarget, SpoofTarget1, SpoofTarget2, IntruderTarget1 and
// IntruderTarget2 in this order, and from the primary PrimaryRouteGroup, PrimaryFlightPulses,
// SpoofTarget3 and PrimaryTargetClass (1 for targets 1, 4, 8, 10, 14, 41; 2 for 3, 7, 11, 19,
// 28, 29, 32; else 0). Walks the ordered city list of AI_Select_Targets; every die is left in
// DieRoll, and TargetIndex is left as the counter of the last scan.
void ChooseBritishTargets(Game& g);

}  // namespace kav
