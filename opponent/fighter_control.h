// The German computer's fighter control of the night, run once a pulse: what the German side
// believes about each raid radar sees (its kind, its target, the confidence in that target,
// whether it is a threat), hunters pulled off raids judged not to be the main force, and Gruppen
// scrambled or redirected at each raid. Between pulses it keeps nothing but the perceived fields
// on the raids' Mission records and the orders on the German flights.
#pragma once

namespace kav {

struct Game;

// The per-pulse entry: a standing patrol first, then raids 31..40 that radar sees this pulse,
// judged in slot order and given fighters unidentified first, main forces next.
void AI_Control_Fighters(Game& g);

// Guesses the raid's target: the nearest city less than 80 % destroyed within 100 of the raid's
// next point (confidence 100 less the distance), or the raid's own target city with confidence
// 100 once the raid is within 120 of it. Sets the threat from the confidence and a d10 for a raid
// near the end of its outward leg. A raid slot outside 31..40 is left alone and rolls nothing.
void Predict_Raid_Target(Game& g, int raid);

// Sends Gruppen at the raid in one of four modes, from one Gruppe at most (0) to a full effort
// (3); a main force of 401..3000 aircraft raises the mode to 3. Rolls its d10 in every mode.
void Assign_Fighters_To_Raid(Game& g, int raid, int& mode);

// Scrambles Gruppe `gruppe` (1..30) at the raid when it is on the ground, redirects it when it
// hunts or patrols, and counts it on the raid; a returning Gruppe is left alone. Slots out of
// range (Gruppen 1..30, raids 31..40) do nothing.
void Order_Intercept(Game& g, int gruppe, int raid);

}  // namespace kav
