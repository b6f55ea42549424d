// Rules on a single squadron or Gruppe that the whole game calls: its strength and value limits,
// the "Increase Effectiveness" command, its effectiveness, range and availability, whether it
// flies Wilde Sau fighters, and the losses of a Gruppe committed to daylight operations. Each
// takes the unit by its index into Units; none of them shows anything or talks to the peer.
#pragma once

#include <cstdint>

namespace kav {

struct Game;
struct Unit;

// Caps a British squadron at 24 aircraft in slot 1 and a German Gruppe at 12 in each slot
// (surplus going out of repair first), raises negative counts to 0, clamps morale, experience
// and effectiveness to 0..100, and recomputes TotalAircraft from the ready and repair counts.
void Check_Unit_Limits(Game& g, int unit);
// TotalAircraft counted afresh from the ready and repair aircraft of the four slots, held to the
// 16-bit range; nothing else changes.
void Recount_Total_Aircraft(Unit& u);

// Repaired aircraft back to service, morale +15 and experience +10 (each at most 100), the
// effectiveness recomputed and the limits applied. A unit of neither side only gets the caps,
// the effectiveness and the limits.
void Increase_Effectiveness(Game& g, int unit);

// Int(Morale x Experience / 100); changes nothing.
int16_t Unit_Effectiveness(const Game& g, int unit);

// The effectiveness of every unit first..last that is in play this week worked out afresh from
// its morale and experience, as the unit list shows it; the others keep theirs. Indices that name
// no unit are passed over.
void Refresh_Effectiveness(Game& g, int first, int last);
// The unit's range in pulses: slot 1's RANGE, lowered by any shorter positive RANGE of slots 2..4.
int16_t Unit_Range(const Game& g, int unit);

// True when the unit is active, belongs to the side (3 for either side) and is in play this week,
// its arrival and departure weeks included.
bool Unit_Is_Available(const Game& g, int unit, int side);

// True when Staffel slot 1 or 2 holds a single-engine (Wilde Sau) fighter type.
bool Has_Wilde_Sau_Aircraft(const Game& g, int unit);

// A Gruppe committed to daylight operations keeps keepPercent (80 or 70) of its ready aircraft
// and of its experience and morale, then a further share of the survivors goes into repair; the
// unit goes into recovery.
void Daylight_Commitment_Losses(Game& g, int unit, int keepPercent);

}  // namespace kav
