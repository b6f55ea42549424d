// The two orders of the German computer's fighter control that hunt no raid directly: Wilde Sau
// Gruppen sent over the city a raid is believed to be heading for, and one ordinary Gruppe put
// up on a standing patrol early in the night, before radar has seen anything.
#pragma once

namespace kav {

struct Game;

// Sends every free Wilde Sau Gruppe (on Alert, on the ground or patrolling, with an airfield)
// to the raid's believed target city when the target is held with more than 50 % confidence,
// the raid has not bombed and the landing weather is better than "Poor". A Gruppe goes only when
// it can be there within half its range, and either in one or two pulses or no later than the
// raid. Mode 0 or 10 sends nothing; the controller passes 2 or 3. A raid slot outside 31..40
// or a believed target outside the targets sends nothing.
void Direct_Wilde_Sau(Game& g, int raid, int mode);

// From PatrolStartPulse on (after a fresh random delay of 0..3 pulses), rolls a d6 and sends a
// randomly picked ordinary Gruppe of areas 2 or 3, based within 350 of the patrol reference
// point, to patrol one of four points. The pick may fall on Gruppe 1, which never patrols:
// nothing flies then. A patrol to points 1..3 ends the standing patrols for the night.
void Launch_Patrol(Game& g);

}  // namespace kav
