// Timing a raid: the clock text of a pulse, the planned times and distance of a route, what is
// written where, and the time at each point of the route.
#include "rules/night/raid_timing.h"

#include "ports/records/target.h"
#include "tests/rules/night/raid_fixture.h"

namespace kav::testing {
namespace {

TEST(Pulse_To_Clock, CountsTenMinutesAPulseFromFourInTheAfternoonAcrossMidnight)
{
    struct Case { int pulse; const char* clock; } cases[] = {
        {0, "1600"},  {1, "1610"},  {5, "1650"},  {6, "1700"},  {47, "2350"},
        {48, "2400"}, {49, "0010"}, {53, "0050"}, {54, "0100"}, {60, "0200"},
        {96, "0800"}, {97, "0810"}, {107, "0950"},
    };
    for (auto c : cases) EXPECT_EQ(Pulse_To_Clock(c.pulse), c.clock) << c.pulse;
}

class RaidTiming : public RaidTest {
protected:
    // The raid of the default route to target 7, taking off at pulse 6.
    Mission& PlannedRaid(int slot = 31)
    {
        PlanRaid(slot);
        g.Missions[slot].TakeoffPulse = 6;
        return g.Missions[slot];
    }
};

TEST_F(RaidTiming, TheDefaultRouteToTargetSevenInThePlanner)
{
    Mission& m = PlannedRaid();
    Calculate_Raid_Times(g, 31);
    // Running total 56, 168, 280, 392 out (6 + 3 pulses), 485, 597, 709, 784 home (6 pulses).
    EXPECT_EQ(m.Endurance, 15);
    EXPECT_EQ(m.TimeOverTarget, "1830 hrs");
    EXPECT_EQ(g.Targets[7].PulsesToTarget, 15);
    using Label = Control<ControlKind::Label>;
    struct Panel { Label takeoff, overTarget, landing, distance; };
    for (const Panel& p : {Panel{frmKAV::lblTakeoff, frmKAV::lblTOT, frmKAV::lblLanding, frmKAV::lblTDistance},
                           Panel{frmKAV::lblTakeOffP, frmKAV::lblTOTP, frmKAV::lblLandingP, frmKAV::lblTDistanceP}}) {
        EXPECT_EQ(window.Caption(p.takeoff), "1700 hrs");
        EXPECT_EQ(window.Caption(p.overTarget), "1830 hrs");
        EXPECT_EQ(window.Caption(p.landing), "1930 hrs");
        EXPECT_EQ(window.Caption(p.distance), "Distance:  326 miles");
    }
    // The route is drawn, then the planner's squadron lists are rebuilt for the new time.
    const int drawn = fakes.calls.IndexOf(fakes::FakeMainWindow::Entry("SetLine", frmKAV::linRaid[1], "100 300 150 275"));
    ASSERT_GE(drawn, 0);
    EXPECT_GT(fakes.calls.IndexOf("Get_Available_Units 31"), drawn);
}

TEST_F(RaidTiming, ANightfighterRaidLandsAfterItsPatrolWithTheSameEndurance)
{
    Mission& m = PlannedRaid();
    m.MissionType = TypeCode::RafNightfighter;
    Calculate_Raid_Times(g, 31);
    EXPECT_EQ(window.Caption(frmKAV::lblLanding), "2130 hrs");
    EXPECT_EQ(window.Caption(frmKAV::lblTOT), "1830 hrs");
    EXPECT_EQ(m.Endurance, 15);
    EXPECT_EQ(g.Targets[7].PulsesToTarget, 15);
}

TEST_F(RaidTiming, AStartedPulseCountsWholeAndAssemblyIsAddedOnlyOnTheWayOut)
{
    // Straight out along the map to the target and straight back; the waypoints lie on the base
    // point and on the target.
    struct Case {
        float targetX;
        int endurance;
        const char* overTarget;
        const char* landing;
        const char* distance;
    } cases[] = {
        {236, 7, "1750", "1810", "Distance:  113 miles"},  // 136 units: 2 + 3 out, 2 back
        {237, 9, "1800", "1830", "Distance:  114 miles"},  // 137 units: 3 + 3 out, 3 back
        {100, 3, "1730", "1730", "Distance:  0 miles"},    // nowhere to fly: assembly alone
    };
    for (auto c : cases) {
        const Waypoint base{100, 300}, target{c.targetX, 300};
        SetRoute(31, {base, base, base, target, target, target, target});
        g.Missions[31].Target = 7;
        g.Missions[31].TakeoffPulse = 6;
        Calculate_Raid_Times(g, 31);
        EXPECT_EQ(g.Missions[31].Endurance, c.endurance) << c.targetX;
        EXPECT_EQ(window.Caption(frmKAV::lblTOT), std::string(c.overTarget) + " hrs") << c.targetX;
        EXPECT_EQ(window.Caption(frmKAV::lblLanding), std::string(c.landing) + " hrs") << c.targetX;
        EXPECT_EQ(window.Caption(frmKAV::lblTDistance), c.distance) << c.targetX;
    }
}

TEST_F(RaidTiming, TheRouteIsARunningTotalWhileAMarkerAddsItsLegsOneByOne)
{
    // Legs of 10.75 and 57.5 units: the running total is 11, then 68.5 rounded to the even 68,
    // one pulse out; rounded leg by leg they make 11 + 58 = 69, two pulses.
    const Waypoint w1{110.75f, 300}, target{168.25f, 300};
    SetRoute(31, {w1, target, target, target, target, target, target});
    g.Missions[31].Target = 7;
    g.Missions[31].TakeoffPulse = 6;
    Calculate_Raid_Times(g, 31);
    EXPECT_EQ(g.Missions[31].TimeOverTarget, "1740 hrs");  // 6 + 1 + 3
    EXPECT_EQ(Raid_Time_At_Point(g, 31, 7), 11.0f);        // 6 + 2 + 3
}

TEST_F(RaidTiming, TheTimeAtEachPointOfTheRoute)
{
    PlannedRaid();
    struct Case { int point; float pulse; } cases[] = {
        {1, 10}, {2, 12}, {3, 14}, {7, 15}, {4, 17}, {5, 18}, {6, 20}, {8, 21},
        {0, 9},  {9, 9},  // no such point: no distance, assembly alone
    };
    for (auto c : cases) EXPECT_EQ(Raid_Time_At_Point(g, 31, c.point), c.pulse) << c.point;
    EXPECT_EQ(Raid_Time_At_Point(g, 0, 1), std::nullopt);
}

TEST_F(RaidTiming, EveryTimingSetsTheRaidBackToItsOwnSpeed)
{
    Mission& m = PlannedRaid();
    m.Speed = 250;
    Calculate_Raid_Times(g, 31);
    EXPECT_EQ(m.Speed, 170);
    m.Speed = 250;
    Raid_Time_At_Point(g, 31, 7);
    EXPECT_EQ(m.Speed, 170);
}

TEST_F(RaidTiming, ThePlannerLabelsAndSquadronListsAreOnlyForTheBritishPlayerInThePlanner)
{
    struct Case { int playerSide; int phase; bool planner; } cases[] = {
        {1, 13, true}, {1, 20, false}, {1, 10, false}, {2, 13, false}, {2, 20, false},
    };
    for (auto c : cases) {
        PlannedRaid();
        WindowControls(window).SetCaption(frmKAV::lblTOTP, "");
        WindowControls(window).SetCaption(frmKAV::lblTOT, "");
        fakes.calls.Clear();
        g.PlayerSide = static_cast<int16_t>(c.playerSide);
        g.GamePhase = static_cast<int16_t>(c.phase);
        Calculate_Raid_Times(g, 31);
        EXPECT_EQ(window.Caption(frmKAV::lblTOT), "1830 hrs") << c.playerSide << "/" << c.phase;
        EXPECT_EQ(window.Caption(frmKAV::lblTOTP), c.planner ? "1830 hrs" : "") << c.playerSide << "/" << c.phase;
        EXPECT_EQ(fakes.calls.Contains("Get_Available_Units 31"), c.planner) << c.playerSide << "/" << c.phase;
    }
}

TEST_F(RaidTiming, ARaidWithoutATargetIsTimedButNoTargetIsWritten)
{
    // The computer opponent can leave a routed raid with no target when it finds none.
    for (int target : {0, -3, 101}) {
        Mission& m = PlannedRaid();
        m.Target = static_cast<int16_t>(target);
        const auto targets = g.Targets;
        Calculate_Raid_Times(g, 31);
        EXPECT_EQ(g.Targets, targets) << target;
        EXPECT_EQ(m.Endurance, 15) << target;
        EXPECT_EQ(window.Caption(frmKAV::lblTOT), "1830 hrs") << target;
    }
}

TEST_F(RaidTiming, SlotsWithoutARoutedRaidAreLeftAlone)
{
    PlannedRaid(32);
    g.Missions[33].Side = 0;  // created in the planner, no target yet
    g.Missions[34].Side = 2;
    g.Missions[5].Side = 1;   // not a raid slot, whatever it holds
    const GameState before = g;
    for (int slot : {0, 5, 33, 34, 46, -1, 32767}) Calculate_Raid_Times(g, slot);
    for (int slot : {-1, 5, 46}) EXPECT_EQ(Raid_Time_At_Point(g, slot, 7), std::nullopt) << slot;
    EXPECT_TRUE(SameState(g, before));
    EXPECT_TRUE(fakes.calls.Entries().empty());
}

}  // namespace
}  // namespace kav::testing
