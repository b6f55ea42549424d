// The demand and morale checks that close the British planning: the demanded city's Main Force,
// the morale check's die and threshold, who rolls in a network game, and the computer's British
// side checked on the raids it has just planned.
#include "rules/campaign/demand_checks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/week/night_start.h"
#include "tests/rules/night/pulse_fixture.h"

namespace kav::testing {
namespace {

constexpr int kCity = 7;
constexpr int kOtherCity = 8;

class DemandChecks : public PulseFixture {
protected:
    DemandChecks()
    {
        g->Targets[kCity].Name = "Essen";
        g->DemandedTarget = kCity;
        g->DemandedBombers = 140;
        g->VictoryLevel = 4;
        g->ComputerSide = ComputerSideCode::German;
    }
    void Raid(int slot, int16_t type, int16_t target, int16_t aircraft)
    {
        Mission& m = g->Missions[slot];
        m.MissionType = type;
        m.Target = target;
        m.Aircraft = aircraft;
    }
    // British squadrons 31.. with `total` serviceable aircraft between them.
    void Strength(int total)
    {
        for (int u = 31; total > 0; ++u) {
            Unit& unit = g->Units[u];
            unit.Side = SideCode::British;
            unit.Active = 1;
            unit.ArrivalTurn = 1;
            unit.DepartureTurn = 44;
            unit.Ready1 = static_cast<int16_t>(std::min(total, 100));
            total -= unit.Ready1;
        }
    }
};

struct DemandCase {
    const char* what;
    int16_t secondType;
    int16_t secondTarget;
    int16_t computerSide;
    bool warned;
    int16_t failed;
};

TEST_F(DemandChecks, OnlyTheMainForceOnTheDemandedCityCounts)
{
    const DemandCase cases[] = {
        {"two Main Force raids of 70", TypeCode::MainForce, kCity, ComputerSideCode::German, false, 0},
        {"one aimed elsewhere", TypeCode::MainForce, kOtherCity, ComputerSideCode::German, true, 1},
        {"a Spoof does not count", TypeCode::Spoof, kCity, ComputerSideCode::German, true, 1},
        {"a Pathfinder raid does not count", TypeCode::Pathfinder, kCity, ComputerSideCode::German, true, 1},
        {"the computer British", TypeCode::MainForce, kOtherCity, ComputerSideCode::British, true, 0},
    };
    for (const DemandCase& c : cases) {
        SCOPED_TRACE(c.what);
        fakes.dialogs.answerBoxes.clear();
        g->DemandFailed = 7;
        g->ComputerSide = c.computerSide;
        Raid(31, TypeCode::MainForce, kCity, 70);
        Raid(32, c.secondType, c.secondTarget, 70);
        IsPellbrook_Happy(*g);
        EXPECT_EQ(g->DemandFailed, c.failed);
        ASSERT_EQ(fakes.dialogs.answerBoxes.size(), c.warned ? 1u : 0u);
        if (c.warned) {
            EXPECT_EQ(fakes.dialogs.answerBoxes[0].text, "WARNING: You are not sending enough planes to Essen tonight!");
        }
    }
}

TEST_F(DemandChecks, InANetworkGameTheBritishComputerDecidesAndTellsThePeer)
{
    Raid(31, TypeCode::MainForce, kCity, 70);
    g->GameType = GameTypeCode::NetworkClient;
    IsPellbrook_Happy(*g);
    EXPECT_EQ(fakes.network.Texts(), (std::vector<std::string>{Net("151", " 1")}));

    fakes.network.sent.clear();
    g->PlayerSide = SideCode::German;
    g->DemandFailed = 0;  // what the British computer sent
    IsPellbrook_Happy(*g);
    EXPECT_EQ(g->DemandFailed, 0);
    EXPECT_TRUE(fakes.network.sent.empty());
}

TEST_F(DemandChecks, AWeekWithoutADemandChangesNothing)
{
    g->DemandedTarget = 0;
    g->DemandFailed = 1;
    IsPellbrook_Happy(*g);
    EXPECT_EQ(g->DemandFailed, 1);
    EXPECT_TRUE(fakes.dialogs.answerBoxes.empty());
}

struct MoraleCase {
    const char* what;
    int strength;
    int16_t mainForce;
    int die;
    int16_t victoryLevel;
    int result;
};

TEST_F(DemandChecks, TheMoraleCheckFailsOnlyOnAShortMainForceOfAStrongCommand)
{
    const MoraleCase cases[] = {
        {"700 strong, 340 flying, a 3", 700, 340, 3, 4, 1},
        {"700 strong, 340 flying, a 4", 700, 340, 4, 4, 0},
        {"the Germans winning", 700, 340, 1, 2, 0},
        {"350 flying", 700, 350, 1, 4, 0},
        {"half of 600 is not above 300", 600, 0, 1, 4, 0},
        {"half of 602 is", 602, 0, 1, 4, 1},
    };
    for (const MoraleCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto fresh = std::make_unique<Game>();
        fresh->services = g->services;
        std::swap(g, fresh);
        g->Week = 10;
        g->VictoryLevel = c.victoryLevel;
        Strength(c.strength);
        Raid(31, TypeCode::MainForce, kCity, c.mainForce);
        ScriptDiceThen(*g, {Face(c.die, 4)}, 0.5);
        EXPECT_EQ(Check_MoralFibre(*g), c.result);
        EXPECT_EQ(g->DemandedBombers, c.strength / 2);
        std::swap(g, fresh);
    }
}

struct EndCase {
    const char* what;
    PlanningEnd end;
    int16_t gameType;
    int16_t playerSide;
    int16_t computerSide;
    int16_t week;
    int16_t demandFailed;  // 7: the demand was not checked
    int16_t lowActivity;   // 7: no morale check was rolled
};

// Which computer makes which check as the British planning ends: a short Main Force against a
// demanded city of 140 bombers and a command of 800 serviceable bombers that sends none, with a
// die of 1, fails both checks wherever they are made.
TEST_F(DemandChecks, EachEndOfPlanningMakesItsChecksOnTheBritishComputer)
{
    using enum PlanningEnd;
    const int16_t none = ComputerSideCode::None;
    const EndCase cases[] = {
        {"the menu in week 2", MenuButton, GameTypeCode::SinglePlayer, SideCode::British, ComputerSideCode::German, 2, 1, 1},
        {"the close button", CloseButton, GameTypeCode::SinglePlayer, SideCode::British, ComputerSideCode::German, 2, 1, 7},
        {"week 4 is no check week", MenuButton, GameTypeCode::SinglePlayer, SideCode::British, ComputerSideCode::German, 4, 1, 7},
        {"week 44 neither", MenuButton, GameTypeCode::SinglePlayer, SideCode::British, ComputerSideCode::German, 44, 1, 7},
        {"the British e-mail player in week 42", MenuButton, GameTypeCode::PlayByEmail, SideCode::British, none, 42, 1, 1},
        {"the British network client", MenuButton, GameTypeCode::NetworkClient, SideCode::British, none, 6, 1, 1},
        {"the German network host", MenuButton, GameTypeCode::NetworkHost, SideCode::German, none, 6, 7, 7},
        // His British player's checks came with the turn file.
        {"the German e-mail player", MenuButton, GameTypeCode::PlayByEmail, SideCode::German, none, 6, 7, 7},
        {"the German e-mail player's close button", CloseButton, GameTypeCode::PlayByEmail, SideCode::German, none, 6, 7, 7},
        // The computer has planned nothing yet: the demand counts as met, the morale check waits.
        {"the player against a British computer", MenuButton, GameTypeCode::SinglePlayer, SideCode::German,
         ComputerSideCode::British, 6, 0, 7},
        {"the British computer's raids planned", ComputerPlanned, GameTypeCode::SinglePlayer, SideCode::German,
         ComputerSideCode::British, 6, 7, 1},
        {"the computer on both sides", ComputerPlanned, GameTypeCode::SinglePlayer, SideCode::British,
         ComputerSideCode::Both, 6, 7, 1},
        {"the German computer's raids planned", ComputerPlanned, GameTypeCode::SinglePlayer, SideCode::British,
         ComputerSideCode::German, 6, 7, 7},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto fresh = std::make_unique<Game>();
        fresh->services = g->services;
        std::swap(g, fresh);
        fakes.network.sent.clear();
        g->Targets[kCity].Name = "Essen";
        g->DemandedTarget = kCity;
        g->DemandedBombers = 140;
        g->VictoryLevel = 4;
        g->GameType = c.gameType;
        g->PlayerSide = c.playerSide;
        g->ComputerSide = c.computerSide;
        g->Week = c.week;
        g->DemandFailed = 7;
        g->LowActivityState = 7;
        Strength(800);
        ScriptDiceThen(*g, {Face(1, 4)}, 0.5);
        Planning_End_Checks(*g, c.end);
        EXPECT_EQ(g->DemandFailed, c.demandFailed);
        EXPECT_EQ(g->LowActivityState, c.lowActivity);
        if (c.gameType == GameTypeCode::NetworkClient) {
            // The outcome and the strength the morale check asked for, which replaces the demand's.
            EXPECT_EQ(fakes.network.Texts(),
                      (std::vector<std::string>{Net("151", " 1"), Net("150", " 1"), Net("47", " 7", " 400")}));
            EXPECT_EQ(g->DemandedBombers, 400);
        }
        std::swap(g, fresh);
    }
}

// With the computer on the British side the check is rolled at the start of the night, on the
// raids the computer has just planned.
TEST_F(DemandChecks, TheComputersBritishSideIsCheckedOnItsOwnRaids)
{
    struct Case {
        const char* what;
        int16_t planned;
        int16_t week;
        int16_t lowActivity;
    };
    for (const Case& c : {Case{"a timid night", 100, 6, 1}, Case{"a full night", 400, 6, 0}, Case{"no check week", 100, 7, 9}}) {
        SCOPED_TRACE(c.what);
        g->GamePhase = GamePhaseCode::Planning;
        g->ComputerSide = ComputerSideCode::British;
        g->PlayerSide = SideCode::German;
        g->Week = c.week;
        g->LowActivityState = 9;
        g->Missions[31] = Mission{};
        Strength(800);
        fakes.opponent.onGameTurn = [&](Game& game) { Raid(31, TypeCode::MainForce, kCity, c.planned); (void)game; };
        ScriptDiceThen(*g, {Face(1, 4)}, 0.5);
        // What the night opens with; a night without flights ends at once and settles it.
        int16_t opened = -1;
        fakes.notifications.onCall = [&](const std::string& call) {
            if (call == "PhaseChanged" && opened < 0) opened = g->LowActivityState;
        };
        StartNight(*g);
        EXPECT_EQ(opened, c.lowActivity);
    }
}

}  // namespace
}  // namespace kav::testing
