// A new raid of the British planner: the slot it takes, the letter drawn for it and the dice that
// takes, and the points it costs. The planner's panel around it is tested with the window
// (tests/windows/panels/raid_planner_test.cpp).
#include "rules/night/new_raid.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "ports/game.h"
#include "ports/records/mission.h"
#include "rules/night/raid_planning.h"
#include "tests/fakes/recording_services.h"
#include "tests/support/scripted_dice.h"

namespace kav {
namespace {

using kav::testing::ScriptDiceThen;
using kav::testing::ScriptThenTail;

// The value of Rnd that makes the d26 show `letter`.
double Letter(char letter) { return (letter - 'A' + 0.5) / 26.0; }

class NewRaid : public ::testing::Test {
protected:
    NewRaid()
    {
        fakes.notifications.showOnWindows = false;
        g->services = fakes.AsServices();
        g->GameType = GameTypeCode::SinglePlayer;
        g->PlayerSide = SideCode::British;
        g->BritishCP = 9;
        g->SelectedMission = 7;
    }

    void Occupy(int slot, const char* name)
    {
        g->Missions[slot].MissionType = TypeCode::MainForce;
        g->Missions[slot].Name = name;
    }

    ScriptThenTail* Dice(std::vector<double> values) { return &ScriptDiceThen(*g, std::move(values), 0.0); }

    fakes::FakeServices fakes;
    std::unique_ptr<Game> g = std::make_unique<Game>();
};

TEST_F(NewRaid, TakesTheFirstFreeSlotDrawsALetterNoOtherRaidHoldsAndPaysItsPoints)
{
    Occupy(FirstRaidSlot, "C");
    Occupy(FirstRaidSlot + 2, "E");
    ScriptThenTail* dice = Dice({Letter('C'), Letter('E'), Letter('K'), Letter('Q')});
    EXPECT_EQ(Make_New_Raid(*g), FirstRaidSlot + 1);
    EXPECT_EQ(dice->Drawn(), 3);
    EXPECT_EQ(g->Missions[FirstRaidSlot + 1].Name, "K");
    EXPECT_EQ(g->SelectedMission, FirstRaidSlot + 1);
    EXPECT_EQ(g->PreviousMission, 7);
    EXPECT_EQ(g->BritishCP, 9 - RaidCommandPoints);
}

TEST_F(NewRaid, AfterTenTakenLettersTheLastOneDrawnStands)
{
    Occupy(FirstRaidSlot, "A");
    ScriptThenTail* dice = Dice(std::vector<double>(11, Letter('A')));
    EXPECT_EQ(Make_New_Raid(*g), FirstRaidSlot + 1);
    EXPECT_EQ(dice->Drawn(), 10);
    EXPECT_EQ(g->Missions[FirstRaidSlot + 1].Name, "A");
}

TEST_F(NewRaid, WithEverySlotTakenNothingChanges)
{
    for (int slot = FirstRaidSlot; slot <= LastRaidSlot; ++slot) Occupy(slot, "Z");
    ScriptThenTail* dice = Dice({});
    const auto before = std::make_unique<GameState>(*g);
    EXPECT_EQ(Make_New_Raid(*g), 0);
    EXPECT_EQ(dice->Drawn(), 0);
    EXPECT_TRUE(SameState(*before, *g));
}

}  // namespace
}  // namespace kav
