// The RAF hitting back outside the German interception chain, and the German day fighters:
// night-fighter raids pounce on German flights taking off or landing, armed squadrons flying
// with a raid turn on the fighters hunting it, and raids caught in daylight far from home pay
// a toll to the day fighters.
#pragma once

namespace kav {

struct Game;

// The RAF night-fighter raid `raid` (31..45) may catch the German formation `german` (1..30)
// while it takes off or lands: one d100 for the raid; within 60 map units and on 1..89 every
// armed squadron of the raid attacks it. Indexes that name no such formation do nothing.
void RAF_Nightfighter_Check(Game& g, int raid, int german);

// The armed squadrons flying with `raid` (31..45) each turn on one of the German fighters
// hunting it, drawn at random; He 219 Gruppen are too fast to be caught and are left out.
void RAF_Escort_Defence(Game& g, int raid);

// The day fighters find `raid` (31..45) flying in daylight: it is identified whatever happens;
// a detected British raid more than 180 map units from the RAF base point loses aircraft, one
// d100 per squadron.
void Day_Fighter_Attacks(Game& g, int raid);

}  // namespace kav
