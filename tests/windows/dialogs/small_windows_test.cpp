// When the raid planner brings up the planning assistant.
#include <gtest/gtest.h>

#include <memory>

#include "ports/game.h"
#include "windows/dialogs/small_windows.h"

namespace kav {
namespace {

// Both sides of each boundary are covered: difficulties 0, 3 and 4 around the wanted 1 and 2, and
// weeks 2 and 44 after week 1. A check that looked at only one of the two conditions would fail
// some row.
TEST(PlanningAssistant, ComesInTheFirstWeekOfAVeryEasyOrEasyCampaignOnly)
{
    struct Case {
        int week, difficulty;
        bool wanted;
    };
    auto g = std::make_unique<Game>();
    for (const Case& c : {Case{1, 1, true}, Case{1, 2, true}, Case{1, 0, false}, Case{1, 3, false},
                          Case{1, 4, false}, Case{2, 1, false}, Case{2, 2, false}, Case{44, 1, false}}) {
        // Week and BritishDifficulty are int16_t, so the int case values are narrowed with a cast.
        // Every value in the table fits.
        g->Week = static_cast<int16_t>(c.week);
        g->BritishDifficulty = static_cast<int16_t>(c.difficulty);
        EXPECT_EQ(PlanningAssistantWanted(*g), c.wanted) << "week " << c.week << ", difficulty " << c.difficulty;
    }
}

}  // namespace
}  // namespace kav
