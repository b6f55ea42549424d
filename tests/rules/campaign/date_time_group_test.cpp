// The date-time group of the computer's local time.
#include "rules/campaign/date_time_group.h"

#include <gtest/gtest.h>

#include <memory>

#include "ports/game.h"
#include "tests/fakes/recording_services.h"

namespace kav {
namespace {

TEST(DateTimeGroup, TwoDigitsEachThenTheMonth)
{
    // Each case pairs a local time with its expected group: day, hour and minute as two digits
    // each, then the month's three-letter name, so 1 January at 00:00 gives "010000 Jan".
    struct Case { int month, day, hour, minute; const char* group; } cases[] = {
        {3, 5, 9, 7, "050907 Mar"},
        {12, 31, 23, 59, "312359 Dec"},
        {1, 1, 0, 0, "010000 Jan"},
    };
    fakes::FakeServices fakes;
    auto g = std::make_unique<Game>();
    g->services = fakes.AsServices();
    for (auto c : cases) {
        // The year is fixed because no expected group shows it.
        fakes.platform.localTime = {.year = 2026, .month = c.month, .day = c.day, .hour = c.hour, .minute = c.minute};
        EXPECT_EQ(Date_Time_Group(*g), c.group);
    }
}

}  // namespace
}  // namespace kav
