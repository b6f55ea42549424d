// Timing a raid: the clock text of a pulse, the planned times and distance of a route, what is
// written where, and the time at each point of the route.
#include "rules/night/raid_timing.h"

#include <fmt/format.h>

#include <string>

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
    RaidTiming() { fakes.notifications.showOnWindows = false; }

    // The times the windows were last told for the raid in `slot` ("" when none).
    std::string Told(int slot = 31) const
    {
        const std::string prefix = "RaidTimed " + std::to_string(slot) + " ";
        const auto& entries = fakes.notifications.calls.Entries();
        for (auto it = entries.rbegin(); it != entries.rend(); ++it)
            if (it->rfind(prefix, 0) == 0) return it->substr(prefix.size());
        return "";
    }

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
    // Take-off, over the target, landing, and the route's miles.
    EXPECT_EQ(Told(), "1700 1830 1930 326");
}

TEST_F(RaidTiming, ANightfighterRaidLandsAfterItsPatrolWithTheSameEndurance)
{
    Mission& m = PlannedRaid();
    m.MissionType = TypeCode::RafNightfighter;
    Calculate_Raid_Times(g, 31);
    EXPECT_EQ(Told(), "1700 1830 2130 326");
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
        const char* miles;
    } cases[] = {
        {236, 7, "1750", "1810", "113"},  // 136 units: 2 + 3 out, 2 back
        {237, 9, "1800", "1830", "114"},  // 137 units: 3 + 3 out, 3 back
        {100, 3, "1730", "1730", "0"},    // nowhere to fly: assembly alone
    };
    for (auto c : cases) {
        const Waypoint base{100, 300}, target{c.targetX, 300};
        SetRoute(31, {base, base, base, target, target, target, target});
        g.Missions[31].Target = 7;
        g.Missions[31].TakeoffPulse = 6;
        Calculate_Raid_Times(g, 31);
        EXPECT_EQ(g.Missions[31].Endurance, c.endurance) << c.targetX;
        EXPECT_EQ(Told(), fmt::format("1700 {} {} {}", c.overTarget, c.landing, c.miles)) << c.targetX;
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
        EXPECT_EQ(Told(), "1700 1830 1930 326") << target;
    }
}

TEST_F(RaidTiming, SlotsWithoutARoutedRaidAreLeftAlone)
{
    PlannedRaid(32);
    g.Missions[33].Side = 0;  // created in the planner, no target yet
    g.Missions[34].Side = 2;
    g.Missions[5].Side = 1;   // not a raid slot, whatever it holds
    const GameState before = g;
    fakes.notifications.calls.Clear();
    for (int slot : {0, 5, 33, 34, 46, -1, 32767}) Calculate_Raid_Times(g, slot);
    for (int slot : {-1, 5, 46}) EXPECT_EQ(Raid_Time_At_Point(g, slot, 7), std::nullopt) << slot;
    EXPECT_TRUE(SameState(g, before));
    EXPECT_TRUE(fakes.calls.Entries().empty());
    EXPECT_TRUE(fakes.notifications.calls.Entries().empty());
}

}  // namespace
}  // namespace kav::testing
