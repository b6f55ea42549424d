// Placing airfields and cities in the map areas: only those two kinds get an area, a target in
// no area keeps the one it had, and every call places the targets where they stand now.
#include "opponent/map_areas.h"

#include <gtest/gtest.h>

#include <memory>

#include "ports/game.h"
#include "ports/records/target.h"

namespace kav {
namespace {

void PutTarget(Game& g, int t, int16_t kind, float x, float y, int16_t area)
{
    g.Targets[t].Kind = kind;
    g.Targets[t].X = x;
    g.Targets[t].Y = y;
    g.Targets[t].MapArea = area;
}

TEST(InitMapAreas, GivesAirfieldsAndCitiesTheFirstAreaThatHoldsThem)
{
    auto g = std::make_unique<Game>();
    const struct {
        int16_t kind;
        float x, y;
        int16_t before, after;
    } cases[] = {
        {KindCode::City, 100, 100, 0, 1},
        {KindCode::City, 1800, 100, 0, 2},
        {KindCode::City, 1870, 100, 5, 5},         // the strip at the right edge: no area
        {KindCode::Airfield, 1500, 1200, 0, 6},
        {KindCode::City, 200, 495, 3, 3},          // a sliver, inside both no-pursuit zones
        {KindCode::City, 691.5f, 100, 0, 2},       // rounded to 692: area 2's border
        {KindCode::Airfield, 1186, 815, 0, 6},     // on the border of areas 3 and 6
        {KindCode::FlakSite, 100, 100, 4, 4},      // other kinds are never placed
        {KindCode::RadarSite, 1500, 1200, 0, 0},
        {KindCode::None, 100, 100, 7, 7},
    };
    int t = 0;
    for (const auto& c : cases) PutTarget(*g, ++t, c.kind, c.x, c.y, c.before);
    g->TargetIndex = 5;

    Init_Map_Areas(*g);

    t = 0;
    for (const auto& c : cases) EXPECT_EQ(g->Targets[++t].MapArea, c.after) << "target " << t;
    EXPECT_EQ(g->TargetIndex, 101);
}

TEST(InitMapAreas, EveryCallPlacesTheTargetsWhereTheyStandNow)
{
    auto g = std::make_unique<Game>();
    PutTarget(*g, 100, KindCode::City, 100, 100, 0);
    Init_Map_Areas(*g);
    EXPECT_EQ(g->Targets[100].MapArea, 1);
    g->Targets[100].X = 1200;
    g->Targets[100].Y = 1300;
    Init_Map_Areas(*g);
    EXPECT_EQ(g->Targets[100].MapArea, 7);
    // Moved off every area (and off any map): it keeps the last area found.
    g->Targets[100].X = 1e30f;
    Init_Map_Areas(*g);
    EXPECT_EQ(g->Targets[100].MapArea, 7);
}

}  // namespace
}  // namespace kav
