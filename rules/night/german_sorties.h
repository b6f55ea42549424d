// The German sorties' own part of a pulse: taking off from the unit's airfield, flying, and the
// refuelling on the ground that makes a Gruppe ready again after it has landed.
#pragma once

#include <optional>

namespace kav {

struct Game;

// Take-off, movement and fuel of every German sortie (slots 1..45 of type 15 or 16), and the
// RAF night-fighter raids' chance at a formation taking off or landing, in slot order.
void FlyGermanSorties(Game& g);

// The kind of sortie German unit `unit` flies, set whenever the Gruppe is looked at: Wilde Sau
// when Staffel slot 1 or 2 holds single-engine fighters, a night-fighter sortie otherwise. A
// unit that is not German or has no sortie slot of its own changes nothing.
void Set_Sortie_Kind(Game& g, int unit);

// Pulses a landed Gruppe needs to be ready again: a term for its airfield's condition plus one
// for its effectiveness. No airfield counts as an intact one.
int RefuelCountdownFor(std::optional<int> airfieldCondition, int effectiveness);

// One pulse on the ground for the landed sortie in `slot` (Activity 20..45): the first pulse
// starts the countdown and sets the unit to Readying Aircraft; the slot is freed and the unit
// on Alert when the countdown runs out or Activity reaches 45.
void Refuel(Game& g, int slot);

}  // namespace kav
