// A raid planned the way the computer opponent plans one, for the content tools: the start
// campaign takes each city's and airfield's first flight time from it, and the map's check
// picture and the shipped-data test read the route the computer flies.
#pragma once

#include "ports/records/mission.h"

namespace kav {
struct Game;
}

namespace kav::content {

// Plans a raid against target `index` in raid slot 31 as the computer does: a new raid at the
// RAF base point of the map, the planner's default route, timed once, and then
// AI_Route_Planning, which gives `d6` to a target whose route a die chooses (1, the first
// choice, is what a start campaign is timed along) and times the raid again after each point.
// The timing leaves the round trip in the target's PulsesToTarget. Returns the raid as planned and empties the slot again; the
// game's phase, base point, dice and DieRoll are as they were.
Mission PlanComputerRaid(Game& g, int index, int d6 = 1);

}  // namespace kav::content
