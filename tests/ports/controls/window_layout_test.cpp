// The overview map's half scale and the placing of boxes on the main window.
#include "ports/controls/window_layout.h"

#include <gtest/gtest.h>

#include "ports/numbers/numeric.h"

namespace kav {
namespace {

TEST(HalfScale, IsTheFloorOfHalfTheValue)
{
    struct Case { float value; int16_t expected; };
    const Case cases[] = {
        {0.0f, 0},   {1.0f, 0},    {2.0f, 1},     {3.0f, 1},     {615.9f, 307},
        {-1.0f, -1}, {-3.0f, -2},  {-4.0f, -2},   {-0.5f, -1},   {65535.0f, 32767},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Half_Scale(c.value), c.expected) << "value " << c.value;
}

TEST(HalfScale, AValueBeyondTheOverviewRangeIsAnOverflow)
{
    EXPECT_THROW(Half_Scale(65536.0f), NumericOverflow);
}

TEST(DialogLeft, CentresOrPinsToTheRightOrGivesNothing)
{
    struct Case { int mode; int width; std::optional<int> expected; };
    const Case cases[] = {
        {1, 5550, 4905},            // the new-ace notice, centred: 7680 - 2775
        {1, 15360, 0},              // as wide as the window
        {1, 5551, 4904},            // 4904.5 rounds to the even neighbour
        {1, 5553, 4904},            // 4903.5 rounds to the even neighbour
        {2, 5550, 15360 - 3700},    // width not read
        {0, 5550, std::nullopt},
        {3, 5550, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Dialog_Left(c.mode, c.width), c.expected) << "mode " << c.mode << " width " << c.width;
}

TEST(DialogTop, EachModeHasItsPlace)
{
    struct Case { int mode; int height; std::optional<int> expected; };
    const Case cases[] = {
        {0, 930, 5295},                    // 5760 - 465, centred
        {0, 11520, 0},
        {1, 930, 2350},
        {2, 930, 11520 - 465 - 2000},
        {3, 930, 11520 - 465 - 2500},
        {4, 930, 600},
        {5, 930, std::nullopt},
        {-1, 930, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Dialog_Top(c.mode, c.height), c.expected) << "mode " << c.mode << " height " << c.height;
}

}  // namespace
}  // namespace kav
