// The raid planner on the real main window: its panel and controls at their places, and a raid
// planned with the player's clicks (create, kind, target, a squadron, a route point armed).
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QWheelEvent>

#include "ports/controls/frmKAV_controls.h"
#include "ports/game.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "tests/support/planning_week.h"
#include "ui/main/frmKAV.h"
#include "windows/display/window_state.h"
#include "windows/panels/game_panels.h"

namespace {

using kav::ui::frmKAV;

class RaidPlannerOnScreen : public ::testing::Test {
protected:
    RaidPlannerOnScreen() : window(game)
    {
        game.services.panels = &panels;
        kav::test::BritishPlanningWeek(game, {{"Essen", 450, 200}}, {40});
        window.show();
        window.imgPButton_Click(2);
    }
    template <class W = QWidget>
    W* Find(kav::ControlId control)
    {
        return qobject_cast<W*>(window.FindWidget(control));
    }

    kav::Game game;
    kav::GamePanels panels;
    frmKAV window;
};

TEST_F(RaidPlannerOnScreen, ThePanelOpensDormantWithItsControlsInPlace)
{
    QWidget* panel = Find(kav::frmKAV::picBMission);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->geometry(), QRect(20, 120, 164, 623));
    using namespace kav::frmKAV;
    struct Place {
        kav::ControlId control;
        QRect geometry;
    };
    for (const Place& p : {Place{imgNewM, {120, 21, 29, 24}},
                           {imgBMenu[0], {49, 21, 29, 24}},
                           {imgBMenu[1], {80, 21, 29, 24}},
                           {imgBMenu[3], {8, 21, 29, 24}},
                           {imgpCP[3], {90, 200, 17, 17}},
                           {imgpCP[5], {130, 200, 17, 17}},
                           {imgMTime[1], {130, 264, 17, 17}},
                           {lstAvailableU, {10, 336, 137, 56}},
                           {lstAssignedU, {10, 421, 137, 56}},
                           {imgAddAll[0], {124, 398, 17, 17}}}) {
        QWidget* w = Find(p.control);
        ASSERT_TRUE(w) << p.control.name;
        EXPECT_EQ(w->parentWidget(), panel) << p.control.name;
        EXPECT_EQ(w->geometry(), p.geometry) << p.control.name << " " << p.control.index;
    }
    EXPECT_EQ(Find<QLabel>(kav::frmKAV::lblMenu[3])->text(), "RAF Mission Planner");
    EXPECT_EQ(Find(kav::frmKAV::CboMissionT)->pos(), QPoint(10, 66));
    EXPECT_FALSE(Find(kav::frmKAV::CboMissionT)->isEnabled());
    EXPECT_FALSE(Find(kav::frmKAV::imgBMenu[0])->isEnabled()) << "no raid to step to";
    EXPECT_EQ(Find<QComboBox>(kav::frmKAV::cboTargetType)->count(), 13);
}

TEST_F(RaidPlannerOnScreen, ARaidPlannedWithClicks)
{
    QTest::mouseClick(Find(kav::frmKAV::imgNewM), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(game.SelectedMission, 31);
    EXPECT_EQ(game.BritishCP, 4);
    auto* kind = Find<QComboBox>(kav::frmKAV::CboMissionT);
    ASSERT_TRUE(kind->isEnabled());
    kind->activated(0);
    auto* targets = Find<QComboBox>(kav::frmKAV::cboTargets);
    ASSERT_EQ(targets->count(), 1);
    targets->activated(0);
    EXPECT_EQ(game.Missions[31].Target, 5);
    EXPECT_EQ(game.Missions[31].TakeoffPulse, 12);
    auto* available = Find<QListWidget>(kav::frmKAV::lstAvailableU);
    ASSERT_EQ(available->count(), 1);
    EXPECT_EQ(available->item(0)->text(), "No. 40 Sqn");
    available->itemClicked(available->item(0));
    EXPECT_EQ(Find<QListWidget>(kav::frmKAV::lstAssignedU)->count(), 1);
    EXPECT_EQ(Find<QLabel>(kav::frmKAV::lblACTotal)->text(), "Number of Planes:  18");
    EXPECT_FALSE(Find<QLabel>(kav::frmKAV::lblTOTP)->text().isEmpty());
    QTest::mouseClick(Find(kav::frmKAV::imgpCP[3]), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(Windows(game).WaypointDrag, 13);
    QTest::mouseClick(Find(kav::frmKAV::imgMTime[1]), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(game.Missions[31].TakeoffPulse, 13);
}

// Stepping back to a raid shows its target in the target box, and the box's list opens on that
// target, not on the one chosen last for another raid.
TEST_F(RaidPlannerOnScreen, ARaidSteppedToHasItsTargetChosenInTheBox)
{
    game.Targets[6].Name = "K\xF6ln";
    game.Targets[6].Kind = kav::KindCode::City;
    game.Targets[6].X = 420;
    game.Targets[6].Y = 260;
    game.Units[41] = game.Units[40];
    game.Units[41].Name = "No. 41 Sqn";
    auto* kind = Find<QComboBox>(kav::frmKAV::CboMissionT);
    auto* targets = Find<QComboBox>(kav::frmKAV::cboTargets);
    // The player's pick from the list: the item becomes the current one, then the box answers.
    auto pick = [](QComboBox* box, int item) {
        box->setCurrentIndex(item);
        emit box->activated(item);
    };
    auto* available = Find<QListWidget>(kav::frmKAV::lstAvailableU);
    for (int target : {1, 0}) {  // Köln for the first raid, Essen for the second, each with a squadron
        QTest::mouseClick(Find(kav::frmKAV::imgNewM), Qt::LeftButton, {}, QPoint(5, 5));
        pick(kind, 0);
        ASSERT_EQ(targets->count(), 2);
        pick(targets, target);
        ASSERT_GE(available->count(), 1);
        emit available->itemClicked(available->item(0));
    }
    ASSERT_EQ(game.Missions[31].Target, 6);
    ASSERT_EQ(game.Missions[32].Target, 5);

    QTest::mouseClick(Find(kav::frmKAV::imgBMenu[0]), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(game.SelectedMission, 31);
    EXPECT_EQ(targets->currentText().trimmed(), QString::fromUtf8("Köln"));
    EXPECT_EQ(targets->currentIndex(), 1)
        << "the list would open on " << targets->itemText(targets->currentIndex()).toStdString();
}

}  // namespace

namespace {

// Every caption of the planner, with a raid planned in it, shows whole in its label's width.
TEST_F(RaidPlannerOnScreen, EveryCaptionFitsItsLabel)
{
    QTest::mouseClick(Find(kav::frmKAV::imgNewM), Qt::LeftButton);
    for (QLabel* l : Find(kav::frmKAV::picBMission)->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(&window) || l->text().isEmpty() || l->wordWrap() || !l->pixmap().isNull()) continue;
        const int needed = l->fontMetrics().horizontalAdvance(l->text());
        EXPECT_LE(needed, l->contentsRect().width())
            << l->objectName().toStdString() << " \"" << l->text().toStdString() << "\" is cut";
    }
}

}  // namespace

namespace {

// A route point moved from the map, as from the planner's buttons: a press on its marker arms
// it, the next left click on a map puts it there. A press with the right button arms nothing.
TEST_F(RaidPlannerOnScreen, ARoutePointIsMovedByItsMarkerOnTheMap)
{
    QTest::mouseClick(Find(kav::frmKAV::imgNewM), Qt::LeftButton, {}, QPoint(5, 5));
    emit Find<QComboBox>(kav::frmKAV::CboMissionT)->activated(0);
    emit Find<QComboBox>(kav::frmKAV::cboTargets)->activated(0);
    const kav::Mission& raid = game.Missions[31];
    ASSERT_EQ(raid.Target, 5);
    struct Case {
        kav::ControlId marker;
        const char* map;
        int point;  // Waypoints index
        QPoint click, moved;
    };
    for (const Case& c : {Case{kav::frmKAV::imgCP[2], "picMap", 2, {333, 222}, {333, 222}},
                          Case{kav::frmKAV::imgCP2[5], "picMap2", 5, {150, 160}, {300, 320}}}) {
        SCOPED_TRACE(c.marker.name);
        QWidget* marker = Find(c.marker);
        ASSERT_TRUE(marker);
        const kav::Waypoint before = raid.Waypoints[c.point];
        const QPoint placed = marker->pos();
        ASSERT_GT(placed.x(), 0) << "the route's marker is not on the map";
        QTest::mouseClick(marker, Qt::RightButton, {}, marker->rect().center());
        EXPECT_EQ(Windows(game).WaypointDrag, 0) << "the right button armed the point";
        QTest::mouseClick(marker, Qt::LeftButton, {}, marker->rect().center());
        EXPECT_EQ(Windows(game).WaypointDrag, 9 + c.point) << "the marker armed nothing";
        EXPECT_EQ(raid.Waypoints[c.point], before) << "the press on the marker moved its point";
        QTest::mouseClick(window.FindWidget(c.map), Qt::LeftButton, {}, c.click);
        EXPECT_EQ(Windows(game).WaypointDrag, 0);
        EXPECT_EQ(raid.Waypoints[c.point].X, c.moved.x());
        EXPECT_EQ(raid.Waypoints[c.point].Y, c.moved.y());
        EXPECT_NE(marker->pos(), placed) << "the marker did not follow its point";
    }
}

}  // namespace

namespace {

// A turn of the mouse wheel over a closed drop-down box is no pick: the raid keeps its kind, its
// target and the route point moved by hand.
TEST_F(RaidPlannerOnScreen, AWheelTurnOverAClosedBoxPicksNothing)
{
    game.Targets[6] = game.Targets[5];
    game.Targets[6].Name = "Hamburg";
    QTest::mouseClick(Find(kav::frmKAV::imgNewM), Qt::LeftButton, {}, QPoint(5, 5));
    auto* kind = Find<QComboBox>(kav::frmKAV::CboMissionT);
    auto* targets = Find<QComboBox>(kav::frmKAV::cboTargets);
    kind->setCurrentIndex(0);
    emit kind->activated(0);
    targets->setCurrentIndex(0);
    emit targets->activated(0);
    QTest::mouseClick(Find(kav::frmKAV::imgpCP[1]), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(window.FindWidget(kav::frmKAV::picMap), Qt::LeftButton, {}, QPoint(333, 222));
    const kav::Mission& raid = game.Missions[31];
    ASSERT_EQ(raid.Target, 5);
    ASSERT_EQ(raid.Waypoints[2].X, 333);
    for (QComboBox* box : {kind, targets}) {
        for (int turn : {-120, 120, 120}) {
            const QPointF at = box->rect().center();
            QWheelEvent wheel(at, box->mapToGlobal(at), {}, {0, turn}, Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(box, &wheel);
        }
    }
    EXPECT_EQ(raid.MissionType, 1);
    EXPECT_EQ(raid.Target, 5);
    EXPECT_EQ(raid.Waypoints[2].X, 333);
}

}  // namespace

