// The computer opponent's route table and the raid timing of a route (see computer_routes.h).
#include "content/tools/computer_routes.h"

#include <cmath>
#include <initializer_list>

#include "engine/core/numeric.h"
#include "engine/game.h"
#include "engine/night/raid_planning.h"
#include "engine/night/raid_timing.h"

namespace kav::content {
namespace {

// One route shared by every target index in `targets`: W1, W2 and W3 lead out and R1 is the first
// return point; R2 and R3 are not stored but made by Complete.
struct FixedRoute {
    std::initializer_list<int> targets;
    MapPoint w1, w2, w3, r1;
};

// Targets 3 and 31/34/38 have routes chosen by a die; the first listed is the one a start
// campaign is timed along.
const FixedRoute Routes[] = {
    {{1, 4, 8, 43}, {362, 648}, {502, 736}, {696, 874}, {726, 892}},
    {{2, 16, 28, 36, 39}, {180, 772}, {400, 1240}, {730, 1278}, {751, 1278}},
    {{3}, {712, 218}, {854, 292}, {1078, 398}, {1110, 422}},
    {{5, 13, 40, 63, 82}, {656, 264}, {754, 360}, {846, 470}, {867, 470}},
    {{6, 18, 26}, {718, 234}, {862, 348}, {1078, 546}, {1099, 546}},
    {{7, 11, 24, 32, 33, 42, 47}, {544, 326}, {632, 404}, {1132, 836}, {1153, 836}},
    {{9, 15, 21, 27}, {222, 746}, {486, 1116}, {798, 1062}, {819, 1062}},
    {{10, 12, 14, 41}, {382, 620}, {534, 678}, {706, 740}, {716, 740}},
    {{17, 20, 25}, {712, 218}, {854, 292}, {1078, 398}, {1110, 422}},
    {{19}, {448, 386}, {534, 462}, {870, 730}, {891, 730}},
    {{29, 37}, {222, 746}, {486, 1116}, {1002, 1096}, {1032, 1096}},
    {{30}, {448, 386}, {534, 462}, {844, 696}, {728, 594}},
    {{31, 34, 38}, {656, 216}, {838, 210}, {1326, 324}, {1258, 300}},
    {{44, 46, 49, 68}, {382, 620}, {464, 644}, {540, 670}, {550, 670}},
    {{45, 62, 66, 69, 74, 75}, {180, 772}, {360, 1158}, {412, 1252}, {433, 1252}},
    {{48, 59, 67, 79}, {362, 648}, {428, 692}, {482, 722}, {503, 722}},
    {{50, 51, 70, 81}, {658, 264}, {784, 202}, {934, 178}, {955, 178}},
    {{52, 58}, {222, 746}, {398, 994}, {458, 1088}, {479, 1088}},
    {{53, 54, 61}, {180, 772}, {400, 1240}, {1088, 1160}, {1109, 1160}},
    {{55, 65, 77, 78}, {448, 386}, {534, 462}, {616, 522}, {637, 522}},
    {{56}, {544, 326}, {832, 574}, {1132, 836}, {1153, 836}},
};

// Used for any index that is neither in Routes nor one of the targets without a fixed route; its
// empty target list never matches in the search.
const FixedRoute DefaultRoute{{}, {712, 218}, {898, 312}, {994, 406}, {1015, 406}};

// These three targets get a straight route computed from where they lie rather than a route from
// the table.
bool HasNoFixedRoute(int index) { return index == 22 || index == 23 || index == 35; }

// R2 is W2 and R3 is W1, each moved 21 pixels east, so the way home runs parallel to the way out;
// for DefaultRoute that gives R2 {919, 312} and R3 {733, 218}.
RoutePoints Complete(MapPoint w1, MapPoint w2, MapPoint w3, MapPoint r1)
{
    return {w1, w2, w3, r1, MapPoint{w2.x + 21, w2.y}, MapPoint{w1.x + 21, w1.y}};
}

}  // namespace

// Checked in order: the no-fixed-route targets, then the first Routes entry that lists the index,
// then DefaultRoute, so an index listed twice would take its first entry.
RoutePoints ComputerRoute(int index, MapPoint target)
{
    if (HasNoFixedRoute(index)) {
        const MapPoint base = RafBaseMap;
        // The step is a seventh of the offset, passed through Store16 before it is multiplied, so
        // W2 and W3 are whole multiples of the stored step; a target 147 pixels east of the base
        // gives a step of 21 and points 21, 63 and 105 pixels east.
        const double dx = Store16((target.x - base.x) / 7.0);
        const double dy = Store16((target.y - base.y) / 7.0);
        const MapPoint w1{base.x + dx, base.y + dy};
        const MapPoint w2{base.x + 3 * dx, base.y + 3 * dy};
        const MapPoint w3{base.x + 5 * dx, base.y + 5 * dy};
        // For these targets R1 is W3 moved 21 pixels east, not a point beyond the target.
        return Complete(w1, w2, w3, MapPoint{w3.x + 21, w3.y});
    }
    for (const FixedRoute& r : Routes)
        for (int t : r.targets)
            if (t == index) return Complete(r.w1, r.w2, r.w3, r.r1);
    return Complete(DefaultRoute.w1, DefaultRoute.w2, DefaultRoute.w3, DefaultRoute.r1);
}

// Only GamePhase, RafBaseX and RafBaseY are saved and restored; the raid slot is cleared before
// and after, so whatever slot 31 held is lost.
int TimeComputerRaid(Game& g, int index)
{
    const int16_t phase = g.GamePhase;
    const float baseX = g.RafBaseX, baseY = g.RafBaseY;
    g.RafBaseX = static_cast<float>(RafBaseMap.x);
    g.RafBaseY = static_cast<float>(RafBaseMap.y);
    g.GamePhase = kRaidPlannerPhase;  // the computer lays out its routes as the planner would
    const int slot = FirstRaidSlot;
    Clear_Mission(g, slot);
    New_Raid(g, slot);
    Plot_Initial_Route(g, slot, index);
    const Target& t = g.Targets[index];
    // Targets without a fixed route keep the waypoints Plot_Initial_Route laid out.
    if (!HasNoFixedRoute(index)) {
        const RoutePoints r = ComputerRoute(index, {t.X, t.Y});
        // In the computer's order: W1, R3, W2, R2, W3, R1.
        const int order[6] = {0, 5, 1, 4, 2, 3};
        // Waypoint 10 + k takes RoutePoints index k, so W1 goes to waypoint 10 and R3 to waypoint
        // 15 whatever the order of setting.
        for (int k : order) Set_Waypoint(g, slot, 10 + k, static_cast<float>(r[k].x), static_cast<float>(r[k].y));
    }
    // Timing runs after every waypoint is set, so PulsesToTarget reflects the final route.
    Calculate_Raid_Times(g, slot);
    const int pulses = g.Targets[index].PulsesToTarget;
    Clear_Mission(g, slot);
    g.GamePhase = phase;
    g.RafBaseX = baseX;
    g.RafBaseY = baseY;
    return pulses;
}

}  // namespace kav::content
