// Interception contact: whether an airborne German night-fighter flight finds an RAF raid this
// pulse, and why not when it does not.
#pragma once

namespace kav {

struct Game;

// Decides whether German flight A (Missions 1..30) finds raid T (Missions 31..45) this pulse.
// Rolls one d100 first; a flight committed to another raid, or 60 map units or more away, fails
// silently without counting an attempt. Otherwise the chance runs through fighter control,
// Wilde Sau tactics, identification, airborne jamming, the ground-radar track and the base
// airfield; a contact rolls a d15 for its sound and clip, a failure posts the message of the
// first factor that cut the chance below the roll. False for A or T outside those ranges.
bool Check_Contact(Game& g, int A, int T);

}  // namespace kav
