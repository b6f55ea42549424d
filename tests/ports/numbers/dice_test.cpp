// The one random source: scripted values give exact rolls, each left in DieRoll.
#include <gtest/gtest.h>

#include "ports/numbers/dice.h"

using namespace kav;

TEST(Dice, ScriptedValuesGiveExactRollsLeftInDieRoll)
{
    Dice dice;
    dice.Script({0.0, 0.999999, 0.5, 0.1666, 0.1667, 0.99});
    struct Case { int n; int roll; } cases[] = {{6, 1}, {6, 6}, {10, 6}, {6, 1}, {6, 2}, {1000, 991}};
    for (auto c : cases) {
        EXPECT_EQ(dice.Roll(c.n), c.roll);
        EXPECT_EQ(dice.DieRoll, c.roll);
    }
    EXPECT_THROW(dice.Roll(6), DiceExhausted);
}

TEST(Dice, TheSameSeedGivesTheSameSequence)
{
    Dice a, b;
    a.Seed(42);
    b.Seed(42);
    for (int i = 0; i < 100; ++i) {
        double r = a.Rnd();
        EXPECT_EQ(r, b.Rnd());
        EXPECT_GE(r, 0.0);
        EXPECT_LT(r, 1.0);
    }
}
