// The drop-down choosers of the raid planner and of the unit command panel on the real window,
// clicked as a player clicks them: a press anywhere on a chooser, on its text as on its arrow,
// opens its list, as on any drop-down list; a pick from that list with the mouse carries the
// choice out; a chooser that is greyed opens nothing.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QTest>
#include <string>

#include "ports/controls/frmKAV_controls.h"
#include "ports/game.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "tests/support/planning_week.h"
#include "tests/ui/manual_clock_in_use.h"
#include "ui/main/frmKAV.h"
#include "windows/display/window_state.h"
#include "windows/panels/game_panels.h"
#include "windows/panels/info_window.h"

namespace {

using kav::ui::frmKAV;

// A press and release of the left button at `at` inside `box`, delivered as the screen delivers
// a player's click: the press to the part of the box under the pointer (its text or its arrow),
// the release to the list the press opened, when it opened one (an open list takes every mouse
// event, over its rows or beside them), otherwise to the same part.
void ClickAt(QWidget* box, QPoint at)
{
    QWidget* under = box->childAt(at) ? box->childAt(at) : box;
    const QPoint global = box->mapToGlobal(at);
    QTest::mousePress(under, Qt::LeftButton, {}, under->mapFromGlobal(global));
    QWidget* receiver = under;
    if (QWidget* list = QApplication::activePopupWidget()) {
        QWidget* row = list->childAt(list->mapFromGlobal(global));
        receiver = row ? row : list;
    }
    QTest::mouseRelease(receiver, Qt::LeftButton, {}, receiver->mapFromGlobal(global));
}

// A click on the chooser's text, well left of its arrow.
void ClickText(QComboBox* box) { ClickAt(box, QPoint(12, box->height() / 2)); }

// A click on its arrow, at its right end.
void ClickArrow(QComboBox* box) { ClickAt(box, QPoint(box->width() - 6, box->height() / 2)); }

bool Open(const QComboBox* box) { return box->view()->isVisible(); }

// A click on item `row` of the chooser's open list.
void PickWithClick(QComboBox* box, int row)
{
    QAbstractItemView* list = box->view();
    const QRect item = list->visualRect(list->model()->index(row, box->modelColumn()));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
}

class Choosers : public ::testing::Test {
protected:
    Choosers() : window(game) { game.services.panels = &panels; }
    QComboBox* Box(kav::ControlId control) { return qobject_cast<QComboBox*>(window.FindWidget(control)); }

    kav::test::ManualClockInUse clock;  // for the game's waits
    kav::Game game;
    kav::GamePanels panels;
    frmKAV window;
};

TEST_F(Choosers, TheRaidPlannersChoosersOpenOnAClickOnTheirText)
{
    kav::test::BritishPlanningWeek(game, {{"Essen", 450, 200}}, {40});
    window.show();
    window.imgPButton_Click(2);
    QComboBox* kind = Box(kav::frmKAV::CboMissionT);
    ASSERT_TRUE(kind);
    ClickText(kind);
    EXPECT_FALSE(Open(kind)) << "the kind is chosen only once a raid is begun";

    QTest::mouseClick(window.FindWidget(kav::frmKAV::imgNewM), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(game.SelectedMission, 31);
    const kav::Mission& raid = game.Missions[31];
    ClickText(kind);
    ASSERT_TRUE(Open(kind)) << "a click on the kind's text left its list shut";
    PickWithClick(kind, 0);
    EXPECT_FALSE(Open(kind));
    EXPECT_EQ(raid.MissionType, kav::TypeCode::MainForce);

    QComboBox* targets = Box(kav::frmKAV::cboTargets);
    ClickText(targets);
    ASSERT_TRUE(Open(targets)) << "a click on the target's text left its list shut";
    PickWithClick(targets, 0);
    EXPECT_EQ(raid.Target, 5);
    EXPECT_EQ(targets->currentText().trimmed(), "Essen");

    // The squadron filter of a Main Force raid, by its text and by its arrow.
    QComboBox* filter = Box(kav::frmKAV::cboPlaneT);
    ASSERT_TRUE(filter->isEnabled());
    for (auto click : {ClickText, ClickArrow}) {
        click(filter);
        EXPECT_TRUE(Open(filter));
        filter->hidePopup();
    }
}

TEST_F(Choosers, TheUnitCommandsChoosersOpenOnAClickOnTheirText)
{
    game.PlayerSide = kav::SideCode::German;
    game.Week = 10;
    game.GermanCP = 6;
    game.GamePhase = kav::GamePhaseCode::Planning;
    for (int u = 1; u <= 2; ++u) {
        kav::Unit& unit = game.Units[u];
        unit.Side = kav::SideCode::German;
        unit.Active = 1;
        unit.ArrivalTurn = 1;
        unit.DepartureTurn = 44;
        unit.Name = "I./NJG " + std::to_string(u);
        unit.Status = kav::StatusCode::Alert;
    }
    kav::Target& field = game.Targets[42];
    field.Name = "Venlo";
    field.Kind = kav::KindCode::Airfield;
    window.show();
    Windows(game).InfoListKind = kav::InfoList::Units;
    kav::View_Info(game);
    auto* list = qobject_cast<QListWidget*>(window.FindWidget(kav::frmKAV::lstInfo));
    ASSERT_EQ(list->count(), 2);
    list->item(1)->setSelected(true);

    // The status chooser, opened by its command and then by a click on its text, and "Training"
    // picked from it with the mouse.
    QTest::mouseClick(window.FindWidget(kav::frmKAV::imgUnitS[2]), Qt::LeftButton, {}, QPoint(5, 5));
    QComboBox* status = Box(kav::frmKAV::cboUStatus);
    ASSERT_TRUE(status->isVisible());
    ClickText(status);
    ASSERT_TRUE(Open(status)) << "a click on the status's text left its list shut";
    PickWithClick(status, 1);
    EXPECT_EQ(game.Units[2].Status, kav::StatusCode::Training);

    // The transfer chooser of the free airfields.
    QTest::mouseClick(window.FindWidget(kav::frmKAV::imgUnitS[1]), Qt::LeftButton, {}, QPoint(5, 5));
    QComboBox* airfields = Box(kav::frmKAV::cboAirfield);
    ASSERT_TRUE(airfields->isVisible());
    ClickText(airfields);
    EXPECT_TRUE(Open(airfields)) << "a click on the airfield's text left its list shut";
    airfields->hidePopup();
}

}  // namespace
