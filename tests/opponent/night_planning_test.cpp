// The computer's planning pass for a night: the strategy bands and raid points of step 4 with
// scripted dice, and whole passes on the shipped start campaign, where the order of the steps and
// which side runs which shows in the records they leave.
#include "opponent/night_planning.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "opponent/computer_opponent.h"
#include "opponent/map_areas.h"
#include "opponent/raid_planning.h"
#include "opponent/select_targets.h"
#include "opponent/unit_readiness.h"
#include "ports/game.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/campaign/airfield_assignment.h"
#include "rules/campaign/research.h"
#include "rules/campaign/unit_rules.h"
#include "rules/map/projection.h"
#include "rules/reference/binary_data_files.h"
#include "rules/week/new_game.h"
#include "tests/fakes/recording_services.h"
#include "tests/opponent/die_faces.h"
#include "tests/support/scripted_dice.h"
#include "tests/support/shipped_campaign.h"

namespace kav {
namespace {

using testing::D8;

const char* Name(int16_t strategy)
{
    switch (strategy) {
    case StrategyCode::Careful: return "CAREFUL";
    case StrategyCode::Moderate: return "MODERATE";
    case StrategyCode::Aggressive: return "AGGRESSIVE";
    default: return "?";
    }
}

TEST(StrategyAndRaidPoints, BandsOfBothSidesAtBothEndsAndOutsideTheScale)
{
    constexpr int16_t Kept = 99;  // the strategy left from the last pass
    struct Case {
        int16_t side;
        int16_t score;
        int16_t strategy;
    };
    const Case cases[] = {
        {SideCode::German, 0, StrategyCode::Careful},     {SideCode::German, 30, StrategyCode::Careful},
        {SideCode::German, 31, StrategyCode::Moderate},   {SideCode::German, 40, StrategyCode::Moderate},
        {SideCode::German, 41, StrategyCode::Aggressive}, {SideCode::German, 100, StrategyCode::Aggressive},
        {SideCode::German, -1, Kept},                     {SideCode::German, 101, Kept},
        {SideCode::British, 0, StrategyCode::Careful},    {SideCode::British, 30, StrategyCode::Careful},
        {SideCode::British, 31, StrategyCode::Moderate},  {SideCode::British, 45, StrategyCode::Moderate},
        {SideCode::British, 46, StrategyCode::Aggressive}, {SideCode::British, 100, StrategyCode::Aggressive},
        {SideCode::British, -1, Kept},                    {SideCode::British, 101, Kept},
    };
    for (const Case& c : cases) {
        auto g = std::make_unique<Game>();
        g->ComputerSide = c.side;
        g->ComputerStrategy = Kept;
        g->RaidPoints = 6;
        g->BritishCP = 20;
        // The other side's score says the opposite, so a pass reading the wrong one fails.
        (c.side == SideCode::German ? g->GForces : g->BForces) = c.score;
        (c.side == SideCode::German ? g->BForces : g->GForces) = c.score <= 30 ? 90 : 10;
        g->dice.Script({D8(5)});
        ChooseStrategyAndRaidPoints(*g);
        EXPECT_EQ(g->ComputerStrategy, c.strategy) << "side " << c.side << " score " << c.score;
        if (c.side == SideCode::German) {
            EXPECT_EQ(g->RaidPoints, 0) << "score " << c.score;
            EXPECT_EQ(g->BritishCP, 20);
        }
    }
}

TEST(StrategyAndRaidPoints, TheD8GivesTheRaidPointsOfTheBandAndTheyArePaid)
{
    struct Case {
        int16_t score;
        int d8;
        int16_t points;
    };
    const Case cases[] = {
        // CAREFUL never gives 8.
        {20, 1, 4}, {20, 2, 4}, {20, 3, 6}, {20, 8, 6},
        {31, 1, 4}, {40, 2, 6}, {45, 5, 6}, {31, 6, 8}, {45, 8, 8},
        {46, 1, 4}, {80, 2, 6}, {100, 3, 6}, {46, 4, 8}, {100, 8, 8},
    };
    for (const Case& c : cases) {
        auto g = std::make_unique<Game>();
        g->ComputerSide = ComputerSideCode::British;
        g->BForces = c.score;
        g->BritishCP = 20;
        g->dice.Script({D8(c.d8)});
        ChooseStrategyAndRaidPoints(*g);
        EXPECT_EQ(g->RaidPoints, c.points) << Name(g->ComputerStrategy) << " d8 " << c.d8;
        EXPECT_EQ(g->dice.DieRoll, c.d8);
        EXPECT_EQ(g->BritishCP, 20 - c.points);
    }
}

TEST(StrategyAndRaidPoints, TheCommandPointsCapTheRaidPoints)
{
    struct Case {
        const char* what;
        int16_t score;
        int16_t cp;
        int16_t oldPoints;
        int16_t points;
        int16_t cpAfter;
    };
    const Case cases[] = {
        {"8 drawn, 5 there", 80, 5, 0, 5, 0},
        {"none there", 80, 0, 0, 0, 0},
        // Research can leave the side one point short; the raid planning then makes no raid.
        {"research left -1", 80, -1, 0, -1, 0},
        {"exactly enough", 80, 8, 0, 8, 0},
        // A score off the scale keeps the last night's points, and they are paid once more.
        {"score off the scale", 120, 10, 6, 6, 4},
        {"off the scale, short", -5, 3, 6, 3, 0},
    };
    for (const Case& c : cases) {
        auto g = std::make_unique<Game>();
        g->ComputerSide = ComputerSideCode::British;
        g->BForces = c.score;
        g->BritishCP = c.cp;
        g->RaidPoints = c.oldPoints;
        g->dice.Script({D8(8)});
        ChooseStrategyAndRaidPoints(*g);
        EXPECT_EQ(g->RaidPoints, c.points) << c.what;
        EXPECT_EQ(g->BritishCP, c.cpAfter) << c.what;
        // The die is rolled in every British pass, whatever the score.
        EXPECT_EQ(g->dice.DieRoll, 8) << c.what;
    }
}

// Week 1 of a new campaign from the shipped start file, as the main window leaves it.
class PlanningPass : public ::testing::Test {
protected:
    PlanningPass()
    {
        testing::StartShippedCampaign(*game, fakes, opponent, 1944);
    }

    int RaidsPlanned() const
    {
        int n = 0;
        for (int slot = FirstRaidSlot; slot <= LastRaidSlot; ++slot)
            if (game->Missions[slot].MissionType != TypeCode::None) ++n;
        return n;
    }

    // A Gruppe in play (not 1 or 11, whose planned airfield is drawn anew) planned for a free
    // airfield other than its base.
    int GruppePlannedElsewhere()
    {
        Game& g = *game;
        int airfield = 0;
        for (int t = 1; t <= 100 && airfield == 0; ++t)
            if (IsFreeAirfield(g, t)) airfield = t;
        for (int u = 2; u <= LastGermanUnit; ++u) {
            if (u == 11 || !Unit_Is_Available(g, u, SideCode::German) || g.Units[u].BaseAirfield == 0) continue;
            g.Units[u].AiAirfield = static_cast<int16_t>(airfield);
            return u;
        }
        return 0;
    }

    fakes::FakeServices fakes;
    ComputerOpponent opponent;
    std::unique_ptr<Game> game = std::make_unique<Game>();
};

TEST_F(PlanningPass, AGermanPassTransfersGruppenOnlyInTheFirstThreeWeeks)
{
    // The fixture builds one campaign; take each week from a copy of it.
    const GameState start = *game;
    for (int16_t week : {3, 4}) {
        static_cast<GameState&>(*game) = start;
        Game& g = *game;
        g.Week = week;
        g.GermanCP = 30;
        g.ComputerSide = ComputerSideCode::German;
        const int gruppe = GruppePlannedElsewhere();
        ASSERT_GT(gruppe, 0);
        const int planned = g.Units[gruppe].AiAirfield;
        AI_Game_Turn(g);
        if (week == 3) {
            EXPECT_EQ(g.Units[gruppe].BaseAirfield, planned);
            EXPECT_EQ(g.Targets[planned].StationedUnit, gruppe);
        } else {
            EXPECT_NE(g.Units[gruppe].BaseAirfield, planned);
        }
        // A German pass never plans raids.
        EXPECT_EQ(g.RaidPoints, 0) << "week " << week;
        EXPECT_EQ(RaidsPlanned(), 0) << "week " << week;
        EXPECT_EQ(g.GamePhase, GamePhaseCode::Planning);
    }
}

TEST_F(PlanningPass, ABritishPassPlansItsRaidsAndLeavesTheGroundWorkAlone)
{
    Game& g = *game;
    g.ComputerSide = ComputerSideCode::British;
    g.LowCloud = 1;  // weather that lets the bombers fly
    g.BritishCP = 40;
    g.GermanCP = 30;
    // Work that only the German steps would do: a bombed airfield, a Gruppe planned elsewhere
    // in week 1, and flak in the pool.
    int airfield = 0;
    for (int t = 1; t <= 100 && airfield == 0; ++t)
        if (g.Targets[t].Kind == KindCode::Airfield) airfield = t;
    g.Targets[airfield].Condition = 40;
    const int gruppe = GruppePlannedElsewhere();
    g.FlakReserve = 30;
    const GameState before = g;

    AI_Game_Turn(g);

    EXPECT_EQ(g.Targets[airfield].Condition, 40);
    EXPECT_EQ(g.Units[gruppe].BaseAirfield, before.Units[gruppe].BaseAirfield);
    EXPECT_EQ(g.FlakReserve, 30);
    EXPECT_EQ(g.GermanCP, 30);
    for (int t = 1; t <= 100; ++t) EXPECT_EQ(g.Targets[t].Flak, before.Targets[t].Flak) << "target " << t;
    EXPECT_GT(RaidsPlanned(), 0);
    EXPECT_GE(g.RaidPoints, 4);
    EXPECT_EQ(g.GamePhase, GamePhaseCode::Planning);
}

TEST_F(PlanningPass, RaidPointsBelowZeroMakeNoRaid)
{
    // Research can leave the British one point short, and the payment hands the shortfall on.
    const GameState start = *game;
    for (int16_t points : {-1, -3, 0}) {
        static_cast<GameState&>(*game) = start;
        Game& g = *game;
        g.ComputerSide = ComputerSideCode::British;
        g.LowCloud = 1;
        AI_Select_Targets(g);
        AI_Review_Readiness(g);
        g.RaidPoints = points;
        AI_Mission_Planning(g);
        EXPECT_EQ(RaidsPlanned(), 0) << "raid points " << points;
    }
}

TEST_F(PlanningPass, TheFirstPassOfANewCampaignResearchesAsAggressive)
{
    // The research step's first attempt books its stake as progress when it fails: 2 for an
    // aggressive command, 1 otherwise. d6 1 makes the attempt, d8 8 fails it.
    const GameState start = *game;
    for (bool careful : {false, true}) {
        static_cast<GameState&>(*game) = start;
        Game& g = *game;
        ASSERT_EQ(g.ComputerStrategy, StrategyCode::Aggressive);
        if (careful) g.ComputerStrategy = StrategyCode::Careful;
        g.ComputerSide = ComputerSideCode::British;
        g.BritishCP = 40;
        Update_Tech_Balance(g);
        ASSERT_GT(g.GroundRadarBalance, -2);
        const int16_t progress = g.ResearchProgress[ResearchArea::GroundRadarCM];
        testing::ScriptDiceThen(g, {testing::D6(1), D8(8)}, 0.5);
        AI_Game_Turn(g);
        EXPECT_EQ(g.ResearchProgress[ResearchArea::GroundRadarCM], progress + (careful ? 1 : 2));
    }
}

}  // namespace
}  // namespace kav
