// The fixed routes the computer's British raids fly, which depend only on the target, and each
// target's flight time and route group, by which the target choice pairs a secondary target
// with the primary. Both are constant tables keyed by the start campaign's target numbers.
#pragma once

#include <optional>

#include "ports/records/mission.h"

namespace kav {

struct Game;

// A route's six points indexed like Mission.Waypoints: W1, W2, W3, R1, R2, R3 (RoutePoint).
using FixedRoute = CheckedArray<Waypoint, 6>;

// True for the targets whose route planning rolls a d6 first (3, 17, 20, 25, 31, 34, 38); only
// 3, 31, 34 and 38 let it choose among their routes.
bool RollsRouteDie(int target);

// The fixed route of `target`, with `d6` the die of a target whose route it chooses (ignored by
// the others). No value for 22, 23 and 35, which keep the planner's straight route; every other
// index without a route of its own, inside 1..100 or not, gets the common one.
std::optional<FixedRoute> FixedRouteOf(int target, int d6);

// Gives the raid in `slot` (31..45) the fixed route of `target`, point by point through
// Set_Waypoint, so it moves the points only while GamePhase is the raid planner's and re-times
// the raid after each. Rolls the d6 first for the targets of RollsRouteDie. Any other slot is
// refused: no die, no change.
void AI_Route_Planning(Game& g, int slot, int target);

// Writes every target's Target.FlightPulses and Target.RouteGroup from the timing table; 22, 23
// and 35 keep theirs. TargetIndex is the loop counter and holds 101 afterwards.
void Set_Target_Routes(Game& g);

}  // namespace kav
