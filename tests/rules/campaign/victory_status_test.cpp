// Victory points and the victory level at the level boundaries, the loss-rate rules of week 1
// and later weeks, and the four-week cycle tests.
#include <gtest/gtest.h>

#include <memory>

#include "ports/game.h"
#include "rules/campaign/victory_status.h"

using namespace kav;

namespace {

// Inputs for one scoring run. The defaults are a loss rate of 4 in week 3, which score the acres
// alone, so each case sets only the fields it is about.
struct Tallies {
    int32_t area = 0;
    int32_t target3 = 0;
    int32_t target31 = 0;
    int32_t keyTargets = 0;
    int16_t penalty = 0;
    int16_t bonus = 0;
    float lossRate = 4.0f;  // neither adds nor costs
    int16_t week = 3;
};

// Builds a fresh Game from the tallies, runs Victory_Status once and returns the game for its
// results. The level starts at levelBefore, which is -1 unless given, so a case can tell a level
// the call set from one it left alone.
std::unique_ptr<Game> Scored(const Tallies& t, int16_t levelBefore = -1)
{
    auto g = std::make_unique<Game>();
    g->AreaDestroyed = t.area;
    g->AcresTarget3 = t.target3;
    g->AcresTarget31 = t.target31;
    g->AcresKeyTargets = t.keyTargets;
    g->PenaltyPoints = t.penalty;
    g->GermanBonusPoints = t.bonus;
    g->BritishLossRate = t.lossRate;
    g->Week = t.week;
    g->VictoryLevel = levelBefore;
    Victory_Status(*g);
    return g;
}

}  // namespace

TEST(VictoryStatus, PointsFromAcresLossRatePenaltyAndBonus)
{
    // 1000 acres of area are worth 100 points. Week 5 has four weeks played, so a rate of 3 adds 2
    // x Int((4 - 3) x 4) = 8, giving 108. The cases also pin rounding of halves to even, a floor
    // of 0 and a cap of 32767.
    struct Case { const char* what; Tallies t; int points; int level; } cases[] = {
        {"week 5, loss rate 3: 100 + 2 x Int(1 x 4)", {.area = 1000, .lossRate = 3.0f, .week = 5}, 108, 2},
        {"loss rate 5.5 in week 3 costs 2 x Int(1.5 x 2)", {.area = 1000, .lossRate = 5.5f, .week = 3}, 94, 6},
        {"week 1 takes off the whole loss rate", {.area = 1000, .lossRate = 5.5f, .week = 1}, 95, 3},
        {"week 1 under 4 percent adds Int(4 - rate)", {.area = 1000, .lossRate = 2.5f, .week = 1}, 101, 3},
        {"a negative loss rate counts as above 4", {.area = 1000, .lossRate = -1.0f, .week = 3}, 120, 6},
        {"target 3 twice, 31 three times, key targets one and a half",
         {.area = 100, .target3 = 100, .target31 = 100, .keyTargets = 100}, 45, 1},
        {"102.5 goes to the even 102", {.area = 1025, .week = 1}, 102, 3},
        {"103.5 goes to the even 104", {.area = 1035, .week = 1}, 104, 3},
        {"a penalty larger than the points", {.area = 1000, .penalty = 200, .week = 5}, 0, 0},
        {"a bonus larger than the points", {.area = 1000, .bonus = 500, .week = 5}, 0, 0},
        {"tallies beyond any campaign stop at the field's top",
         {.area = 2000000000, .target31 = 2000000000, .week = 1}, 32767, 3},
        {"a loss rate beyond reason gives no negative points",
         {.area = 1000, .lossRate = 3.0e38f, .week = 44}, 0, 0},
    };
    for (const auto& c : cases) {
        auto g = Scored(c.t);
        EXPECT_EQ(g->VictoryPoints, c.points) << c.what;
        EXPECT_EQ(g->VictoryLevel, c.level) << c.what;
    }
}

TEST(VictoryStatus, LevelBoundariesBelongToTheLowerLevel)
{
    // Week 3: two weeks played, so the points per week are half the points.
    struct Case { int points; int level; } cases[] = {
        {0, 0},  {44, 0}, {45, 1}, {52, 1}, {53, 2}, {60, 2}, {61, 3}, {64, 3},
        {65, 4}, {72, 4}, {73, 5}, {80, 5}, {81, 6}, {16000, 6},
    };
    for (auto c : cases) {
        // Ten acres per point at the neutral loss rate give exactly the wanted points. For
        // example, 530 acres give 53 points, which is 26.5 a week and the first value of level 2;
        // 52 points are 26 a week and stay at level 1.
        auto g = Scored({.area = c.points * 10, .week = 3});
        ASSERT_EQ(g->VictoryPoints, c.points);
        EXPECT_EQ(g->VictoryLevel, c.level) << c.points / 2.0 << " points a week";
    }
    // Above 8000 points a week the level stays what it was.
    auto g = Scored({.area = 80010, .week = 2}, 4);
    // Week 2 is one week played, so 8001 points are 8001 a week and the 4 passed in survives. By
    // contrast, 16000 in week 3 is exactly 8000 a week and still reached level 6.
    EXPECT_EQ(g->VictoryPoints, 8001);
    EXPECT_EQ(g->VictoryLevel, 4);
}

TEST(VictoryStatus, FirstWeekIsAlwaysADraw)
{
    // Week 0 and a negative week take the same path as week 1, so 100000 acres still give level 3.
    for (int16_t week : {int16_t{1}, int16_t{0}, int16_t{-5}}) {
        auto g = Scored({.area = 100000, .week = week});
        EXPECT_EQ(g->VictoryLevel, 3) << week;
    }
}

TEST(VictoryStatus, NonAreaPointsAndTheFourWeekCycle)
{
    auto g = Scored({.area = 1005, .lossRate = 3.0f, .week = 5});
    // The expected value is 8: the 108 total less the 100 that the area acres are worth.
    EXPECT_EQ(Non_Area_Victory_Points(*g), 108.0 - 100.0);

    for (int16_t week = -1; week <= 46; ++week) {
        g->Week = week;
        // Week two of four falls on 2, 6, ... 42 and week four of four on 4, 8, ... 44. Running
        // from -1 to 46 also checks weeks outside that span, where neither holds.
        bool two = week >= 2 && week <= 42 && (week - 2) % 4 == 0;
        bool four = week >= 4 && week <= 44 && week % 4 == 0;
        EXPECT_EQ(Is_Week_Two_Of_Four(*g), two) << week;
        EXPECT_EQ(Is_Week_Four_Of_Four(*g), four) << week;
    }
}
