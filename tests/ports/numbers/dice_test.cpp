// The one random source: scripted values give exact rolls, each left in DieRoll.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ports/numbers/dice.h"
#include "ports/numbers/random_sources.h"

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

// A turn's course takes the game's draws, and its course for show the draws for show, which
// are not left in DieRoll; leaving the course gives the game back the program's own source where
// it stood.
TEST(Dice, ACourseTakesTheGamesDrawsAndTheShowHasItsOwn)
{
    Dice dice;
    dice.Script({0.05, 0.15, 0.35});
    EXPECT_EQ(dice.RollForShow(10), 1) << "with no course the show draws where the game does";
    EXPECT_EQ(dice.Roll(10), 2);

    dice.FollowCourse(std::make_unique<ScriptedSource>(std::vector<double>{0.95, 0.85}),
                      std::make_unique<ScriptedSource>(std::vector<double>{0.25}));
    EXPECT_EQ(dice.Roll(10), 10);
    EXPECT_EQ(dice.RollForShow(10), 3);
    EXPECT_EQ(dice.DieRoll, 10) << "a show draw leaves the game's last die";
    EXPECT_EQ(dice.Roll(10), 9);
    EXPECT_THROW(dice.Roll(10), DiceExhausted) << "the course alone serves the game";
    EXPECT_THROW(dice.RollForShow(10), DiceExhausted) << "and its course for show the show";

    // A second course replaces the first; leaving it brings back the program's own source.
    dice.FollowCourse(std::make_unique<ScriptedSource>(std::vector<double>{0.55}),
                      std::make_unique<ScriptedSource>(std::vector<double>{}));
    EXPECT_EQ(dice.Roll(10), 6);
    dice.LeaveCourse();
    EXPECT_EQ(dice.Roll(10), 4);
    dice.LeaveCourse();
    EXPECT_THROW(dice.RollForShow(10), DiceExhausted) << "the show draws where the game does again";
}
