// The main window's keys on the real window: the view moves with their clamps, the list step on
// the last row, the modifier rule, A on a Wilde Sau Gruppe, Space released in a replay, and a
// key on the overview map carried out once.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <memory>
#include <string>

#include "engine/display/situation_display.h"
#include "engine/game.h"
#include "tests/fakes/recording_services.h"
#include "ui/application.h"
#include "ui/main/frmKAV.h"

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
        window->SetSize("picMap", kav::kNoIndex, 1783, 1588);
        window->SetSize("picWorld", kav::kNoIndex, 100, 89);
        window->show();
        g.MapShown = 1;
    }
    void Key(int key, Qt::KeyboardModifiers m = Qt::NoModifier, QWidget* to = nullptr)
    {
        QTest::keyClick(to ? to : window.get(), Qt::Key(key), m);
    }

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
    g.AircraftTypes[47].TYPE = 1;  // a single-engine fighter
    g.SelectedUnit = 4;
    g.SoundOn = -1;
    Key(Qt::Key_A);
    EXPECT_EQ(g.MapClickMode, 0);
    EXPECT_TRUE(fakes.media.calls.Contains("Play_SoundBuffer 7 restart once"));  // sound 100
    // Without Wilde Sau fighters the same key arms the intercept order.
    g.AircraftTypes[47].TYPE = 2;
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
    QWidget* overview = window->FindWidget("picMap2");
    overview->setFocusPolicy(Qt::ClickFocus);
    overview->setFocus();
    Key(Qt::Key_D, Qt::NoModifier, overview);
    EXPECT_EQ(g.TickInterval, 200);  // once: twice would have gone back to 1000
    // Esc is the quit button once: it asks its question, or ends at once where it asks none.
    Key(Qt::Key_Escape, Qt::NoModifier, overview);
    EXPECT_EQ(processEnds + static_cast<int>(fakes.dialogs.answerBoxes.size()), 1);
}

}  // namespace
