// Loss assessment: every aircraft lost or damaged in the night, whatever hit it, is booked here
// on its unit, its formation and the night's and campaign's tallies, with the loss messages,
// aces killed and the wind-up of units, flights and raids left with nothing.
#pragma once

namespace kav {

struct Game;

// What hit the aircraft.
inline constexpr int kCauseFlak = 1;
inline constexpr int kCauseNightFighter = 2;  // a fighter's attack, German or RAF
inline constexpr int kCauseReturnFire = 3;    // a bomber's guns firing back at a fighter
inline constexpr int kCauseLanding = 4;
inline constexpr int kCauseDayFighters = 5;

// What a hit asks for (the kind passed to Pick_Casualty_Pool).
inline constexpr int kHitDamage = 1;
inline constexpr int kHitDestroy = 2;

// Which aircraft the hit falls on (the result of Pick_Casualty_Pool).
inline constexpr int kPoolNone = 0;              // nothing to hit
inline constexpr int kPoolReadyDamaged = 1;      // a serviceable aircraft is damaged
inline constexpr int kPoolReadyDestroyed = 2;    // a serviceable aircraft is destroyed
inline constexpr int kPoolDamagedDestroyed = 3;  // an already damaged aircraft is destroyed

// The weapon that sets the "schräge musik" form of the night-fighter messages.
inline constexpr int kWeaponUpwardGuns = 2;

// Decides whether a hit on Staffel `slot` (1..4) of `unit` falls on a serviceable or an already
// damaged aircraft. Rolls a d10 on every call (left in DieRoll). `kind` 1 damages, anything else
// destroys. Returns a pool code; kPoolNone when there is nothing to hit or the slot is not 1..4.
int Pick_Casualty_Pool(Game& g, int unit, int slot, int kind);

// Books one hit, already placed by Pick_Casualty_Pool, on victim formation M (a Missions index),
// victim unit V and its Staffel S. v is the victim's aircraft number (0 when no single aircraft
// is named); M2, V2, S2 the other side's formation, unit and Staffel (0 when none); w the weapon;
// `ace` whether an ace made the attack.
void Assess_Loss(Game& g, int M, int V, int S, int cause, int pool, int v, int M2, int V2, int S2,
                 int w, bool ace);

}  // namespace kav
