// The main window's keys on the real window: the view moves with their clamps, the list step on
// the last row, the status keys on the list's selection, the modifier rule, A on a Wilde Sau
// Gruppe, Space released in a replay, a key on the overview map carried out once, and the keys a
// player presses after picking from a drop-down box or closing a panel, which must leave his
// raids and Gruppen as he set them.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QWindow>
#include <functional>
#include <ostream>
#include <utility>
#include <vector>
#include <memory>
#include <string>

#include "ports/controls/controls.h"
#include "ports/controls/frmKAV_controls.h"
#include "ports/game.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/mission.h"
#include "ports/records/unit.h"
#include "tests/fakes/recording_services.h"
#include "tests/support/own_installation.h"
#include "tests/ui/manual_clock_in_use.h"
#include "tests/support/planning_week.h"
#include "ui/application.h"
#include "ui/main/frmKAV.h"
#include "windows/display/window_state.h"
#include "windows/main/situation_display.h"
#include "windows/panels/game_panels.h"

namespace {

using kav::Game;
using kav::ui::frmKAV;

class KeysOnWindow : public ::testing::Test {
protected:
    KeysOnWindow()
    {
        kav::ui::SetInstallationFolder(QString::fromStdString(kav::testing::OwnInstallation()));
        g.services.dialogs = &fakes.dialogs;
        g.services.network = &fakes.network;
        g.services.media = &fakes.media;
        g.services.display = &display;
        window->SetProcessEnd([this] { ++processEnds; });
        kav::WindowControls(*window).SetSize(kav::frmKAV::picMap, 1783, 1588);
        kav::WindowControls(*window).SetSize(kav::frmKAV::picWorld, 100, 89);
        window->show();
        Windows(g).MapShown = 1;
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
    Windows(g).ViewCentreX = 96;
    Windows(g).ViewCentreY = 85;
    Key(Qt::Key_Right);
    EXPECT_EQ(Windows(g).ViewCentreX, 85);
    Key(Qt::Key_Down);
    EXPECT_EQ(Windows(g).ViewCentreY, 74);
    Windows(g).ViewCentreX = 3;
    Key(Qt::Key_Left);
    EXPECT_EQ(Windows(g).ViewCentreX, 15);
    // One modifier: nothing; two: no step, but the clamp and the re-centring.
    Windows(g).ViewCentreX = 50;
    Key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(Windows(g).ViewCentreX, 50);
    Key(Qt::Key_Left, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(Windows(g).ViewCentreX, 50);
    // On the overview the arrows leave the view alone.
    Windows(g).MapShown = 0;
    Key(Qt::Key_Left);
    EXPECT_EQ(Windows(g).ViewCentreX, 50);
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
        Windows(g).InfoListKind = 3;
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

// A letter or Space typed into the clicked list moves neither its selection nor its highlight:
// the status key after it acts on the row the player chose.
TEST_F(KeysOnTheUnitList, LettersAndSpaceLeaveTheChosenRow)
{
    ASSERT_EQ(list->count(), 3);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    ASSERT_TRUE(list->hasFocus());
    for (Qt::Key typed : {Qt::Key_I, Qt::Key_Space, Qt::Key_I}) {
        QTest::keyClick(list, typed);
        EXPECT_EQ(list->currentRow(), 0);
        EXPECT_TRUE(list->item(0)->isSelected());
    }
    Key(Qt::Key_3, Qt::NoModifier, list);
    EXPECT_EQ(g.Units[RowUnit(1)].Status, kav::StatusCode::Rest);
    EXPECT_NE(g.Units[RowUnit(2)].Status, kav::StatusCode::Rest);
    EXPECT_NE(g.Units[RowUnit(3)].Status, kav::StatusCode::Rest);
}

// Home, End and the page keys leave the list where the player chose: the row highlighted stays
// the row of the unit the panel shows, on which the commands act.
TEST_F(KeysOnTheUnitList, HomeEndAndThePageKeysLeaveTheShownRow)
{
    ASSERT_EQ(list->count(), 3);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    ASSERT_EQ(g.SelectedUnit, RowUnit(2));
    for (Qt::Key pressed : {Qt::Key_End, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_PageUp}) {
        for (Qt::KeyboardModifiers m : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
            QTest::keyClick(list, pressed, m);
            EXPECT_EQ(list->currentRow(), 1) << pressed;
            EXPECT_EQ(list->selectedItems().size(), 1) << pressed;
            EXPECT_TRUE(list->item(1)->isSelected()) << pressed;
            EXPECT_EQ(g.SelectedUnit, RowUnit(2)) << pressed;
        }
    }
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
    EXPECT_EQ(Windows(g).MapClickMode, 0);
    EXPECT_TRUE(fakes.media.calls.Contains("Play_SoundBuffer 7 restart once"));  // sound 100
    // Without Wilde Sau fighters the same key arms the intercept order.
    g.AircraftTypes.Writable()[47].TYPE = 2;
    Key(Qt::Key_A);
    EXPECT_EQ(Windows(g).MapClickMode, 50);
}

TEST_F(KeysOnWindow, SpaceReleasedInAReplayPausesWhileDDoesNothing)
{
    g.GamePhase = kav::GamePhaseCode::Replay;
    g.Running = kav::kRunning;
    g.TickInterval = 1000;
    Key(Qt::Key_D);
    EXPECT_EQ(g.TickInterval, 1000);
    Key(Qt::Key_Space);
    EXPECT_EQ(g.Running, kav::kPaused);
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

// --- Keys after a pick or a closed panel ---

// The keys that move a list or a drop-down box, each sent as the keyboard sends it: to whatever
// holds the window's keyboard, not to a control the test names. After each, `state` must be as
// it was before the first; the first key that changed it is reported, and ends the presses.
template <class State>
void ExpectTheKeysToLeave(frmKAV& window, const std::function<State()>& state, const char* when)
{
    const State before = state();
    for (auto [key, name] : {std::pair{Qt::Key_Down, "Down"}, {Qt::Key_Up, "Up"}, {Qt::Key_Up, "Up"},
                             {Qt::Key_PageDown, "Page Down"}, {Qt::Key_PageUp, "Page Up"}, {Qt::Key_End, "End"},
                             {Qt::Key_Home, "Home"}, {Qt::Key_Down, "Down"}, {Qt::Key_Return, "Return"},
                             {Qt::Key_Enter, "Enter"}}) {
        QTest::keyClick(window.windowHandle(), key);
        if (state() == before) continue;
        ADD_FAILURE() << name << " " << when << " changed " << ::testing::PrintToString(before) << " to "
                      << ::testing::PrintToString(state());
        return;
    }
}

// A panel closed with its close mark gives the keyboard back to the window.
void ClosePanel(frmKAV& window, kav::ControlId closeMark, kav::ControlId panel)
{
    QTest::mouseClick(window.FindWidget(closeMark), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_FALSE(window.FindWidget(panel)->isVisible());
    const QWidget* focus = window.focusWidget();
    EXPECT_TRUE(!focus || focus->isVisible())
        << "the keyboard stays with " << focus->objectName().toStdString() << ", closed with " << panel.name;
}

// A pick as the player makes it: the box opened with a click on its arrow, the item chosen
// with the keys in the open list.
void Pick(QComboBox* box, int item)
{
    ASSERT_TRUE(box->isEnabled());
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 8, box->height() / 2));
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(list->isVisible()) << box->objectName().toStdString() << " did not open";
    QTest::keyClick(list, Qt::Key_Home);
    for (int k = 0; k < item; ++k) QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_FALSE(list->isVisible());
}

// What the player set for a raid.
struct RaidOrders {
    int16_t target, takeoff, aircraft, squadrons;
    float w2x, w2y;
    bool operator==(const RaidOrders&) const = default;
};
void PrintTo(const RaidOrders& r, std::ostream* o)
{
    *o << "target " << r.target << ", take-off pulse " << r.takeoff << ", " << r.aircraft << " aircraft in "
       << r.squadrons << " squadrons, W2 (" << r.w2x << ", " << r.w2y << ")";
}

// The raid planner over three cities and two squadrons, a raid planned in it with the mouse:
// created, its kind and its target picked from their boxes, every squadron put on it with Add
// All (a picture, which leaves the keyboard where the target's pick left it), a later take-off
// and the second route point moved on the map.
class KeysAfterTheRaidPlanner : public KeysOnWindow {
protected:
    KeysAfterTheRaidPlanner()
    {
        g.services.panels = &panels;
        kav::test::BritishPlanningWeek(g, {{"Essen", 450, 200}, {"Hamburg", 490, 170}, {"Brunswick", 530, 140}},
                                       {40, 41});
        window->imgPButton_Click(2);
        Click(kav::frmKAV::imgNewM);
        Pick(Box(kav::frmKAV::CboMissionT), 0);
        Pick(Box(kav::frmKAV::cboTargets), 1);
        Click(kav::frmKAV::imgAddAll[0]);
        Click(kav::frmKAV::imgMTime[1]);
        Click(kav::frmKAV::imgpCP[1]);
        QTest::mouseClick(window->FindWidget(kav::frmKAV::picMap), Qt::LeftButton, {}, QPoint(333, 222));
    }
    QComboBox* Box(kav::ControlId id) { return qobject_cast<QComboBox*>(window->FindWidget(id)); }
    void Click(kav::ControlId id) { QTest::mouseClick(window->FindWidget(id), Qt::LeftButton, {}, QPoint(5, 5)); }
    RaidOrders Orders() const
    {
        const kav::Mission& m = g.Missions[31];
        return {m.Target, m.TakeoffPulse, m.Aircraft, m.Squadrons, m.Waypoints[2].X, m.Waypoints[2].Y};
    }

    kav::GamePanels panels;
};

TEST_F(KeysAfterTheRaidPlanner, KeysLeaveThePlannedRaidAsItIs)
{
    ASSERT_EQ(g.Missions[31].Target, 6) << "the pick";
    ASSERT_GT(g.Missions[31].Aircraft, 0);
    ASSERT_EQ(g.Missions[31].Waypoints[2].X, 333) << "the route point";
    const std::function<RaidOrders()> orders = [this] { return Orders(); };
    ExpectTheKeysToLeave(*window, orders, "with the planner open");
    EXPECT_EQ(g.SelectedMission, 31);
    ClosePanel(*window, kav::frmKAV::imgExit[6], kav::frmKAV::picBMission);
    ExpectTheKeysToLeave(*window, orders, "with the planner closed");
}

// The status box of the German unit list: a Gruppe set to Rest by a pick from it keeps Rest
// whatever keys follow, with the list open and after it is closed.
TEST_F(KeysOnTheUnitList, AStatusPickedFromTheBoxOutlivesTheKeys)
{
    ASSERT_EQ(list->count(), 3);
    for (int u = 1; u <= 3; ++u) g.Units[u].BaseAirfield = 0;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    const int chosen = g.SelectedUnit;
    ASSERT_EQ(chosen, RowUnit(2));
    QTest::mouseClick(window->FindWidget(kav::frmKAV::imgUnitS[2]), Qt::LeftButton, {}, QPoint(5, 5));
    auto* status = qobject_cast<QComboBox*>(window->FindWidget(kav::frmKAV::cboUStatus));
    ASSERT_TRUE(status->isVisible());
    Pick(status, 2);
    ASSERT_EQ(g.Units[chosen].Status, kav::StatusCode::Rest);
    const std::function<std::vector<int16_t>()> statuses = [this] {
        return std::vector<int16_t>{g.Units[1].Status, g.Units[2].Status, g.Units[3].Status};
    };
    ExpectTheKeysToLeave(*window, statuses, "with the list open");
    ClosePanel(*window, kav::frmKAV::imgExit[11], kav::frmKAV::picInfo);
    ExpectTheKeysToLeave(*window, statuses, "with the list closed");
}

}  // namespace
