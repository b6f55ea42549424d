// The computer's fixed raid routes and the targets' flight times and route groups (see
// raid_routes.h).
#include "opponent/raid_routes.h"

#include <algorithm>
#include <initializer_list>

#include "ports/game.h"
#include "ports/records/target.h"
#include "rules/night/raid_planning.h"

namespace kav {
namespace {

struct Point {
    int x, y;
};

// One row of the route table: the targets that fly it and, for a route a die chooses, the d6
// range that picks it (0..0 for a route taken whatever the die).
struct RouteRow {
    std::initializer_list<int> targets;
    int dieLow, dieHigh;
    Point w1, w2, w3, r1;
};

const RouteRow Routes[] = {
    {{1, 4, 8, 43}, 0, 0, {362, 648}, {502, 736}, {696, 874}, {726, 892}},
    {{2, 16, 28, 36, 39}, 0, 0, {180, 772}, {400, 1240}, {730, 1278}, {751, 1278}},
    // The capital is approached three ways: direct, far round to the north, or in from the south
    // with a return over the direct route's W3.
    {{3}, 1, 2, {712, 218}, {854, 292}, {1078, 398}, {1110, 422}},
    {{3}, 3, 4, {712, 218}, {1286, 290}, {1354, 370}, {1375, 370}},
    {{3}, 5, 6, {712, 218}, {854, 292}, {1194, 632}, {1078, 398}},
    {{5, 13, 40, 63, 82}, 0, 0, {656, 264}, {754, 360}, {846, 470}, {867, 470}},
    {{6, 18, 26}, 0, 0, {718, 234}, {862, 348}, {1078, 546}, {1099, 546}},
    {{7, 11, 24, 32, 33, 42, 47}, 0, 0, {544, 326}, {632, 404}, {1132, 836}, {1153, 836}},
    {{9, 15, 21, 27}, 0, 0, {222, 746}, {486, 1116}, {798, 1062}, {819, 1062}},
    {{10, 12, 14, 41}, 0, 0, {382, 620}, {534, 678}, {706, 740}, {716, 740}},
    {{17, 20, 25}, 0, 0, {712, 218}, {854, 292}, {1078, 398}, {1110, 422}},
    {{19}, 0, 0, {448, 386}, {534, 462}, {870, 730}, {891, 730}},
    {{29, 37}, 0, 0, {222, 746}, {486, 1116}, {1002, 1096}, {1032, 1096}},
    {{30}, 0, 0, {448, 386}, {534, 462}, {844, 696}, {728, 594}},
    {{31, 34, 38}, 1, 4, {656, 216}, {838, 210}, {1326, 324}, {1258, 300}},
    {{31, 34, 38}, 5, 6, {656, 216}, {838, 210}, {1164, 468}, {1258, 300}},
    {{44, 46, 49, 68}, 0, 0, {382, 620}, {464, 644}, {540, 670}, {550, 670}},
    {{45, 62, 66, 69, 74, 75}, 0, 0, {180, 772}, {360, 1158}, {412, 1252}, {433, 1252}},
    {{48, 59, 67, 79}, 0, 0, {362, 648}, {428, 692}, {482, 722}, {503, 722}},
    {{50, 51, 70, 81}, 0, 0, {658, 264}, {784, 202}, {934, 178}, {955, 178}},
    {{52, 58}, 0, 0, {222, 746}, {398, 994}, {458, 1088}, {479, 1088}},
    {{53, 54, 61}, 0, 0, {180, 772}, {400, 1240}, {1088, 1160}, {1109, 1160}},
    {{55, 65, 77, 78}, 0, 0, {448, 386}, {534, 462}, {616, 522}, {637, 522}},
    {{56}, 0, 0, {544, 326}, {832, 574}, {1132, 836}, {1153, 836}},
};

// The route of every target the table does not name.
const RouteRow CommonRoute{{}, 0, 0, {712, 218}, {898, 312}, {994, 406}, {1015, 406}};

// One row of the timing table.
struct TimingRow {
    std::initializer_list<int> targets;
    int16_t flightPulses, routeGroup;
};

// The route groups are not the route table's groupings: 43 flies the route of 1, 4 and 8 but
// is in group 2, and 48, 59, 67 and 79 share group 4 with 1, 4 and 8 on a route of their own.
const TimingRow Timings[] = {
    {{2, 16, 28, 36, 39}, 6, 1},
    {{45, 62, 66, 69, 74, 75}, 7, 1},
    {{43, 52, 58}, 6, 2},
    {{53, 54, 61}, 7, 2},
    {{9, 15, 21, 27, 29, 37}, 6, 3},
    {{1, 4, 8, 48, 59, 67, 79}, 6, 4},
    {{10, 12, 14, 41, 44, 46, 49, 68}, 6, 5},
    {{19, 30, 55, 65, 77, 78}, 10, 6},
    {{7, 11, 24, 32, 33, 42, 47, 56}, 11, 7},
    {{5, 13, 40}, 13, 7},
    {{63, 82}, 13, 8},
    {{6, 18, 26}, 15, 9},
    {{3, 17, 20, 25}, 15, 10},
    {{31, 34, 38, 50, 51, 70, 81}, 14, 11},
};

const TimingRow CommonTiming{{}, 15, 0};

bool Lists(std::initializer_list<int> targets, int target)
{
    return std::find(targets.begin(), targets.end(), target) != targets.end();
}

// The targets the computer sends on the planner's own straight route.
bool KeepsPlannedRoute(int target) { return Lists({22, 23, 35}, target); }

const RouteRow& RouteRowOf(int target, int d6)
{
    for (const RouteRow& row : Routes) {
        if (!Lists(row.targets, target)) continue;
        if (row.dieLow == 0 || (d6 >= row.dieLow && d6 <= row.dieHigh)) return row;
    }
    return CommonRoute;
}

Waypoint At(Point p) { return Waypoint{static_cast<float>(p.x), static_cast<float>(p.y)}; }

// Set_Waypoint's number 10..15 of a route point.
constexpr int PointNumber(int routePoint) { return FirstWaypointNumber + routePoint - RoutePoint::W1; }

}  // namespace

bool RollsRouteDie(int target) { return Lists({3, 17, 20, 25, 31, 34, 38}, target); }

std::optional<FixedRoute> FixedRouteOf(int target, int d6)
{
    if (KeepsPlannedRoute(target)) return std::nullopt;
    const RouteRow& row = RouteRowOf(target, d6);
    using namespace RoutePoint;
    FixedRoute route;
    route[W1] = At(row.w1);
    route[W2] = At(row.w2);
    route[W3] = At(row.w3);
    route[R1] = At(row.r1);
    // The way home runs 21 pixels east of the way out, past W2 and W1 again.
    route[R2] = At({row.w2.x + 21, row.w2.y});
    route[R3] = At({row.w1.x + 21, row.w1.y});
    return route;
}

void AI_Route_Planning(Game& g, int slot, int target)
{
    if (!IsRaidSlot(slot)) return;
    const int d6 = RollsRouteDie(target) ? g.dice.Roll(6) : 0;
    const std::optional<FixedRoute> route = FixedRouteOf(target, d6);
    if (!route) return;
    // Each return point follows the outbound point it shadows, from the base outwards.
    using namespace RoutePoint;
    for (int point : {W1, R3, W2, R2, W3, R1})
        Set_Waypoint(g, slot, PointNumber(point), (*route)[point].X, (*route)[point].Y);
}

void Set_Target_Routes(Game& g)
{
    for (g.TargetIndex = 1; g.TargetIndex <= decltype(g.Targets)::High; ++g.TargetIndex) {
        if (KeepsPlannedRoute(g.TargetIndex)) continue;
        const TimingRow* timing = &CommonTiming;
        for (const TimingRow& row : Timings)
            if (Lists(row.targets, g.TargetIndex)) timing = &row;
        Target& t = g.Targets[g.TargetIndex];
        t.FlightPulses = timing->flightPulses;
        t.RouteGroup = timing->routeGroup;
    }
}

}  // namespace kav
