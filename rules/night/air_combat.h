// Air combat: one pulse of an engagement between a fighter formation and the enemy formation it
// is in contact with, run aircraft by aircraft, and what the German side learns from it.
#pragma once

namespace kav {

struct Game;

// Formation A attacks formation T (both Missions indexes) for one pulse. A German flight
// attacks an RAF raid (U is then taken as A, since unit n flies mission n); an RAF night-fighter
// or escort raid attacks a German flight with its squadron U. Every serviceable aircraft of
// every gun-armed Staffel of the unit makes one run at a target drawn at random; a faster target
// escapes unless it is taking off or returning; every other run goes to Resolve_Attack.
// Indexes that name no formation or unit do nothing.
void Air_Combat(Game& g, int T, int A, int U);

}  // namespace kav
