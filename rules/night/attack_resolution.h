// Attack resolution: one attack run of one fighter on one target aircraft, with the bomber's
// return fire.
#pragma once

namespace kav {

struct Game;
struct Mission;

// How the attack chance starts: German flights of units 1..23, of units 24..30, and RAF
// night-fighter and escort raids.
inline constexpr int kAttackClassNachtjagd = 1;
inline constexpr int kAttackClassGermanOther = 2;
inline constexpr int kAttackClassRafNightfighter = 3;

// Settles one attack run. T: the target formation (Missions index); tu, ts, tt: the target unit,
// its Staffel slot 1..4 and that slot's aircraft type; A: the attacking formation; U, b: the
// attacking unit and its Staffel slot; c: the attacker's number 1..n within its Staffel; at: its
// aircraft type; attackClass: 1, 2 or 3. Every step goes to the war diary; hits are booked
// through the loss rules. A forward-gun attack on an RAF raid that does not destroy the bomber
// may draw return fire.
void Resolve_Attack(Game& g, int T, int tu, int ts, int tt, int A, int U, int b, int c, int at,
                    int attackClass);

// A formation taking off (Activity 2) or returning and landing (17..19) is caught whatever the
// speeds, and is easier to hit.
bool IsTakingOffOrReturning(const Mission& m);

}  // namespace kav
