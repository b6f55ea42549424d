// The computer's fixed raid routes, laid point by point through the planner's own waypoint
// routine, and the flight times and route groups every target gets at a new campaign.
#include "opponent/raid_routes.h"

#include <memory>
#include <string>
#include <vector>

#include "ports/records/target.h"
#include "tests/rules/night/raid_fixture.h"

namespace kav::testing {
namespace {

using namespace RoutePoint;

class RaidRoutes : public RaidTest {
protected:
    // Plans a raid on `target` in slot 31, then gives it the computer's route with the die
    // fractions `dice` scripted.
    const Mission& RouteRaid(int target, std::vector<double> dice)
    {
        g.Targets[target].X = 1000;
        g.Targets[target].Y = 700;
        PlanRaid(31, target);
        g.dice.Script(std::move(dice));
        AI_Route_Planning(g, 31, target);
        return g.Missions[31];
    }

    // The point numbers Set_Waypoint told the peer, in order.
    std::vector<int> PointsSent() const
    {
        std::vector<int> points;
        for (const std::string& text : fakes.network.Texts()) {
            const auto first = text.find('\xA6') + 1;
            points.push_back(std::stoi(text.substr(first, text.find('\xA6', first) - first)));
        }
        return points;
    }
};

// W1, W2, W3, R1, R2, R3 as the mission holds them.
FixedRoute Route(Waypoint w1, Waypoint w2, Waypoint w3, Waypoint r1, Waypoint r2, Waypoint r3)
{
    FixedRoute r;
    r[W1] = w1;
    r[W2] = w2;
    r[W3] = w3;
    r[R1] = r1;
    r[R2] = r2;
    r[R3] = r3;
    return r;
}

TEST_F(RaidRoutes, EachTargetFliesTheRouteOfItsIndexAndDieWithTheWayHomeDerived)
{
    const FixedRoute capitalDirect =
        Route({712, 218}, {854, 292}, {1078, 398}, {1110, 422}, {875, 292}, {733, 218});
    const FixedRoute capitalNorth =
        Route({712, 218}, {1286, 290}, {1354, 370}, {1375, 370}, {1307, 290}, {733, 218});
    const FixedRoute capitalSouth =
        Route({712, 218}, {854, 292}, {1194, 632}, {1078, 398}, {875, 292}, {733, 218});
    const FixedRoute coastFar = Route({656, 216}, {838, 210}, {1326, 324}, {1258, 300}, {859, 210}, {677, 216});
    const FixedRoute coastNear = Route({656, 216}, {838, 210}, {1164, 468}, {1258, 300}, {859, 210}, {677, 216});
    const FixedRoute common = Route({712, 218}, {898, 312}, {994, 406}, {1015, 406}, {919, 312}, {733, 218});
    const struct {
        int target;
        double die;  // the fraction the d6 is drawn from, where the target draws one
        FixedRoute route;
    } cases[] = {
        {3, 0.0, capitalDirect},    // d6 1
        {3, 0.3, capitalDirect},    // d6 2
        {3, 0.4, capitalNorth},     // d6 3
        {3, 0.6, capitalNorth},     // d6 4
        {3, 0.7, capitalSouth},     // d6 5
        {3, 0.99, capitalSouth},    // d6 6
        {31, 0.0, coastFar},        // d6 1
        {34, 0.6, coastFar},        // d6 4
        {38, 0.7, coastNear},       // d6 5
        {31, 0.99, coastNear},      // d6 6
        {17, 0.99, capitalDirect},  // the d6 is drawn and not used
        {20, 0.5, capitalDirect},
        {25, 0.0, capitalDirect},
        {19, 0.5, Route({448, 386}, {534, 462}, {870, 730}, {891, 730}, {555, 462}, {469, 386})},
        {30, 0.5, Route({448, 386}, {534, 462}, {844, 696}, {728, 594}, {555, 462}, {469, 386})},
        {43, 0.5, Route({362, 648}, {502, 736}, {696, 874}, {726, 892}, {523, 736}, {383, 648})},
        {56, 0.5, Route({544, 326}, {832, 574}, {1132, 836}, {1153, 836}, {853, 574}, {565, 326})},
        {90, 0.5, common},
        {57, 0.5, common},
    };
    for (const auto& c : cases) {
        constexpr double next = 0.123;  // what the dice hold for whoever draws after the routine
        const Mission& m = RouteRaid(c.target, {c.die, next});
        EXPECT_EQ(m.Waypoints, c.route) << "target " << c.target << " die " << c.die;
        if (RollsRouteDie(c.target)) {
            EXPECT_EQ(g.dice.DieRoll, static_cast<int>(c.die * 6) + 1) << "target " << c.target;
            EXPECT_EQ(g.dice.Rnd(), next) << "target " << c.target;
        } else {
            EXPECT_EQ(g.dice.Rnd(), c.die) << "target " << c.target << " draws no die";
        }
    }
}

TEST_F(RaidRoutes, PointsAreSetOutwardsEachReturnPointAfterTheOutboundPointItShadows)
{
    g.GameType = GameTypeCode::NetworkHost;  // a network game tells the peer every point, in the order they are set
    const Mission& m = RouteRaid(19, {});
    EXPECT_EQ(PointsSent(), (std::vector<int>{10, 15, 11, 14, 12, 13}));
    // The raid is timed on its new route, and the target holds the round trip.
    EXPECT_EQ(g.Targets[19].PulsesToTarget, m.Endurance);
    EXPECT_GT(m.Endurance, 0);
}

TEST_F(RaidRoutes, TargetsWithoutAFixedRouteKeepThePlannersStraightRoute)
{
    for (int target : {22, 23, 35}) {
        g.Targets[target].X = 450;
        g.Targets[target].Y = 125;
        PlanRaid(31, target);
        const auto planned = g.Missions[31].Waypoints;
        g.dice.Script({});
        AI_Route_Planning(g, 31, target);
        EXPECT_EQ(g.Missions[31].Waypoints, planned) << target;
        EXPECT_EQ(g.Missions[31].Waypoints[W1], (Waypoint{150, 275})) << target;
        EXPECT_FALSE(FixedRouteOf(target, 1).has_value()) << target;
    }
}

TEST_F(RaidRoutes, OutsideThePlannerPhaseTheDieIsDrawnButNoPointMoves)
{
    PlanRaid(31, 7);
    const auto planned = g.Missions[31].Waypoints;
    g.GamePhase = GamePhaseCode::Planning;
    g.dice.Script({0.5});
    AI_Route_Planning(g, 31, 3);
    EXPECT_EQ(g.Missions[31].Waypoints, planned);
    EXPECT_EQ(g.dice.DieRoll, 4);
}

TEST_F(RaidRoutes, ASlotThatHoldsNoRaidIsRefused)
{
    const GameState before = g;
    g.dice.Script({0.5});
    for (int slot : {-1, 0, 1, 30, 46, 300}) AI_Route_Planning(g, slot, 3);
    EXPECT_TRUE(SameState(g, before));
    EXPECT_EQ(g.dice.Rnd(), 0.5) << "no die drawn";
}

TEST(TargetRoutes, EveryTargetGetsItsFlightTimeAndRouteGroupButThreeKeepTheirs)
{
    auto game = std::make_unique<Game>();
    Game& g = *game;
    for (int t : {22, 23, 35}) {
        g.Targets[t].FlightPulses = 7;
        g.Targets[t].RouteGroup = 4;
    }
    Set_Target_Routes(g);
    const struct {
        int target;
        int16_t flightPulses, routeGroup;
    } cases[] = {
        {19, 10, 6}, {63, 13, 8}, {6, 15, 9},
        // 43 flies the route of 1, 4 and 8 in another group; 48 has their group, not their route.
        {43, 6, 2}, {1, 6, 4}, {48, 6, 4},
        {57, 15, 0}, {100, 15, 0},
        {22, 7, 4}, {23, 7, 4}, {35, 7, 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(g.Targets[c.target].FlightPulses, c.flightPulses) << "target " << c.target;
        EXPECT_EQ(g.Targets[c.target].RouteGroup, c.routeGroup) << "target " << c.target;
    }
    EXPECT_EQ(g.TargetIndex, 101);
}

}  // namespace
}  // namespace kav::testing
