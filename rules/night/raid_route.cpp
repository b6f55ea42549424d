// The points of a raid's route (see raid_route.h).
#include "rules/night/raid_route.h"

#include "ports/game.h"

namespace kav {

RaidRoute RaidRoutePoints(const Game& g, int slot)
{
    const Mission& m = g.Missions[slot];
    // Both ends of the route use the game's current RAF base point, not the raid's own stored
    // BaseX and BaseY.
    const Waypoint base{g.RafBaseX, g.RafBaseY};
    using namespace RoutePoint;
    // The target stands at index 4, so the first four legs, base to target, make the outbound
    // distance that the timing sums.
    return {base,
            m.Waypoints[W1],
            m.Waypoints[W2],
            m.Waypoints[W3],
            Waypoint{m.TargetX, m.TargetY},
            m.Waypoints[R1],
            m.Waypoints[R2],
            m.Waypoints[R3],
            base};
}

}  // namespace kav
