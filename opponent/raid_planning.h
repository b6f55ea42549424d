// The British computer's raids of the night: its raid points turned into up to four raids (or
// the night cancelled), each given its kind, target, take-off, fixed route and squadrons through
// the planner's own raid routines, so that the night engine flies them like a player's raids.
#pragma once

namespace kav {

struct Game;

// Plans the night's British raids from RaidPoints, BForces, the targets the target choice left
// and the week's weather. A bad verdict (weather or strength) rests every unit in play of both
// sides and makes no raid. Otherwise one raid per pass, in the order Main Force, Spoof,
// Intruder, Nightfighter, each timed from the night's first raid. Runs with GamePhase at the
// raid planner's value, which the raid routines need to move waypoints, and gives the caller's
// phase back at the end. Stops early when no raid slot is free. Leaves the last raid made in
// SelectedMission and the last die in DieRoll.
void AI_Mission_Planning(Game& g);

// Takes the first raid slot 31..45 whose MissionType is 0 into SelectedMission, empties it,
// names it with a letter no other raid slot holds (up to ten d26 draws; the tenth stands even
// if its letter is taken) and marks it planned. False, with nothing changed, when every raid
// slot is taken.
bool New_AI_Raid(Game& g);

// Mans the raid in `slot` (31..45; any other slot is refused) by its MissionType: a Main Force
// raid takes every bomber squadron on Alert (or about half of them, for the first of two main
// raids), a Spoof or Intruder raid one Mosquito squadron drawn by d5 over at most 100 passes, a
// Nightfighter raid the night-fighter squadron held back for it. Each squadron joining is
// Committed to the raid and adds its ready aircraft. Sets RafNightfighterSquadrons to 1 while a
// night-fighter squadron is held back, else 0.
void Assign_Raid_Units(Game& g, int slot);

}  // namespace kav
