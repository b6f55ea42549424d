// The index ranges of the campaign's record arrays: which units are German Gruppen and which
// British squadrons, the targets, and which mission slots are sorties and which raids. Kept apart
// from the records themselves, so code that only counts or checks an index need not see them.
#pragma once

namespace kav {

// Index ranges of the Units array with a fixed role.
inline constexpr int FirstGermanUnit = 1;
inline constexpr int LastGermanUnit = 30;
inline constexpr int FirstBritishUnit = 31;
inline constexpr int LastBritishUnit = 200;
inline constexpr int LastOrdinaryBomberSquadron = 93;  // 31..93 may be withdrawn
inline constexpr int FirstPathfinderSquadron = 94;
inline constexpr int LastPathfinderSquadron = 105;
inline constexpr int FirstScenarioNightfighterSquadron = 106;
inline constexpr int LastScenarioNightfighterSquadron = 111;
inline constexpr int LastListedBritishUnit = 112;  // the information lists show 31..112

// Targets 1..100.
inline constexpr int FirstTarget = 1;
inline constexpr int LastTarget = 100;

// Mission slot n of 1..30 is the sortie of German unit n; slots 31..45 are RAF raids.
inline constexpr int FirstGermanSlot = 1;
inline constexpr int LastGermanSlot = 30;
inline constexpr int FirstRaidSlot = 31;
inline constexpr int LastRaidSlot = 45;

}  // namespace kav
