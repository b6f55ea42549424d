// The record-level parts of the unit commands that the panels, the computer opponent and the
// peer's planning messages share: handing a slot's old aircraft back to its pool, moving
// aircraft out of or into a pool, and a unit leaving the raid it was assigned to. None of them
// shows anything or talks to the peer.
#pragma once

namespace kav {

struct Game;

// Credits the pool of `family` with part of the slot's aircraft before it is re-equipped: a
// British squadron its ready aircraft plus half of those in repair (slot 1 whatever `slot` says),
// a German Staffel half of its ready and repair aircraft, at least 1 while it has ready ones;
// halves go to the even neighbour. A unit of neither side, a slot outside 1..4 or a family without
// a pool gets nothing back. The slot is left as it is. Returns the aircraft credited.
int Return2_Pool(Game& g, int unit, int slot, int family);

// Adds `delta` to the pool of an aircraft family, never below 0 and never beyond a 16-bit count;
// a family without a pool changes nothing. Returns the pool's new count (0 without a pool).
int ChangeReplacementPool(Game& g, int family, int delta);

// The unit leaves the raid it is assigned to (British raid slots only): the raid loses the unit's
// ready aircraft and one squadron, and a raid left without squadrons is cleared and its 2 British
// command points refunded. A unit in no raid changes nothing.
void ReleaseFromRaid(Game& g, int unit);

}  // namespace kav
