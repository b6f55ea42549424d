// The computer side's units for the night: command points spent on effectiveness, most damaged
// units first; every unit put on Alert, Training or Rest by fixed rules; and, for a British
// computer after its raid planning, the squadrons left without a raid stood down.
#pragma once

namespace kav {

struct Game;

// British squadrons 31..112 or German Gruppen 1..30 (by ComputerSide; any other value does
// nothing) listed in UnitListMap from position 1, most aircraft in repair first, then one
// "Increase Effectiveness" per available unit while the side has points above 0.
void AI_Increase_Effectiveness(Game& g);

// Every available unit of the computer side: TotalAircraft recomputed, then Alert unless it
// needs training or rest. A unit in Recovery keeps it, except that a British squadron with
// serviceable aircraft goes on Alert whenever a city is demanded.
void AI_Review_Readiness(Game& g);

// British computer only: every available squadron 31..200 still on Alert without a mission
// rests at experience 80 or more and trains below.
void AI_Rest_Unassigned(Game& g);

}  // namespace kav
