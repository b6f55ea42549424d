// The raid planner on the real main window: its panel and controls at their places, and a raid
// planned with the player's clicks (create, kind, target, a squadron, a route point armed).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include "ports/game.h"
#include "ui/main/frmKAV.h"
#include "windows/panels/game_panels.h"

namespace {

using kav::ui::frmKAV;

class RaidPlannerOnScreen : public ::testing::Test {
protected:
    RaidPlannerOnScreen() : window(game)
    {
        game.services.panels = &panels;
        game.PlayerSide = kav::SideCode::British;
        game.GameType = kav::GameTypeCode::SinglePlayer;
        game.Week = 10;
        game.GamePhase = kav::GamePhaseCode::Planning;
        game.BritishCP = 6;
        game.SunsetPulse = 12;
        game.RafBaseX = 100;
        game.RafBaseY = 300;
        game.AircraftTypes.Writable()[4].RANGE = 80;
        game.Targets[5].Name = "Essen";
        game.Targets[5].Kind = kav::KindCode::City;
        game.Targets[5].X = 450;
        game.Targets[5].Y = 200;
        kav::Unit& sqn = game.Units[40];
        sqn.Name = "No. 40 Sqn";
        sqn.Side = kav::SideCode::British;
        sqn.Active = 1;
        sqn.ArrivalTurn = 1;
        sqn.DepartureTurn = 44;
        sqn.SlotType1 = 4;
        sqn.Ready1 = 18;
        window.show();
        window.imgPButton_Click(2);
    }
    template <class W = QWidget>
    W* Find(const char* name, int index = kav::kNoIndex)
    {
        return qobject_cast<W*>(window.FindWidget(name, index));
    }

    kav::Game game;
    kav::GamePanels panels;
    frmKAV window;
};

TEST_F(RaidPlannerOnScreen, ThePanelOpensDormantWithItsControlsInPlace)
{
    QWidget* panel = Find("picBMission");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->geometry(), QRect(20, 120, 164, 623));
    struct Place {
        const char* name;
        int index;
        QRect geometry;
    };
    for (const Place& p : {Place{"imgNewM", kav::kNoIndex, {120, 21, 29, 24}}, {"imgBMenu", 0, {49, 21, 29, 24}},
                           {"imgBMenu", 1, {80, 21, 29, 24}}, {"imgBMenu", 3, {8, 21, 29, 24}},
                           {"imgpCP", 3, {90, 200, 17, 17}}, {"imgpCP", 5, {130, 200, 17, 17}},
                           {"imgMTime", 1, {130, 264, 17, 17}}, {"lstAvailableU", kav::kNoIndex, {10, 336, 137, 56}},
                           {"lstAssignedU", kav::kNoIndex, {10, 421, 137, 56}}, {"imgAddAll", 0, {124, 398, 17, 17}}}) {
        QWidget* w = Find(p.name, p.index);
        ASSERT_TRUE(w) << p.name;
        EXPECT_EQ(w->parentWidget(), panel) << p.name;
        EXPECT_EQ(w->geometry(), p.geometry) << p.name << " " << p.index;
    }
    EXPECT_EQ(Find<QLabel>("lblMenu", 3)->text(), "RAF Mission Planner");
    EXPECT_EQ(Find("CboMissionT")->pos(), QPoint(10, 66));
    EXPECT_FALSE(Find("CboMissionT")->isEnabled());
    EXPECT_FALSE(Find("imgBMenu", 0)->isEnabled()) << "no raid to step to";
    EXPECT_EQ(Find<QComboBox>("cboTargetType")->count(), 13);
}

TEST_F(RaidPlannerOnScreen, ARaidPlannedWithClicks)
{
    QTest::mouseClick(Find("imgNewM"), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(game.SelectedMission, 31);
    EXPECT_EQ(game.BritishCP, 4);
    auto* kind = Find<QComboBox>("CboMissionT");
    ASSERT_TRUE(kind->isEnabled());
    kind->activated(0);
    auto* targets = Find<QComboBox>("cboTargets");
    ASSERT_EQ(targets->count(), 1);
    targets->activated(0);
    EXPECT_EQ(game.Missions[31].Target, 5);
    EXPECT_EQ(game.Missions[31].TakeoffPulse, 12);
    auto* available = Find<QListWidget>("lstAvailableU");
    ASSERT_EQ(available->count(), 1);
    EXPECT_EQ(available->item(0)->text(), "No. 40 Sqn");
    available->itemClicked(available->item(0));
    EXPECT_EQ(Find<QListWidget>("lstAssignedU")->count(), 1);
    EXPECT_EQ(Find<QLabel>("lblACTotal")->text(), "Number of Planes:  18");
    EXPECT_FALSE(Find<QLabel>("lblTOTP")->text().isEmpty());
    QTest::mouseClick(Find("imgpCP", 3), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(game.WaypointDrag, 13);
    QTest::mouseClick(Find("imgMTime", 1), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(game.Missions[31].TakeoffPulse, 13);
}

}  // namespace

namespace {

// Every caption of the planner, with a raid planned in it, shows whole in its label's width.
TEST_F(RaidPlannerOnScreen, EveryCaptionFitsItsLabel)
{
    QTest::mouseClick(Find("imgNewM"), Qt::LeftButton);
    for (QLabel* l : Find("picBMission")->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(&window) || l->text().isEmpty() || l->wordWrap() || !l->pixmap().isNull()) continue;
        const int needed = l->fontMetrics().horizontalAdvance(l->text());
        EXPECT_LE(needed, l->contentsRect().width())
            << l->objectName().toStdString() << " \"" << l->text().toStdString() << "\" is cut";
    }
}

}  // namespace
