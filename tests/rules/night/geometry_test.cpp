// Distances, bearings and the step per pulse that movement and timing are built on.
#include <gtest/gtest.h>

#include "rules/night/geometry.h"

using namespace kav;

// The 3-4-5 triangle measures 5 in either direction, a point to itself is 0, and (100,300) to
// (150,275) is the root of 2500 + 625, about 55.9017.
TEST(Get_Distance, IsTheStraightLineBetweenTwoPoints)
{
    EXPECT_DOUBLE_EQ(Get_Distance(0, 0, 3, 4), 5.0);
    EXPECT_DOUBLE_EQ(Get_Distance(3, 4, 0, 0), 5.0);
    EXPECT_DOUBLE_EQ(Get_Distance(100, 300, 100, 300), 0.0);
    EXPECT_NEAR(Get_Distance(100, 300, 150, 275), 55.9017, 1e-4);
    EXPECT_NEAR(Get_Distance(0.5f, 0, 11.0f, 0), 10.5, 1e-9);
}

// Bearings are whole degrees from (100,100); y grows down the map, so (100,50) reads 0 and
// (100,150) reads 180, and the coincident point also reads 180.
TEST(Get_Bearing, ReadsClockwiseFromUpTheMap)
{
    struct Case { float x2, y2, bearing; } cases[] = {
        {100, 50, 0},    {150, 50, 45},  {150, 100, 91}, {150, 150, 134},
        {100, 150, 180}, {50, 100, 268}, {50, 50, 314},  {100, 100, 180},
    };
    for (auto c : cases)
        EXPECT_EQ(Get_Bearing(100, 100, c.x2, c.y2), c.bearing) << c.x2 << "," << c.y2;
}

// The step is speed times 0.4: 170 gives 68, 250 gives 100, 270 gives 108.
TEST(FormationStep, CoversSpeedOverSixMilesAtSixtyUnitsPerTwentyFive)
{
    EXPECT_EQ(FormationStep(170), 68.0f);
    EXPECT_EQ(FormationStep(270), 108.0f);
    EXPECT_EQ(FormationStep(250), 100.0f);
}
