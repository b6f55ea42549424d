// Clicks on the maps of the real window: the point an object's click gives is a large-map point,
// taken from the object's place (an overview target from its large-map twin, not doubled), and a
// click on the overview's background is doubled.
#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "ports/controls/controls.h"
#include "ports/controls/frmKAV_controls.h"
#include "ports/game.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "tests/fakes/recording_services.h"
#include "tests/support/own_installation.h"
#include "ui/application.h"
#include "ui/main/frmKAV.h"
#include "windows/display/map_clicks.h"
#include "windows/display/window_state.h"
#include "windows/main/situation_display.h"

namespace {

using kav::Game;
using kav::ui::frmKAV;

class MapClicksOnWindow : public ::testing::Test {
protected:
    MapClicksOnWindow()
    {
        kav::ui::SetInstallationFolder(QString::fromStdString(kav::testing::OwnInstallation()));
        g.services.dialogs = &fakes.dialogs;
        g.services.network = &fakes.network;
        g.services.display = &display;
        window->LayOut();
        window->show();
        g.Week = 10;
        g.PlayerSide = kav::SideCode::German;
        g.GamePhase = kav::GamePhaseCode::BetweenPulses;
        kav::Unit& u = g.Units[7];
        u.Side = kav::SideCode::German;
        u.Active = 1;
        u.ArrivalTurn = 1;
        u.DepartureTurn = 44;
        u.BaseAirfield = 50;
        u.SlotType1 = 23;
        u.Ready1 = 10;  // a Gruppe without aircraft or fuel turns straight back home
        g.AircraftTypes.Writable()[23].TYPE = 2;
        g.AircraftTypes.Writable()[23].RANGE = 30;
        g.Targets[50].Kind = kav::KindCode::Airfield;
        g.Targets[50].StationedUnit = 7;
        g.Targets[50].X = 600;
        g.Targets[50].Y = 400;
        g.Targets[12].Kind = kav::KindCode::City;
        g.Missions[7].Side = kav::SideCode::German;
        g.SelectedUnit = 7;
        Windows(g).MapClickMode = kav::MapClickCode::PatrolPoint;
    }

    kav::fakes::FakeServices fakes;
    std::unique_ptr<Game> game = std::make_unique<Game>();
    Game& g = *game;
    std::unique_ptr<frmKAV> window = std::make_unique<frmKAV>(g);
    kav::SituationDisplay display;
};

TEST_F(MapClicksOnWindow, OverviewTargetIconOrdersAtItsLargeMapTwin)
{
    kav::WindowControls(*window).Move(kav::frmKAV::imgTarget[12], 500, 300);
    kav::WindowControls(*window).Move(kav::frmKAV::imgTarget2[12], 250, 150);
    kav::WindowControls(*window).SetSize(kav::frmKAV::imgTarget2[12], 16, 16);
    kav::WindowControls(*window).SetVisible(kav::frmKAV::imgTarget2[12], true);
    QTest::mouseClick(window->FindWidget(kav::frmKAV::imgTarget2[12]), Qt::LeftButton, {}, QPoint(4, 6));
    EXPECT_EQ(g.Missions[7].DestX, 504);
    EXPECT_EQ(g.Missions[7].DestY, 306);
    EXPECT_EQ(Windows(g).MapClickMode, 0);
}

// Each of the player's buttons reaches a map's background as the game's own: in a pending patrol
// order the right button drops the mode, the middle one and a side button leave it pending, and
// the left one gives the order.
TEST_F(MapClicksOnWindow, EachMouseButtonReachesTheMapAsItsOwn)
{
    struct Case {
        const char* what;
        Qt::MouseButton button;
        bool ordered;
        int16_t modeAfter;
    };
    const Case cases[] = {{"right", Qt::RightButton, false, kav::MapClickCode::None},
                          {"middle", Qt::MiddleButton, false, kav::MapClickCode::PatrolPoint},
                          {"side", Qt::BackButton, false, kav::MapClickCode::PatrolPoint},
                          {"left", Qt::LeftButton, true, kav::MapClickCode::None}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Windows(g).MapClickMode = kav::MapClickCode::PatrolPoint;
        QTest::mouseClick(window->FindWidget(kav::frmKAV::picMap2), c.button, {}, QPoint(350, 210));
        EXPECT_EQ(g.Missions[7].DestX == 700, c.ordered);
        EXPECT_EQ(Windows(g).MapClickMode, c.modeAfter);
    }
}

TEST_F(MapClicksOnWindow, OverviewBackgroundPointIsDoubled)
{
    QTest::mouseClick(window->FindWidget(kav::frmKAV::picMap2), Qt::LeftButton, {}, QPoint(350, 210));
    EXPECT_EQ(g.Missions[7].DestX, 700);
    EXPECT_EQ(g.Missions[7].DestY, 420);
}

}  // namespace
