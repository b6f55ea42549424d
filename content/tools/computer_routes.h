// What the computer opponent fixes in map pixels and the campaign's geography must fit: its raid
// routes by target index with the flight time a raid along one is timed at, and its map areas and
// no-pursuit zones. The start campaign puts every target where the route of its index leads and
// starts every city and airfield with that flight time.
#pragma once

#include <array>
#include <vector>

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

// The computer's regions: 1..7 the map areas, 8 and 9 the no-pursuit zones; the outline of a
// region (empty for any other number) and whether it holds a point.
const std::vector<MapPoint>& MapRegionOutline(int region);
bool InMapRegion(int region, MapPoint p);

// The first map area 1..7 that holds the point taken to whole pixels, 0 for none.
int MapAreaOf(MapPoint p);

}  // namespace kav::content
