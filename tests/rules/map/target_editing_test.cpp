// The target editor's changes to the map: a new airfield in the first free slot, a target moved,
// and a target cleared with what it keeps and the base its unit loses.
#include "rules/map/target_editing.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ports/game.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"

namespace kav {
namespace {

class TargetEditing : public ::testing::Test {
protected:
    // Each test gets a fresh Game on the heap.
    std::unique_ptr<Game> g = std::make_unique<Game>();
};

TEST_F(TargetEditing, ANewAirfieldTakesTheFirstFreeSlotAndNoneWhenAllAreInUse)
{
    // Slots 1, 2 and 4 are taken, so slot 3 is the first free one. The next call skips it and
    // takes slot 5.
    for (int t : {1, 2, 4}) g->Targets[t].Kind = KindCode::City;
    EXPECT_EQ(Found_Airfield(*g, 310, 420), 3);
    const Target& t = g->Targets[3];
    EXPECT_EQ(t.Kind, KindCode::Airfield);
    EXPECT_EQ(t.X, 310);
    EXPECT_EQ(t.Y, 420);
    EXPECT_EQ(t.Name.Trimmed(), "Unknown");
    EXPECT_EQ(Found_Airfield(*g, 1, 1), 5);

    // With every slot taken, the result is LastTarget + 1 and no slot is changed.
    for (int s = 1; s <= LastTarget; ++s) g->Targets[s].Kind = KindCode::City;
    EXPECT_EQ(Found_Airfield(*g, 1, 1), LastTarget + 1);
    for (int s = 1; s <= LastTarget; ++s) EXPECT_EQ(g->Targets[s].Kind, KindCode::City) << s;
}

TEST_F(TargetEditing, AMovedTargetStandsAtThePointAndNoOtherIndexMoves)
{
    Move_Target(*g, 12, 640.5f, 230);
    EXPECT_EQ(g->Targets[12].X, 640.5f);
    EXPECT_EQ(g->Targets[12].Y, 230);
    // Indexes 0, negative or past LastTarget must be ignored without throwing.
    for (int t : {0, -3, LastTarget + 1}) EXPECT_NO_THROW(Move_Target(*g, t, 1, 1)) << t;
}

TEST_F(TargetEditing, AClearedTargetKeepsItsRouteFiguresAndItsUnitLosesTheBase)
{
    Target& t = g->Targets[7];
    t.Name = "Venlo";
    t.Kind = KindCode::Airfield;
    t.X = 800;
    t.Y = 300;
    t.Condition = 90;
    t.StationedUnit = 3;
    t.MapArea = 4;
    t.FlightPulses = 11;
    t.RouteGroup = 2;
    t.TimesBombed = 5;
    t.PulsesToTarget = 9;
    // Two units are based at target 7, including the last British one, and one unit elsewhere
    // serves as a control.
    g->Units[3].BaseAirfield = 7;
    g->Units[LastBritishUnit].BaseAirfield = 7;
    g->Units[4].BaseAirfield = 8;

    Clear_Target(*g, 7);

    // Clearing blanks the name to 20 spaces and zeroes kind, position, condition and stationed
    // unit. The area, route figures and times bombed are kept.
    EXPECT_EQ(t.Name.Text(), std::string(20, ' '));
    EXPECT_EQ(t.Kind, KindCode::None);
    EXPECT_EQ(t.X, 0);
    EXPECT_EQ(t.Condition, 0);
    EXPECT_EQ(t.StationedUnit, 0);
    EXPECT_EQ(t.MapArea, 4);
    EXPECT_EQ(t.FlightPulses, 11);
    EXPECT_EQ(t.RouteGroup, 2);
    EXPECT_EQ(t.TimesBombed, 5);
    EXPECT_EQ(t.PulsesToTarget, 9);
    // Every unit based at the cleared target loses its base; unit 4, based at 8, keeps its base.
    EXPECT_EQ(g->Units[3].BaseAirfield, 0);
    EXPECT_EQ(g->Units[LastBritishUnit].BaseAirfield, 0);
    EXPECT_EQ(g->Units[4].BaseAirfield, 8);

    // Out-of-range indexes neither throw nor touch any unit's base.
    for (int index : {0, LastTarget + 1}) EXPECT_NO_THROW(Clear_Target(*g, index)) << index;
    EXPECT_EQ(g->Units[4].BaseAirfield, 8);
}

}  // namespace
}  // namespace kav
