// The technology balances and the research roll: the totals of points, progress and the
// opponent's lead per area, the die of each area, and that the roll changes nothing but DieRoll.
#include "rules/campaign/research.h"

#include <gtest/gtest.h>

#include <memory>

#include "ports/game.h"

namespace kav {
namespace {

// The three technology balances the roll reads; a positive value is a German lead, since the
// balances are German level minus British level.
struct Balances {
    int16_t ground = 0, airborne = 0, doctrine = 0;
};

// One area's roll. The test expects the face equal to `total` to succeed and the next face up to
// fail, so `total` is the exact success threshold and not merely some successful face.
struct RollCase {
    const char* what;
    int16_t area, points, progress;
    Balances balances;
    int sides;  // the die the area rolls
    int total;  // the highest die that succeeds
};

// Rolls the case with the die showing `die`; DieRoll must show it too.
bool Roll(Game& g, const RollCase& c, int die)
{
    g.GroundRadarBalance = c.balances.ground;
    g.AirborneRadarBalance = c.balances.airborne;
    g.DoctrineBalance = c.balances.doctrine;
    // Scripts the middle of the face's share of the die, e.g. face 5 on a d8 gives 4.5 / 8 =
    // 0.5625. The check that follows confirms the face really came out, so a change in how the
    // dice map fractions to faces is reported as the wrong die and not as a wrong total.
    g.dice.Script({(die - 0.5) / c.sides});
    bool success = RD_Success_Roll(g, c.points, c.area, c.progress);
    EXPECT_EQ(g.dice.DieRoll, die) << c.what << ": the wrong die";
    return success;
}

TEST(Research, SuccessTotalsByArea)
{
    // Areas 1 to 3 are the British counterparts of German areas 5 to 7. Areas 4 and 8 roll a d12,
    // and every other area rolls a d8.
    const RollCase cases[] = {
        {"ground radar CM: 2 points, progress 1, German lead 2", 1, 2, 1, {2, 0, 0}, 8, 5},
        {"airborne radar CM gains from the German airborne lead", 2, 1, 0, {0, 3, 0}, 8, 4},
        {"British doctrine gains from the German doctrine lead", 3, 1, 2, {0, 0, 1}, 8, 4},
        {"a British lead does not help the British", 1, 1, 0, {-3, 0, 0}, 8, 1},
        {"the other pairs' leads do not count", 2, 1, 0, {4, 0, -4}, 8, 1},
        {"ground radar: 1 point, British lead 3", 5, 1, 0, {-3, 0, 0}, 8, 4},
        {"ground radar: a German lead does not help", 5, 1, 0, {3, 0, 0}, 8, 1},
        {"airborne radar gains from the British airborne lead", 6, 2, 1, {0, -2, 0}, 8, 5},
        {"German doctrine gains from the British doctrine lead", 7, 1, 3, {0, 0, -1}, 8, 5},
        {"progress in full on the d8", 6, 1, 5, {}, 8, 6},
        {"points beyond 2 give no bonus but still roll", 1, 3, 2, {}, 8, 2},
        {"He 219: 2 points, progress 6", 8, 2, 6, {}, 12, 4},
        {"He 219: 2 points, progress 2", 8, 2, 2, {}, 12, 2},
        {"He 219: progress 3 and 4 add 1", 8, 1, 4, {}, 12, 2},
        {"He 219: progress 5 adds 2", 8, 1, 5, {}, 12, 3},
        {"He 219: progress 7 or more adds 3", 8, 1, 40, {}, 12, 4},
        {"He 219: a negative progress adds 3", 8, 1, -1, {}, 12, 4},
        {"bombing accuracy ignores every balance", 4, 1, 0, {5, 5, 5}, 12, 1},
        {"bombing accuracy ignores a British lead too", 4, 2, 3, {-5, -5, -5}, 12, 3},
    };
    // A fresh Game per case keeps anything other than the three balances, which Roll sets each
    // time, from carrying over between cases.
    for (const auto& c : cases) {
        auto g = std::make_unique<Game>();
        EXPECT_TRUE(Roll(*g, c, c.total)) << c.what;
        // When the threshold equals the number of sides, every face succeeds and there is no
        // failing face to try.
        if (c.total < c.sides) {
            EXPECT_FALSE(Roll(*g, c, c.total + 1)) << c.what;
        }
    }
}

TEST(Research, TheRollChangesNothingButTheDie)
{
    auto g = std::make_unique<Game>();
    g->GermanGroundRadar = 4;
    g->ResearchProgress[5] = 3;
    g->GermanCP = 6;
    g->GroundRadarBalance = -2;
    // The snapshot is taken before the dice are scripted. SameState must still hold after a real
    // roll that set DieRoll to 1.
    GameState before = *g;
    // A fraction of 0.0 gives face 1, the lowest face, so any positive total succeeds.
    g->dice.Script({0.0});
    EXPECT_TRUE(RD_Success_Roll(*g, 1, 5, g->ResearchProgress[5]));
    EXPECT_EQ(g->dice.DieRoll, 1);
    EXPECT_TRUE(SameState(*g, before));
}

TEST(Research, NoPointsOrNoSuchAreaFailWithoutARoll)
{
    // Zero points in the valid areas 1 and 8, and then 2 or 1 points in the areas 0, 9 and -1,
    // which lie outside 1 to 8.
    struct Case { int16_t points, area; } cases[] = {{0, 1}, {0, 8}, {2, 0}, {2, 9}, {1, -1}};
    for (auto c : cases) {
        auto g = std::make_unique<Game>();
        // 42 is not a face of a d8 or a d12, so finding it unchanged afterwards proves that no die
        // was rolled.
        g->dice.DieRoll = 42;
        g->dice.Script({});  // any roll would run the script dry
        EXPECT_FALSE(RD_Success_Roll(*g, c.points, c.area, 7)) << c.points << " points, area " << c.area;
        EXPECT_EQ(g->dice.DieRoll, 42);
    }
}

TEST(Research, BalancesAreGermanMinusBritish)
{
    auto g = std::make_unique<Game>();
    g->GermanGroundRadar = 1;
    g->BritishGroundRadarCM = 3;
    g->GermanAirborneRadar = 2;
    g->BritishAirborneRadarCM = 2;
    g->GermanDoctrine = 2;
    g->BritishDoctrine = 1;
    // 1 − 3 = −2, 2 − 2 = 0 and 2 − 1 = 1, giving a sum of −1.
    Update_Tech_Balance(*g);
    EXPECT_EQ(g->GroundRadarBalance, -2);
    EXPECT_EQ(g->AirborneRadarBalance, 0);
    EXPECT_EQ(g->DoctrineBalance, 1);
    EXPECT_EQ(g->TechBalanceSum, -1);

    // Calling it again recomputes every balance from the levels, so the doctrine balance becomes 3
    // − 1 = 2 and not 1 + 2.
    g->GermanDoctrine = 3;
    Update_Tech_Balance(*g);
    EXPECT_EQ(g->DoctrineBalance, 2);
    EXPECT_EQ(g->TechBalanceSum, 0);

    // Levels only a damaged file could hold stay within the fields.
    g->GermanGroundRadar = 32767;
    // 32767 − (−32768) = 65535 does not fit in int16_t, and the result saturates at 32767. The sum
    // 32767 + 32767 + 2 also saturates.
    g->BritishGroundRadarCM = -32768;
    g->GermanAirborneRadar = 32767;
    Update_Tech_Balance(*g);
    EXPECT_EQ(g->GroundRadarBalance, 32767);
    EXPECT_EQ(g->TechBalanceSum, 32767);
}

}  // namespace
}  // namespace kav
