// The main window's keys on the real window: the view moves with their clamps, the list step on
// the last row, the status keys on the list's selection, the modifier rule, A on a Wilde Sau
// Gruppe, Space released in a replay, and a key on the overview map carried out once.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <memory>
#include <string>

#include "ports/controls/controls.h"
#include "ports/controls/frmKAV_controls.h"
#include "ports/game.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/unit.h"
#include "tests/fakes/recording_services.h"
#include "tests/ui/manual_clock_in_use.h"
#include "ui/application.h"
#include "ui/main/frmKAV.h"
#include "windows/main/situation_display.h"
#include "windows/panels/game_panels.h"

namespace {

using kav::Game;
using kav::ui::frmKAV;

class KeysOnWindow : public ::testing::Test {
protected:
    KeysOnWindow()
    {
        kav::ui::SetInstallationFolder(KAV_STAGE_DIR);
        g.services.dialogs = &fakes.dialogs;
        g.services.network = &fakes.network;
        g.services.media = &fakes.media;
        g.services.display = &display;
        window->SetProcessEnd([this] { ++processEnds; });
        kav::WindowControls(*window).SetSize(kav::frmKAV::picMap, 1783, 1588);
        kav::WindowControls(*window).SetSize(kav::frmKAV::picWorld, 100, 89);
        window->show();
        g.MapShown = 1;
    }
    void Key(int key, Qt::KeyboardModifiers m = Qt::NoModifier, QWidget* to = nullptr)
    {
        QTest::keyClick(to ? to : window.get(), Qt::Key(key), m);
    }

    // The window's timers and the platform's waits run on it.
    kav::test::ManualClockInUse clock;
    kav::fakes::FakeServices fakes;
    std::unique_ptr<Game> game = std::make_unique<Game>();
    Game& g = *game;
    std::unique_ptr<frmKAV> window = std::make_unique<frmKAV>(g);
    kav::SituationDisplay display;
    int processEnds = 0;
};

TEST_F(KeysOnWindow, ArrowsMoveTheViewAndComeBackInAtTheEdge)
{
    g.ViewCentreX = 96;
    g.ViewCentreY = 85;
    Key(Qt::Key_Right);
    EXPECT_EQ(g.ViewCentreX, 85);
    Key(Qt::Key_Down);
    EXPECT_EQ(g.ViewCentreY, 74);
    g.ViewCentreX = 3;
    Key(Qt::Key_Left);
    EXPECT_EQ(g.ViewCentreX, 15);
    // One modifier: nothing; two: no step, but the clamp and the re-centring.
    g.ViewCentreX = 50;
    Key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(g.ViewCentreX, 50);
    Key(Qt::Key_Left, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(g.ViewCentreX, 50);
    // On the overview the arrows leave the view alone.
    g.MapShown = 0;
    Key(Qt::Key_Left);
    EXPECT_EQ(g.ViewCentreX, 50);
}

// The German unit list of three Gruppen, on the information window's own panels.
class KeysOnTheUnitList : public KeysOnWindow {
protected:
    KeysOnTheUnitList()
    {
        g.services.panels = &panels;
        g.PlayerSide = kav::SideCode::German;
        g.Week = 10;
        g.GamePhase = kav::GamePhaseCode::Planning;
        for (int u = 1; u <= 3; ++u) {
            kav::Unit& unit = g.Units[u];
            unit.Side = kav::SideCode::German;
            unit.Active = 1;
            unit.ArrivalTurn = 1;
            unit.DepartureTurn = 44;
            unit.Name = "I./NJG " + std::to_string(u);
        }
        g.InfoListKind = 3;
        panels.View_Info(g);
        list = qobject_cast<QListWidget*>(window->FindWidget(kav::frmKAV::lstInfo));
    }
    int16_t RowUnit(int row) const { return g.UnitListMap.At(row); }

    kav::GamePanels panels;
    QListWidget* list = nullptr;
};

TEST_F(KeysOnTheUnitList, DownOnTheLastRowShowsThatRowAgain)
{
    ASSERT_EQ(list->count(), 3);
    list->setFocus();
    list->setCurrentRow(2);
    g.SelectedUnit = 0;
    Key(Qt::Key_Down, Qt::NoModifier, list);
    EXPECT_EQ(g.SelectedUnit, RowUnit(3));
    EXPECT_EQ(list->currentRow(), 2);
    // Up from the last row shows the row above, and the list's own highlight follows it there.
    Key(Qt::Key_Up, Qt::NoModifier, list);
    EXPECT_EQ(g.SelectedUnit, RowUnit(2));
    EXPECT_EQ(list->currentRow(), 1);
}

TEST_F(KeysOnTheUnitList, StatusKeysChangeTheSelectedRowsOnly)
{
    ASSERT_EQ(list->count(), 3);
    list->clearSelection();
    list->setCurrentRow(2, QItemSelectionModel::NoUpdate);
    Key(Qt::Key_1);
    for (int u = 1; u <= 3; ++u) EXPECT_EQ(g.Units[u].Status, kav::StatusCode::Alert) << u;
    EXPECT_EQ(list->currentRow(), 0) << "no row changed: the first row is highlighted";
    EXPECT_TRUE(list->item(0)->isSelected());

    list->clearSelection();
    list->item(1)->setSelected(true);
    list->item(2)->setSelected(true);
    Key(Qt::Key_3);
    EXPECT_EQ(g.Units[RowUnit(1)].Status, kav::StatusCode::Alert);
    EXPECT_EQ(g.Units[RowUnit(2)].Status, kav::StatusCode::Rest);
    EXPECT_EQ(g.Units[RowUnit(3)].Status, kav::StatusCode::Rest);
    EXPECT_EQ(g.SelectedUnit, RowUnit(3));
    EXPECT_EQ(list->currentRow(), 2);
    EXPECT_TRUE(list->item(2)->text().contains("Rest"));
}

TEST_F(KeysOnWindow, AOnAWildeSauGruppeAtNightGivesNoOrder)
{
    g.GamePhase = kav::GamePhaseCode::BetweenPulses;
    g.PlayerSide = kav::SideCode::German;
    g.Week = 5;
    kav::Unit& u = g.Units[4];
    u.Side = kav::SideCode::German;
    u.Active = 1;
    u.ArrivalTurn = 1;
    u.DepartureTurn = 44;
    u.SlotType1 = 47;
    g.AircraftTypes.Writable()[47].TYPE = 1;  // a single-engine fighter
    g.SelectedUnit = 4;
    g.SoundOn = -1;
    Key(Qt::Key_A);
    EXPECT_EQ(g.MapClickMode, 0);
    EXPECT_TRUE(fakes.media.calls.Contains("Play_SoundBuffer 7 restart once"));  // sound 100
    // Without Wilde Sau fighters the same key arms the intercept order.
    g.AircraftTypes.Writable()[47].TYPE = 2;
    Key(Qt::Key_A);
    EXPECT_EQ(g.MapClickMode, 50);
}

TEST_F(KeysOnWindow, SpaceReleasedInAReplayPausesWhileDDoesNothing)
{
    g.GamePhase = kav::GamePhaseCode::Replay;
    g.Running = -1;
    g.TickInterval = 1000;
    Key(Qt::Key_D);
    EXPECT_EQ(g.TickInterval, 1000);
    Key(Qt::Key_Space);
    EXPECT_EQ(g.Running, 0);
}

// The overview map takes the focus on a click; a key there still acts once.
TEST_F(KeysOnWindow, KeyOnTheOverviewActsOnce)
{
    g.GamePhase = kav::GamePhaseCode::BetweenPulses;
    g.TickInterval = 1000;
    QWidget* overview = window->FindWidget(kav::frmKAV::picMap2);
    overview->setFocusPolicy(Qt::ClickFocus);
    overview->setFocus();
    Key(Qt::Key_D, Qt::NoModifier, overview);
    EXPECT_EQ(g.TickInterval, 200);  // once: twice would have gone back to 1000
    // Esc is the quit button once: it asks its question, or ends at once where it asks none.
    Key(Qt::Key_Escape, Qt::NoModifier, overview);
    EXPECT_EQ(processEnds + static_cast<int>(fakes.dialogs.answerBoxes.size()), 1);
}

}  // namespace
