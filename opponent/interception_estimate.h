// How the German computer judges whether a Gruppe can catch a raid: a pulse-by-pulse forecast of
// the raid flying straight on and the fighter closing on it, and the list of Gruppen free to fly
// against the raid, nearest first.
#pragma once

#include <cstdint>

#include "ports/records/mission.h"

namespace kav {

struct Game;

// The raids the fighter control evaluates; raids in slots 41..45 never get its fighters.
inline constexpr int LastControlledRaidSlot = 40;
constexpr bool IsControlledRaid(int slot) { return slot >= FirstRaidSlot && slot <= LastControlledRaidSlot; }

// How many pulses ahead the forecast looks, and the answer for a raid out of reach.
inline constexpr int16_t InterceptHorizon = 15;
inline constexpr int16_t NoInterception = 100;

// Pulses Gruppe `gruppe` (1..30) needs to come within a pulse's flight of the raid in slot
// `raid` (31..40): 1 when it is already that close, else 2..15, or 100 when it cannot within
// 15 pulses or the raid's forecast course enters a zone where fighters do not follow (zone 9
// always; zone 8 after bombing, or before it at a heading below 70). A Gruppe on the ground
// starts from its airfield and spends its first pulse taking off; one without an airfield, or a
// slot out of range, gives 100. A Gruppe on the ground has its unit's name copied onto its slot.
int16_t Pulses_To_Intercept(Game& g, int gruppe, int raid);

// Lists in UnitListMap, from position 1, the Gruppen free to fly against the raid (available,
// on Alert, on the ground or patrolling, and in "Very Poor" landing weather only those of at
// least 65 % effectiveness), writes each one's Mission.InterceptPulses and orders the list by it,
// nearest first. Returns how many were listed; 0 for a raid slot out of range.
int List_Available_Gruppen(Game& g, int raid);

}  // namespace kav
