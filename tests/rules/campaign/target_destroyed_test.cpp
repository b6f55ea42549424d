// The percentage of a target destroyed: whole steps of the size ratio, capped at 100, 0 for a
// target without a size, negative for one that has grown.
#include <gtest/gtest.h>

#include <memory>

#include "ports/game.h"
#include "ports/records/target.h"
#include "rules/campaign/target_destroyed.h"

using namespace kav;

TEST(TargetPercentDestroyed, FromTheSizeAtTheStart)
{
    struct Case { int16_t initial, current; double percent; } cases[] = {
        {250, 100, 60.0},
        {250, 0, 100.0},
        {250, 250, 0.0},
        {3, 2, 34.0},      // 66.67 percent standing counts as 66: the ruins are rounded up
        {3, 1, 67.0},
        {250, -50, 100.0}, // more than all of it destroyed is still all of it
        {100, 150, -50.0}, // a target larger than at the start
        {0, 100, 0.0},
        {-5, 100, 0.0},
    };
    auto g = std::make_unique<Game>();
    for (auto c : cases) {
        g->Targets[7].InitialSize = c.initial;
        g->Targets[7].CurrentSize = c.current;
        EXPECT_EQ(Target_Percent_Destroyed(*g, 7), c.percent) << c.current << " of " << c.initial;
    }
}
