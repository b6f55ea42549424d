// What the computer opponent fixes in map pixels and the campaign's geography must fit: its raid
// routes by target index with the flight time a raid along one is timed at. The start campaign
// puts every target where the route of its index leads and starts every city and airfield with
// that flight time. (Its map areas and no-pursuit zones are the opponent's, opponent/map_regions.h.)
#pragma once

#include <array>

#include "engine/map/projection.h"

namespace kav {
struct Game;
}

namespace kav::content {

// The six route points W1, W2, W3, R1, R2, R3; the route runs base point, W1, W2, W3, target, R1,
// R2, R3, base point.
using RoutePoints = std::array<MapPoint, 6>;

// The route the computer flies to target `index` at `target`: its fixed route, or for the targets
// without one the planner's default straight route (outbound points at 1/7, 3/7 and 5/7 of the way,
// the return 21 pixels east). Where the route is chosen by a die, the first choice.
RoutePoints ComputerRoute(int index, MapPoint target);

// Times a raid against target `index` along the computer's route for it with the game's own raid
// timing, which leaves the round trip in pulses in the target's PulsesToTarget, and returns it.
// Uses raid slot 31 of the game and empties it again.
int TimeComputerRaid(Game& g, int index);

}  // namespace kav::content
