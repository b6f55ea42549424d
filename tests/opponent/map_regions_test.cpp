// The computer opponent's map regions: each holds its own ground, no point of the map lies in two
// areas, a shared border belongs to one side only, and positions are taken to whole pixels.
#include "opponent/map_regions.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace kav {
namespace {

TEST(MapRegions, PointsWellInsideARegionLieInIt)
{
    const struct {
        PixelPoint p;
        int region;
    } cases[] = {
        {{100, 100}, 1}, {{400, 300}, 1}, {{1800, 100}, 2}, {{1200, 300}, 2}, {{900, 560}, 3},
        {{600, 750}, 4}, {{208, 556}, 4}, {{300, 1200}, 5}, {{1500, 1200}, 6}, {{1600, 1000}, 6},
        {{1200, 1300}, 7}, {{600, 300}, 8}, {{100, 500}, 9},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(InMapRegion(c.region, c.p)) << c.p.x << "," << c.p.y;
        if (c.region <= LastMapArea) {
            EXPECT_EQ(FirstMapAreaAt(c.p), c.region) << c.p.x << "," << c.p.y;
        }
    }
    // The no-pursuit zones overlap the areas but are no areas themselves.
    EXPECT_TRUE(InMapRegion(8, {400, 300}));
    EXPECT_TRUE(InMapRegion(9, {100, 500}));
    EXPECT_FALSE(InMapRegion(9, {600, 300}));
}

TEST(MapRegions, PointsOnABorderFallToTheRegionRightOrBelowIt)
{
    const struct {
        PixelPoint p;
        int area;  // 0: in no area
    } cases[] = {
        {{0, 100}, 1},      // the map's left edge: a left edge, in
        {{100, 0}, 1},      // the top edge: in
        {{692, 100}, 2},    // the border of areas 1 and 2: area 2's left edge
        {{692, 192}, 2},    // the corner of areas 1, 2 and 3
        {{1500, 730}, 6},   // the level border of areas 2 and 6: area 6's top edge
        {{1186, 815}, 6},   // on the slanting border of areas 3 and 6
        {{1044, 900}, 6},   // the corner of areas 3, 4, 6 and 7
        {{1862, 100}, 0},   // area 2's right edge is out, and the strip beyond lies in no area
        {{1870, 100}, 0},
        {{1882, 1000}, 0},  // area 6's right edge
        {{500, 1586}, 0},   // the bottom edge of areas 5 and 7
        {{200, 495}, 0},    // the sliver between area 1's straight border and area 4's bent one
    };
    for (const auto& c : cases) EXPECT_EQ(FirstMapAreaAt(c.p), c.area) << c.p.x << "," << c.p.y;
}

// Every whole-number point of the map lies in at most one area. The points in none lie in the
// strip right of the northern areas, on the right or bottom edge of the areas, or in the slivers
// along area 1's straight border with areas 3, 4 and 5.
TEST(MapRegions, NoPointOfTheMapLiesInTwoAreas)
{
    // Distance from area 1's southern border, from (692, 192) to (0, 616).
    const double length = std::hypot(692.0, 424.0);
    const auto fromBorder = [&](int x, int y) { return std::fabs(424.0 * x + 692.0 * y - 692.0 * 616.0) / length; };
    int outside = 0;
    for (int x = 0; x <= 1882; ++x) {
        for (int y = 0; y <= 1588; ++y) {
            int holders = 0;
            for (int area = FirstMapArea; area <= LastMapArea; ++area) holders += InMapRegion(area, {x, y}) ? 1 : 0;
            ASSERT_LE(holders, 1) << x << "," << y;
            if (holders == 1) continue;
            ++outside;
            const bool strip = x >= 1862 && y < 730;
            const bool edge = x == 1882 || y >= 1586;
            const bool sliver = x < 692 && fromBorder(x, y) < 4;
            ASSERT_TRUE(strip || edge || sliver) << x << "," << y;
        }
    }
    EXPECT_GT(outside, 0);
}

TEST(MapRegions, EveryCornerOfTheAreasBelongsToOneAreaAtMost)
{
    for (int area = FirstMapArea; area <= LastMapArea; ++area) {
        for (const PixelPoint& corner : MapRegionOutline(area)) {
            int holders = 0;
            for (int other = FirstMapArea; other <= LastMapArea; ++other) holders += InMapRegion(other, corner) ? 1 : 0;
            EXPECT_LE(holders, 1) << corner.x << "," << corner.y;
        }
    }
}

TEST(MapRegions, OnlyNumbersOneToNineAreRegions)
{
    for (int region : {0, -1, 10, 100}) {
        EXPECT_TRUE(MapRegionOutline(region).empty()) << region;
        EXPECT_FALSE(InMapRegion(region, {100, 100})) << region;
    }
    for (int region = FirstMapArea; region <= LastMapRegion; ++region) {
        EXPECT_GE(MapRegionOutline(region).size(), 4u);
        // Any whole-number point the engine may pass is answered, far off the map too.
        for (PixelPoint far : {PixelPoint{INT_MIN, INT_MIN}, PixelPoint{INT_MAX, 100}, PixelPoint{100, INT_MAX}})
            EXPECT_FALSE(InMapRegion(region, far));
    }
}

TEST(MapRegions, PositionsAreTakenToWholePixelsHalvesToEven)
{
    EXPECT_EQ(WholePixel(100.5, 99.5), (PixelPoint{100, 100}));
    EXPECT_EQ(WholePixel(101.5, -0.5), (PixelPoint{102, 0}));
    EXPECT_EQ(WholePixel(691.4, 100), (PixelPoint{691, 100}));
    // Across the border of areas 1 and 2 at x 692.
    EXPECT_EQ(FirstMapAreaAtPosition(691.49, 100), 1);
    EXPECT_EQ(FirstMapAreaAtPosition(691.5, 100), 2);
    EXPECT_EQ(FirstMapAreaAtPosition(692.5, 100), 2);
    // A position beyond any map is in no area rather than an overflow.
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 3e9}) {
        EXPECT_FALSE(WholePixel(bad, 100).has_value());
        EXPECT_EQ(FirstMapAreaAtPosition(100, bad), 0);
    }
}

}  // namespace
}  // namespace kav
