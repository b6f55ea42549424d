// The computer's research: the order of each side, the gates and dice, what each attempt costs
// and what it books. The dice are scripted exactly: a die too many runs the script dry, a die
// too few leaves some over.
#include "opponent/ai_research.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ports/game.h"
#include "ports/numbers/random_sources.h"
#include "tests/opponent/die_faces.h"
#include "tests/support/scripted_dice.h"

namespace kav {
namespace {

using testing::D6;
using testing::D8;
using testing::D12;
using testing::ScriptDice;

class AiResearch : public ::testing::Test {
protected:
    void Run(int16_t side, int16_t strategy, std::vector<double> dice)
    {
        g->ComputerSide = side;
        g->ComputerStrategy = strategy;
        const ScriptedSource* script = ScriptDice(*g, std::move(dice));
        AI_Research(*g);
        EXPECT_EQ(script->Remaining(), 0u) << "dice scripted but not drawn";
    }

    std::unique_ptr<Game> g = std::make_unique<Game>();
};

TEST_F(AiResearch, CarefulBritishSideTriesGroundRadarThenBombingAccuracyWithThePointLeft)
{
    g->GermanGroundRadar = 1;  // GroundRadarBalance 1: area 1 goes whatever the die
    g->BritishCP = 5;
    // d6 6, area 1 fails on a d8 of 8; Bombing Accuracy's d6 3 opens it and its d12 of 1 succeeds
    // with the 1 point left; the third d6 is drawn but the budget is spent; Doctrine never comes.
    Run(SideCode::British, StrategyCode::Careful, {D6(6), D8(8), D6(3), D12(1), D6(1)});
    EXPECT_EQ(g->ResearchProgress[1], 1);
    EXPECT_EQ(g->BritishGroundRadarCM, 0);
    EXPECT_EQ(g->BombingAccuracy, 1);
    EXPECT_EQ(g->ResearchProgress[4], 0);
    EXPECT_EQ(g->BritishCP, 3);
}

TEST_F(AiResearch, CarefulBritishSideWithBombingAccuracyClosedTriesAirborneRadar)
{
    g->GermanGroundRadar = 1;
    g->BritishCP = 5;
    g->ResearchProgress[2] = 2;
    // Bombing Accuracy's d6 of 4 keeps it shut; Airborne Radar CM's d6 2 opens it: a d8 of 3
    // against 1 point + 2 progress succeeds.
    Run(SideCode::British, StrategyCode::Moderate, {D6(6), D8(8), D6(4), D6(2), D8(3)});
    EXPECT_EQ(g->BritishAirborneRadarCM, 1);
    EXPECT_EQ(g->ResearchProgress[2], 0);
    EXPECT_EQ(g->BritishDoctrine, 0);
    EXPECT_EQ(g->BritishCP, 3);
}

TEST_F(AiResearch, BombingAccuracyInSecondPlaceRollsWithBothPointsButBooksOne)
{
    g->BritishGroundRadarCM = 1;  // balance -1: area 1 only on a d6 below 4
    g->BritishCP = 5;
    // Area 1 not tried (d6 4); Bombing Accuracy fails with 2 points; its stake was 1, so the
    // budget keeps 1 for Airborne Radar CM (d6 1, d8 8 fails); Doctrine finds no budget.
    Run(SideCode::British, StrategyCode::Careful, {D6(4), D6(1), D12(12), D6(1), D8(8)});
    EXPECT_EQ(g->ResearchProgress[4], 1);
    EXPECT_EQ(g->ResearchProgress[2], 1);
    EXPECT_EQ(g->ResearchProgress[3], 0);
    EXPECT_EQ(g->BritishCP, 3);
}

TEST_F(AiResearch, AggressiveGermanSideWithBothRadarLeadsTriesDoctrineOrHe219)
{
    const struct {
        std::vector<double> dice;
        int16_t cp, doctrineProgress, he219Progress;
    } cases[] = {
        // Doctrine's gate opens (d6 1): 2 points go into it and are spent.
        {{D6(1), D6(1), D6(1), D8(8)}, 3, 2, 0},
        // Doctrine stays shut (d6 3): He 219 rolls with 2 points and the side gets them back.
        {{D6(1), D6(1), D6(3), D12(12)}, 5, 0, 2},
    };
    for (const auto& c : cases) {
        g = std::make_unique<Game>();
        g->GermanGroundRadar = 2;
        g->GermanAirborneRadar = 3;
        g->GermanCP = 5;
        Run(SideCode::German, StrategyCode::Aggressive, c.dice);
        EXPECT_EQ(g->GermanCP, c.cp);
        EXPECT_EQ(g->ResearchProgress[5], 0);
        EXPECT_EQ(g->ResearchProgress[6], 0);
        EXPECT_EQ(g->ResearchProgress[7], c.doctrineProgress);
        EXPECT_EQ(g->ResearchProgress[8], c.he219Progress);
    }
}

TEST_F(AiResearch, SuccessfulHe219AttemptClearsOnlyItsOwnProgress)
{
    g->GermanGroundRadar = 2;
    g->GermanAirborneRadar = 2;
    g->GermanCP = 2;
    for (int area = 1; area <= 8; ++area) g->ResearchProgress[area] = 3;
    Run(SideCode::German, StrategyCode::Aggressive, {D6(1), D6(1), D6(6), D12(1)});
    EXPECT_EQ(g->He219Production, 1);
    for (int area = 1; area <= 7; ++area) EXPECT_EQ(g->ResearchProgress[area], 3) << area;
    EXPECT_EQ(g->ResearchProgress[8], 0);
    EXPECT_EQ(g->GermanCP, 2);
}

TEST_F(AiResearch, StandaloneAreasAreNeverTriedWhenClosed)
{
    // He 219 unavailable or at level 4: the German order ends without a d12.
    for (const auto& [availability, level] : {std::pair<int16_t, int16_t>{1, 0}, {2, 0}, {0, 4}}) {
        g = std::make_unique<Game>();
        g->GermanGroundRadar = 2;
        g->GermanAirborneRadar = 2;
        g->He219Availability = availability;
        g->He219Production = level;
        g->GermanCP = 4;
        Run(SideCode::German, StrategyCode::Aggressive, {D6(1), D6(1), D6(6)});
        EXPECT_EQ(g->He219Production, level);
        EXPECT_EQ(g->GermanCP, 4);
    }
}

TEST_F(AiResearch, SideWithOnePointEndsAtMinusOneZeroOrOne)
{
    // All British areas shut (British leads of 2 or more, Bombing Accuracy at 4, so its d6 of 1
    // draws no d12): the point comes back, and no area is tried although every die would open it.
    g->BritishGroundRadarCM = 2;
    g->BritishAirborneRadarCM = 3;
    g->BritishDoctrine = 2;
    g->BombingAccuracy = 4;
    g->BritishCP = 1;
    Run(SideCode::British, StrategyCode::Careful, {D6(1), D6(1), D6(1)});
    EXPECT_EQ(g->BritishCP, 1);
    for (int area = 1; area <= 4; ++area) EXPECT_EQ(g->ResearchProgress[area], 0) << area;

    // Ground Radar CM alone open (balance -1, d6 1): 1 point spent of the 2 taken.
    g->BritishGroundRadarCM = 1;
    g->GermanGroundRadar = 0;
    Run(SideCode::British, StrategyCode::Careful, {D6(1), D8(8), D6(1), D6(1)});
    EXPECT_EQ(g->BritishCP, 0);

    // An aggressive German side puts both points into Doctrine and is left at -1.
    g->GermanGroundRadar = 5;
    g->GermanAirborneRadar = 5;
    g->GermanCP = 1;
    Run(SideCode::German, StrategyCode::Aggressive, {D6(1), D6(1), D6(1), D8(8)});
    EXPECT_EQ(g->GermanCP, -1);
}

TEST_F(AiResearch, NoComputerSideDoesNothing)
{
    g->BritishCP = 3;
    g->GermanCP = 3;
    Run(ComputerSideCode::None, StrategyCode::Careful, {});
    Run(ComputerSideCode::Both, StrategyCode::Careful, {});
    EXPECT_EQ(g->BritishCP, 3);
    EXPECT_EQ(g->GermanCP, 3);
}

}  // namespace
}  // namespace kav
