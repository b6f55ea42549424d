// The theatre projection: where the world's places fall on the large map. The map's fixed pixel
// facts (the RAF base point, the computer opponent's map areas and no-pursuit zones) must come out
// on the right geography, and distances must read true at 60 pixels to 25 miles.
#include "rules/map/projection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "opponent/map_regions.h"

namespace kav {
namespace {

int AreaOf(MapPoint p) { return FirstMapAreaAtPosition(p.x, p.y); }
bool InRegion(int region, MapPoint p) { return InMapRegion(region, *WholePixel(p.x, p.y)); }

TEST(Projection, TheRafBasePointIsTheWash)
{
    const MapPoint base = Project(RafBaseGeo);
    EXPECT_NEAR(base.x, 208, 1e-9);
    EXPECT_NEAR(base.y, 556, 1e-9);
    // The Wash lies between Lincolnshire and Norfolk: King's Lynn is a few miles south-east.
    const MapPoint kingsLynn = Project({0.40, 52.75});
    EXPECT_LT(std::hypot(kingsLynn.x - 208, kingsLynn.y - 556), 40);
}

// Great-circle distance in statute miles.
double Miles(GeoPoint a, GeoPoint b)
{
    const double d = 3.14159265358979323846 / 180;
    const double h = std::pow(std::sin((b.lat - a.lat) * d / 2), 2) +
                     std::cos(a.lat * d) * std::cos(b.lat * d) * std::pow(std::sin((b.lon - a.lon) * d / 2), 2);
    return 2 * 3958.8 * std::asin(std::sqrt(h));
}

TEST(Projection, SixtyPixelsAreTwentyFiveMilesAcrossTheTheatre)
{
    const struct {
        GeoPoint a, b;
    } pairs[] = {
        {{0.25, 52.95}, {13.40, 52.52}},  // the Wash to Berlin
        {{0.25, 52.95}, {11.58, 48.14}},  // to Munich
        {{6.96, 50.94}, {9.99, 53.55}},   // Cologne to Hamburg
        {{2.35, 48.86}, {14.55, 53.43}},  // Paris to Stettin
        {{-1.08, 53.96}, {-0.13, 51.50}}, // York to London
    };
    for (const auto& p : pairs) {
        const MapPoint a = Project(p.a), b = Project(p.b);
        const double pixels = std::hypot(b.x - a.x, b.y - a.y);
        const double miles = Miles(p.a, p.b);
        EXPECT_NEAR(pixels / MapPixelsPerMile, miles, miles * 0.015);
    }
}

TEST(Projection, PlacesFallInTheComputerOpponentsAreas)
{
    const struct {
        const char* place;
        GeoPoint where;
        int area;
    } cases[] = {
        {"York", {-1.08, 53.96}, 1},       {"Newcastle", {-1.61, 54.97}, 1},
        {"Berlin", {13.40, 52.52}, 2},     {"Hamburg", {9.99, 53.55}, 2},
        {"Kiel", {10.13, 54.32}, 2},       {"Bremen", {8.80, 53.08}, 3},
        {"Hannover", {9.73, 52.37}, 3},    {"Essen", {7.01, 51.46}, 4},
        {"Cologne", {6.96, 50.94}, 4},     {"Rotterdam", {4.48, 51.92}, 4},
        {"London", {-0.13, 51.50}, 5},     {"Paris", {2.35, 48.86}, 5},
        {"Leipzig", {12.37, 51.34}, 6},    {"Dresden", {13.74, 51.05}, 6},
        {"Frankfurt", {8.68, 50.11}, 7},   {"Munich", {11.58, 48.14}, 7},
        {"Nuremberg", {11.08, 49.45}, 7},
    };
    for (const auto& c : cases) EXPECT_EQ(AreaOf(Project(c.where)), c.area) << c.place;
}

TEST(Projection, TheNoPursuitZonesCoverEnglandAndItsWaters)
{
    // Zone 9: England's east coast and the bases behind it; zone 8 reaches half across the
    // North Sea but stops short of the Dutch coast.
    for (GeoPoint g : {GeoPoint{0.25, 52.95}, GeoPoint{1.30, 52.93}, GeoPoint{1.75, 52.48}, GeoPoint{-0.08, 54.12},
                       GeoPoint{-0.13, 51.50}, GeoPoint{1.29, 51.94}})
        EXPECT_TRUE(InRegion(9, Project(g))) << g.lon << " " << g.lat;
    EXPECT_TRUE(InRegion(8, Project({2.5, 53.5})));
    for (GeoPoint g : {GeoPoint{4.76, 52.96}, GeoPoint{4.58, 52.46}, GeoPoint{4.12, 51.98}, GeoPoint{3.57, 51.44}})
        EXPECT_FALSE(InRegion(8, Project(g))) << g.lon << " " << g.lat;
}

TEST(Projection, TheLargeMapReachesFromTheEnglishMidlandsToBerlinAndTheAlps)
{
    // The corners' places: 2 degrees west and 56 north lies inside the top left corner, 14 east
    // and 47 north inside the bottom right one.
    const MapPoint northWest = Project({-2.0, 56.0}), southEast = Project({14.0, 47.0});
    EXPECT_GT(northWest.x, 0);
    EXPECT_GT(northWest.y, 0);
    EXPECT_LT(southEast.x, LargeMapWidth);
    EXPECT_LT(southEast.y, LargeMapHeight);
    const MapPoint stettin = Project({14.55, 53.43});
    EXPECT_LT(stettin.x, LargeMapWidth);
}

}  // namespace
}  // namespace kav
