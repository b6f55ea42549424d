// Creating a raid, its default route, moving a waypoint in the planner and emptying a slot.
#include "rules/night/raid_planning.h"

#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "tests/rules/night/raid_fixture.h"

namespace kav::testing {
namespace {

using namespace RoutePoint;

// The windows are told what happened, in order among the other services' calls; how they show
// it is tested with them (raid_display_test, raid_route_display_test, mission_display_test).
class RaidPlanning : public RaidTest {
protected:
    RaidPlanning()
    {
        fakes.notifications.showOnWindows = false;
        fakes.notifications.ShareLog(&fakes.calls);
    }
};

TEST_F(RaidPlanning, DefaultRouteStandsAtOneThreeAndFiveSeventhsAndComesBackTwentyOneEast)
{
    New_Raid(g, 31);
    Plot_Initial_Route(g, 31, 7);
    const Mission& m = g.Missions[31];
    EXPECT_EQ(m.Target, 7);
    EXPECT_EQ(m.TargetX, 450);
    EXPECT_EQ(m.TargetY, 125);
    EXPECT_EQ(m.Side, 1);
    struct Case { int point; Waypoint at; } cases[] = {
        {W1, {150, 275}}, {W2, {250, 225}}, {W3, {350, 175}},
        {R1, {371, 175}}, {R2, {271, 225}}, {R3, {171, 275}},
    };
    for (auto c : cases) EXPECT_EQ(m.Waypoints[c.point], c.at) << "waypoint " << c.point;
    // The new route is put on the map at once.
    EXPECT_GT(fakes.calls.IndexOf("RaidRouteChanged 31"), fakes.calls.IndexOf("RaidCreated 31"));
}

TEST_F(RaidPlanning, StepToTheFirstWaypointRoundsHalvesToEven)
{
    struct Case { float targetX; float w1x; } cases[] = {
        {117.5f, 102},  // 17.5 / 7 = 2.5 goes to 2
        {124.5f, 104},  // 3.5 goes to 4
        {82.5f, 98},    // -2.5 goes to -2
        {100, 100},     // a target on the base point
    };
    for (auto c : cases) {
        g.Targets[8].X = c.targetX;
        g.Targets[8].Y = 300;
        New_Raid(g, 32);
        Plot_Initial_Route(g, 32, 8);
        const Mission& m = g.Missions[32];
        const float dx = c.w1x - 100;
        EXPECT_EQ(m.Waypoints[W1].X, c.w1x) << c.targetX;
        EXPECT_EQ(m.Waypoints[W2].X, 100 + 3 * dx) << c.targetX;
        EXPECT_EQ(m.Waypoints[W3].X, 100 + 5 * dx) << c.targetX;
        EXPECT_EQ(m.Waypoints[R3], (Waypoint{c.w1x + 21, 300})) << c.targetX;
    }
}

TEST_F(RaidPlanning, NewRaidStartsAtTheBaseAndKeepsWhatTheCallerSet)
{
    Mission& m = g.Missions[33];
    m.Name = "K";
    m.MissionType = TypeCode::Pathfinder;
    m.Squadrons = 2;
    m.X = 5;
    m.Waypoints[W2] = {1, 2};
    m.Waypoints[R1] = {3, 4};
    m.Leg = 4;
    m.Speed = 250;
    m.TakeoffPulse = 9;
    m.Aircraft = 40;
    g.Units[60].Mission = 33;

    New_Raid(g, 33);
    EXPECT_EQ(m.Activity, 1);
    EXPECT_EQ(m.Leg, 0);
    EXPECT_EQ(m.BaseX, 100);
    EXPECT_EQ(m.BaseY, 300);
    EXPECT_EQ(m.Waypoints[W1], (Waypoint{100, 300}));
    EXPECT_EQ(m.Waypoints[W3], (Waypoint{100, 300}));
    EXPECT_EQ(m.Side, 1);
    EXPECT_EQ(m.TakeoffPulse, 1);
    EXPECT_EQ(m.Speed, 170);
    EXPECT_EQ(m.Aircraft, 0);
    EXPECT_EQ(m.Waypoints[W2], (Waypoint{1, 2}));
    EXPECT_EQ(m.Waypoints[R1], (Waypoint{3, 4}));
    EXPECT_EQ(m.Name, "K");
    EXPECT_EQ(m.MissionType, TypeCode::Pathfinder);
    EXPECT_EQ(m.Squadrons, 2);
    EXPECT_EQ(m.X, 5);
    EXPECT_EQ(g.Units[60].Mission, 33) << "assigned squadrons stay assigned";
    EXPECT_EQ(fakes.calls.Entries(), std::vector<std::string>{"RaidCreated 33"}) << "its icon is shown";
}

TEST_F(RaidPlanning, ChoosingAnotherTargetDiscardsMovedWaypointsAndTheTakeoffPulse)
{
    PlanRaid(31);
    g.Missions[31].Waypoints[W2] = {300, 100};
    g.Missions[31].TakeoffPulse = 8;
    g.Missions[31].Aircraft = 30;
    g.Targets[9].X = 380;
    g.Targets[9].Y = 300;

    PlanRaid(31, 9);
    const Mission& m = g.Missions[31];
    EXPECT_EQ(m.Target, 9);
    EXPECT_EQ(m.Waypoints[W2], (Waypoint{220, 300}));  // 3 x 40 east
    EXPECT_EQ(m.TakeoffPulse, 1);
    EXPECT_EQ(m.Aircraft, 0);
}

TEST_F(RaidPlanning, ATargetOutsideTheTableLeavesTheNewRaidUnroutedAndDrawsNothing)
{
    for (int target : {0, -1, 101}) {
        New_Raid(g, 34);
        const GameState before = g;
        fakes.calls.Clear();
        Plot_Initial_Route(g, 34, target);
        EXPECT_TRUE(SameState(g, before)) << target;
        EXPECT_TRUE(fakes.calls.Entries().empty()) << target;
    }
}

TEST_F(RaidPlanning, SlotsOutsideTheirRangeAreRefused)
{
    const GameState before = g;
    for (int slot : {-1, 0, 30, 46, 32767}) {
        New_Raid(g, slot);
        Plot_Initial_Route(g, slot, 7);
    }
    for (int slot : {-1, 0, 46, 1000}) Clear_Mission(g, slot);
    EXPECT_TRUE(SameState(g, before));
    EXPECT_TRUE(fakes.calls.Entries().empty());
}

TEST_F(RaidPlanning, SetWaypointMovesThePointTellsThePeerAndRetimes)
{
    PlanRaid(33);
    g.GameType = 2;
    Set_Waypoint(g, 33, 12, 205.5f, 100);
    const Mission& m = g.Missions[33];
    // Placed at the whole map pixel the message carries (half to even), as on the peer.
    EXPECT_EQ(m.Waypoints[W3], (Waypoint{206, 100}));
    EXPECT_EQ(fakes.network.Texts(), (std::vector<std::string>{"43\xA6 12\xA6 205.5\xA6 100\xA6 33\xA6"}));
    EXPECT_EQ(fakes.network.sent.at(0).kind, 5);
    // 547 units out (12 pulses with assembly) and 392 back (6): over the target at pulse 13.
    EXPECT_EQ(m.Endurance, 18) << "the raid is timed on its new route";
    const fakes::CallLog& told = fakes.calls;
    EXPECT_GE(told.IndexOf("RoutePointPlaced 33 12"), 0);
    EXPECT_GT(told.IndexOf("RaidTimed 33 1610 1810 1910 390"), told.IndexOf("RoutePointPlaced 33 12"))
        << "over the target at 1810";
    EXPECT_EQ(told.Entries().back(), "MapOrderEnded") << "the map click is over";
}

// A point the peer would refuse is refused alone too: nothing is stored, sent or re-timed.
TEST_F(RaidPlanning, SetWaypointWithAnUnknownPointStoresNothing)
{
    PlanRaid(33);
    for (int16_t gameType : {3, 1}) {
        g.GameType = gameType;
        for (int point : {9, 16}) {
            const auto waypoints = g.Missions[33].Waypoints;
            g.Missions[33].TimeOverTarget.clear();
            Set_Waypoint(g, 33, point, 1, 1);
            EXPECT_EQ(g.Missions[33].Waypoints, waypoints) << point;
            EXPECT_EQ(g.Missions[33].TimeOverTarget, "") << point;
        }
    }
    EXPECT_TRUE(fakes.network.Texts().empty());
}

TEST_F(RaidPlanning, SetWaypointSendsNothingOutsideANetworkGame)
{
    PlanRaid(33);
    for (int gameType : {1, 4}) {
        g.GameType = static_cast<int16_t>(gameType);
        Set_Waypoint(g, 33, 10, 120, 280);
    }
    EXPECT_TRUE(fakes.network.sent.empty());
    EXPECT_EQ(g.Missions[33].Waypoints[W1], (Waypoint{120, 280}));
}

TEST_F(RaidPlanning, SetWaypointOutsideThePlannerOnlyDropsTheMapClick)
{
    PlanRaid(33);
    g.GameType = 2;
    for (int phase : {0, 10, 20, 30}) {
        g.GamePhase = static_cast<int16_t>(phase);
        const GameState before = g;
        fakes.calls.Clear();
        Set_Waypoint(g, 33, 11, 300, 100);
        EXPECT_TRUE(SameState(g, before)) << phase;
        EXPECT_EQ(fakes.calls.Entries(), std::vector<std::string>{"MapOrderEnded"})
            << phase << ": no message, no re-timing, no drawing; only the map click ends";
    }
}

TEST_F(RaidPlanning, SetWaypointOnASlotThatHoldsNoRaidIsRefused)
{
    g.GameType = 2;
    for (int slot : {0, 5, 46}) {
        const GameState before = g;
        fakes.calls.Clear();
        Set_Waypoint(g, slot, 10, 300, 100);
        EXPECT_TRUE(SameState(g, before)) << slot;
        EXPECT_EQ(fakes.calls.Entries(), std::vector<std::string>{"MapOrderEnded"}) << slot;
    }
}

TEST_F(RaidPlanning, ClearMissionReleasesItsUnitsZeroesTheRecordAndParksItsIcons)
{
    PlanRaid(35);
    Mission& m = g.Missions[35];
    m.Name = "Q";
    m.TimeOverTarget = "1830 hrs";
    m.LostFlak = 3;
    m.DestX = 40;
    for (int u : {0, 31, 120, 200}) {
        g.Units[u].Mission = 35;
        g.Units[u].AttacksTonight = 2;
        g.Units[u].Status = 1;
    }
    g.Units[50].Mission = 36;
    g.Units[50].AttacksTonight = 1;

    Clear_Mission(g, 35);
    Mission cleared;
    cleared.TimeOverTarget = "0";
    EXPECT_EQ(m, cleared);
    for (int u : {31, 120, 200}) {
        EXPECT_EQ(g.Units[u].Mission, 0) << u;
        EXPECT_EQ(g.Units[u].AttacksTonight, 0) << u;
        EXPECT_EQ(g.Units[u].Status, 1) << u << ": the status is the caller's business";
    }
    EXPECT_EQ(g.Units[0].Mission, 35) << "unit 0 is never looked at";
    EXPECT_EQ(g.Units[50].Mission, 36);
    EXPECT_EQ(g.Units[50].AttacksTonight, 1);
    EXPECT_EQ(fakes.calls.Entries(), std::vector<std::string>{"MissionLeftMaps 35"})
        << "its icons leave the maps; the route stays on the map until it is hidden";
}

TEST_F(RaidPlanning, ClearMissionOnAGermanSlotReleasesItsGruppe)
{
    g.Units[12].Mission = 12;
    g.Missions[12].Side = 2;
    g.Missions[12].Unit = 12;
    Clear_Mission(g, 12);
    EXPECT_EQ(g.Units[12].Mission, 0);
    EXPECT_EQ(g.Missions[12].Side, 0);
    EXPECT_TRUE(fakes.calls.Contains("MissionLeftMaps 12"));
}

// Aiming a raid at a target, by the planner's target box or a click on the target's icon, puts
// its take-off at the earliest pulse of the night by the planner's own steps, with nothing on
// the screen to press: a game without a window (the runners, the soak) aims its raids the same
// way. Each take-off the aiming sets is told to the peer.
TEST_F(RaidPlanning, AimingARaidTakesOffAtSunsetOrPulseOneAndTellsThePeer)
{
    struct Case {
        int sunset;
        int takeoff;
        std::vector<std::string> sent;
    };
    const Case cases[] = {
        {5, 5, {"41\xA6 33\xA6 7\xA6", "42\xA6 33\xA6 0\xA6 0\xA6 6\xA6", "42\xA6 33\xA6 0\xA6 0\xA6 5\xA6"}},
        {1, 1, {"41\xA6 33\xA6 7\xA6", "42\xA6 33\xA6 0\xA6 0\xA6 2\xA6", "42\xA6 33\xA6 0\xA6 0\xA6 1\xA6"}},
        // No earlier than pulse 1: the step is refused with the teleprinter, the take-off told.
        {0, 1, {"41\xA6 33\xA6 7\xA6", "42\xA6 33\xA6 0\xA6 0\xA6 1\xA6", "42\xA6 33\xA6 0\xA6 0\xA6 1\xA6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sunset);
        New_Raid(g, 33);
        g.Missions[33].MissionType = TypeCode::MainForce;
        g.GameType = GameTypeCode::NetworkHost;
        g.SunsetPulse = static_cast<int16_t>(c.sunset);
        g.TargetIndex = 101;  // as the last loop over the targets left it
        fakes.network.sent.clear();
        fakes.calls.Clear();
        EXPECT_TRUE(Aim_Raid(g, 33, 7));
        EXPECT_EQ(g.Missions[33].Target, 7);
        EXPECT_EQ(g.TargetIndex, 101) << "the target goes to the raid alone";
        EXPECT_EQ(g.Missions[33].TakeoffPulse, c.takeoff);
        EXPECT_EQ(fakes.network.Texts(), c.sent);
        EXPECT_FALSE(fakes.calls.Contains("imgMTime_Click 0")) << "no planner button is pressed";
    }
}

// A slot that is no raid's or a target outside the table aims nothing and tells nothing.
TEST_F(RaidPlanning, AimingOutsideTheRaidsOrTheTargetsChangesNothing)
{
    New_Raid(g, 33);
    g.Missions[33].MissionType = TypeCode::MainForce;
    g.GameType = GameTypeCode::NetworkHost;
    const GameState before = g;
    for (const auto& [raid, target] : {std::pair{30, 7}, {46, 7}, {33, 0}, {33, 101}}) {
        EXPECT_FALSE(Aim_Raid(g, raid, target)) << raid << " " << target;
    }
    EXPECT_TRUE(SameState(g, before));
    EXPECT_TRUE(fakes.network.Texts().empty());
}

}  // namespace
}  // namespace kav::testing
