// The German computer's ground work before a night: bombed airfields repaired worst first,
// Gruppen moved to the airfields planned for them in the first weeks, and flak moved from ruined
// cities to the priority cities and spread over the larger ones. Each changes the records
// directly; the computer never plays a network game, so nothing goes to a peer.
#pragma once

namespace kav {

struct Game;

// Airfields in TargetListMap from position 1, worst condition first; each below 95 % is
// repaired by 15 (at most 100) for one German point, one at 95..99 % only on a d3 of 1. The walk
// goes on while GermanCP is not 0, and a repair never leaves the points below 0.
void AI_Repair_Airfields(Game& g);

// Weeks 1..3 only. Every available Gruppe with a planned airfield other than its base moves
// there for one point while GermanCP is above 1, when the airfield is free. Units 1 and 11 draw
// their planned airfield anew at every attempt. A planned airfield that names no airfield is
// never used; a Gruppe without a base takes the planned airfield and releases nothing.
void AI_Transfer_Gruppen(Game& g);

// Cities in TargetListMap from position 1: flak taken from ruined cities (up to
// FlakTransitLimit a week), the five priority cities strengthened from FlakReserve, then the
// rest of the pool spread over the larger cities, largest first, by a size-band die.
void AI_Assign_Flak(Game& g);

}  // namespace kav
