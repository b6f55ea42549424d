// A click on a map's background by pending order: the patrol order given at the point, the
// orders that wait for an object, the right click that drops them (not in the raid planner),
// the overview's doubled point, an armed route point served first, and the transfer and
// no-Gruppe cases that end the mode without touching a record.
#include "windows/display/map_clicks.h"

#include <gtest/gtest.h>

#include <memory>

#include "ports/game.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "tests/fakes/recording_services.h"
#include "windows/display/window_state.h"

namespace kav {
namespace {

class MapClicks : public ::testing::Test {
protected:
    MapClicks()
    {
        g.services = fakes.AsServices();
        g.Week = 10;
        g.PlayerSide = SideCode::German;
        g.GamePhase = GamePhaseCode::BetweenPulses;
        Unit& u = g.Units[7];
        u.Side = SideCode::German;
        u.Active = 1;
        u.ArrivalTurn = 1;
        u.DepartureTurn = 44;
        u.BaseAirfield = 50;
        g.Targets[50].Kind = KindCode::Airfield;
        g.Targets[50].StationedUnit = 7;
        g.Targets[50].X = 600;
        g.Targets[50].Y = 400;
        g.Missions[7].Side = SideCode::German;
        g.Missions[7].MissionType = TypeCode::GermanNightfighter;
        g.SelectedUnit = 7;
    }
    bool Ordered() const { return g.Missions[7].Activity != 0; }

    fakes::FakeServices fakes;
    std::unique_ptr<Game> game = std::make_unique<Game>();
    Game& g = *game;
};

TEST_F(MapClicks, BackgroundClickByMode)
{
    struct Case {
        int16_t mode;
        int button;
        int16_t phase;
        bool ordered;
        int16_t modeAfter;
        int pointer;  // -1: untouched
    };
    const Case cases[] = {
        {16, 1, GamePhaseCode::BetweenPulses, true, 0, 1},
        {50, 1, GamePhaseCode::BetweenPulses, false, 50, -1},
        {51, 1, GamePhaseCode::BetweenPulses, false, 51, -1},
        {90, 1, GamePhaseCode::RaidPlanner, false, 90, -1},
        {600, 1, GamePhaseCode::BetweenPulses, false, 600, -1},
        {0, 1, GamePhaseCode::BetweenPulses, false, 0, -1},
        {50, 2, GamePhaseCode::BetweenPulses, false, 0, 1},
        {16, 2, GamePhaseCode::BetweenPulses, false, 0, 1},
        {90, 2, GamePhaseCode::RaidPlanner, false, 90, -1},
        {16, 4, GamePhaseCode::BetweenPulses, false, 16, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " button " << c.button);
        g.Missions[7].Activity = 0;
        Windows(g).MapClickMode = c.mode;
        g.GamePhase = c.phase;
        fakes.mainWindow.calls.Clear();
        picMap_MouseDown(g, c.button, 300, 200);
        EXPECT_EQ(Ordered(), c.ordered);
        EXPECT_EQ(Windows(g).MapClickMode, c.modeAfter);
        if (c.pointer >= 0) {
            EXPECT_EQ(fakes.mainWindow.Cursor(), c.pointer);
        } else {
            EXPECT_EQ(fakes.mainWindow.calls.CountStartingWith("Load_Cursor"), 0);
        }
    }
}

TEST_F(MapClicks, OverviewPointIsDoubled)
{
    Windows(g).MapClickMode = MapClickCode::PatrolPoint;
    picMap2_MouseDown(g, 1, 100, 50);
    EXPECT_EQ(g.Missions[7].DestX, 200);
    EXPECT_EQ(g.Missions[7].DestY, 100);
}

// A click beside every airfield in transfer mode is a change of mind: the Gruppe keeps its
// airfield, which the peer never heard it lose.
TEST_F(MapClicks, TransferModeBackgroundClickCancels)
{
    Windows(g).MapClickMode = MapClickCode::Transfer;
    const GameState before = g;
    picMap_MouseDown(g, 1, 300, 200);
    EXPECT_EQ(Windows(g).MapClickMode, 0);
    EXPECT_EQ(fakes.mainWindow.Cursor(), 0);
    EXPECT_TRUE(fakes.media.calls.Contains("Play_SoundBuffer 7 restart once"));  // sound 100
    EXPECT_TRUE(SameState(before, g));
}

TEST_F(MapClicks, NoGruppeSelectedEndsTheModeWithoutAnOrder)
{
    for (int16_t selected : {int16_t{0}, int16_t{31}}) {
        g.SelectedUnit = selected;
        Windows(g).MapClickMode = MapClickCode::PatrolPoint;
        picMap_MouseDown(g, 1, 300, 200);
        EXPECT_EQ(Windows(g).MapClickMode, 0);
        EXPECT_EQ(fakes.mainWindow.Cursor(), 1);
        EXPECT_FALSE(Ordered());
        EXPECT_EQ(g.Missions[31].Activity, 0);
    }
}

// An armed route point is moved first, which drops the pending patrol order.
TEST_F(MapClicks, ArmedRoutePointComesFirst)
{
    Windows(g).WaypointDrag = 11;
    Windows(g).MapClickMode = MapClickCode::PatrolPoint;
    picMap_MouseDown(g, 1, 300, 200);
    EXPECT_EQ(Windows(g).WaypointDrag, 0);
    EXPECT_EQ(Windows(g).MapClickMode, 0);
    EXPECT_FALSE(Ordered());
}

}  // namespace
}  // namespace kav
