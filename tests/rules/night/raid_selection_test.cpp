// Stepping the chosen raid through the raid slots, and what the windows are told of it.
#include "rules/night/raid_selection.h"

#include <string>
#include <vector>

#include "tests/rules/night/raid_fixture.h"

namespace kav::testing {
namespace {

using Lines = std::vector<std::string>;

// --- Stepping through the raids ---

class RaidStepping : public RaidTest {
protected:
    RaidStepping() { fakes.notifications.showOnWindows = false; }

    // Routed raids in the given slots and nothing in the others.
    void RaidsIn(std::initializer_list<int> slots)
    {
        for (int slot : slots) PlanRaid(slot);
    }
    void From(int slot)
    {
        g.SelectedMission = static_cast<int16_t>(slot);
        fakes.calls.Clear();
        fakes.notifications.calls.Clear();
    }
    const Lines& Told() const { return fakes.notifications.calls.Entries(); }

    struct Step {
        void (*step)(Game&);
        int from, to;
    };
    // Steps from `c.from` and checks where the selection lands and that the start is kept.
    void ExpectStep(const Step& c)
    {
        From(c.from);
        c.step(g);
        EXPECT_EQ(g.SelectedMission, c.to) << c.from;
        EXPECT_EQ(g.PreviousMission, c.from) << c.from;
    }
};

TEST_F(RaidStepping, TheBritishPlayerStopsAtEveryRoutedRaidWrappingRound)
{
    RaidsIn({33, 40});
    g.GamePhase = 20;
    const Step cases[] = {
        {Next_Raid, 33, 40}, {Next_Raid, 40, 33}, {Previous_Raid, 33, 40}, {Previous_Raid, 40, 33},
        {Next_Raid, 30, 33}, {Previous_Raid, 31, 40}, {Next_Raid, 45, 33},
    };
    for (auto c : cases) {
        ExpectStep(c);
        // The raid is chosen first, then timed and its route shown.
        const std::string slot = std::to_string(c.to);
        EXPECT_EQ(Told(), (Lines{"RaidChosen " + slot, "RaidTimed " + slot + " 1610 1740 1840 326",
                                 "RaidRouteChanged " + slot}))
            << c.from;
    }
}

TEST_F(RaidStepping, WithNoRaidTheSelectionMovesOneSlotAndNothingIsShown)
{
    ExpectStep({Next_Raid, 35, 36});
    EXPECT_TRUE(fakes.calls.Entries().empty());
    EXPECT_TRUE(Told().empty());
    ExpectStep({Previous_Raid, 35, 34});
    EXPECT_TRUE(fakes.calls.Entries().empty());
    EXPECT_TRUE(Told().empty());
}

TEST_F(RaidStepping, ARaidStillWithoutATargetIsPassedBy)
{
    RaidsIn({40});
    g.Missions[34].Activity = 1;  // created in the planner, no target chosen yet
    g.Missions[34].MissionType = TypeCode::MainForce;
    From(33);
    Next_Raid(g);
    EXPECT_EQ(g.SelectedMission, 40);
}

TEST_F(RaidStepping, TheGermanPlayerStopsOnlyAtRaidsHisRadarSees)
{
    RaidsIn({33, 40});
    g.Missions[40].Detected = 1;
    g.PlayerSide = 2;
    From(31);
    Next_Raid(g);
    EXPECT_EQ(g.SelectedMission, 40);
    EXPECT_EQ(Told(), (Lines{"RaidChosen 40"})) << "no timing, no route";
    From(40);
    Previous_Raid(g);
    EXPECT_EQ(g.SelectedMission, 40) << "round the whole ring back to the one raid seen";
}

TEST_F(RaidStepping, ASelectionOutsideTheRaidSlotsStepsIntoThemAndNeverReadsOtherSlots)
{
    RaidsIn({33, 40});
    g.Missions[5].Side = 2;  // a German sortie in flight
    g.Missions[5].Detected = 1;
    const Step cases[] = {
        {Next_Raid, 0, 33}, {Next_Raid, 4, 33}, {Next_Raid, 200, 33}, {Next_Raid, -7, 33},
        {Previous_Raid, 0, 40}, {Previous_Raid, 46, 40}, {Previous_Raid, 32767, 40},
    };
    for (auto c : cases) ExpectStep(c);
}

}  // namespace
}  // namespace kav::testing
