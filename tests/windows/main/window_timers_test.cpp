// The main window's timer ticks: the held button's repeat, the blinking speed button against
// the game tick, the bomb burst and a second burst during it, the command points flash, and
// the one-shot return to the game set-up.
#include "ports/controls/frmKAV_controls.h"
#include "tests/support/own_installation.h"
#include "windows/display/window_state.h"
#include "windows/main/window_timers.h"

#include "rules/week/game_tick.h"
#include "tests/support/game_timer.h"
#include "tests/windows/main/window_fixture.h"
#include "windows/display/airfield_display.h"
#include "windows/main/command_bar.h"

namespace kav::testing {
namespace {

using namespace frmKAV;

class WindowTimersTest : public WindowFixture {
protected:
    WindowTimersTest()
    {
        g.GamePhase = GamePhaseCode::BetweenPulses;
        g.SelectedUnit = 1;
        g.Running = kRunning;
    }
    int Clicks() const
    {
        const auto played = Played();
        return static_cast<int>(std::count(played.begin(), played.end(), kClick));
    }
};

// Holding Next Gruppe steps on every 300 ms tick with a click each; the release stops it and
// the click that follows the release makes one more step.
TEST_F(WindowTimersTest, HeldNextGruppeStepsOnEveryTick)
{
    imgMMenu_MouseDown(g, 6);
    for (int tick = 0; tick < 3; ++tick) tmrButtonP_Timer(g);
    EXPECT_EQ(g.SelectedUnit, 4);
    EXPECT_EQ(Clicks(), 3);
    imgMMenu_MouseUp(g, 6);
    imgMMenu_Click(g, 6);
    EXPECT_EQ(g.SelectedUnit, 5);
    EXPECT_EQ(fakes.mainWindow.Timer(tmrButtonP).enabled, false);
}

TEST_F(WindowTimersTest, QuickClickStepsOnce)
{
    imgMMenu_MouseDown(g, 7);
    imgMMenu_MouseUp(g, 7);
    imgMMenu_Click(g, 7);
    EXPECT_EQ(g.SelectedUnit, 30);
}

// A take-off button of the raid planner is let go without stopping the timer: its next tick
// only clicks and stops.
TEST_F(WindowTimersTest, ReleasedTakeOffButtonClicksOnceMore)
{
    WindowControls(fakes.mainWindow).SetTimerEnabled(tmrButtonP, true);
    Windows(g).RepeatAction = 0;
    const GameState before = g;
    tmrButtonP_Timer(g);
    EXPECT_EQ(Clicks(), 1);
    EXPECT_EQ(fakes.mainWindow.Timer(tmrButtonP).enabled, false);
    EXPECT_TRUE(SameState(before, g));
}

TEST_F(WindowTimersTest, AcceleratedSpeedButtonBlinksAndTheGameTickLeavesItAlone)
{
    g.PlayerSide = SideCode::British;
    g.TickInterval = 200;
    g.TickStep = 3;
    std::vector<std::string> pictures;
    for (int tick = 0; tick < 3; ++tick) {
        tmrGSpeed_Timer(g);
        kav::testing::FireGameTimer(g);
        pictures.push_back(*Picture(imgMMenu[18]));
    }
    EXPECT_EQ(pictures, (std::vector<std::string>{"612", "614", "612"}));
    imgMMenu_Click(g, 18);  // back to normal
    kav::testing::FireGameTimer(g);
    EXPECT_EQ(Picture(imgMMenu[18]), "610");
}

TEST_F(WindowTimersTest, BombBurstRunsThirtySixStepsSharedByASecondBurst)
{
    g.SoundOn = -1;
    Show_Bomb_Burst(g, 400, 300);
    std::vector<std::string> pictures;
    for (int step = 1; step <= 20; ++step) {
        tmrBomb_Timer(g);
        pictures.push_back(*Picture(imgBombing));
    }
    EXPECT_EQ(pictures[0], "\\bitmaps\\burst1.png");
    EXPECT_EQ(pictures[8], "\\bitmaps\\burst9.png");
    EXPECT_EQ(pictures[9], "\\bitmaps\\burst1.png");
    EXPECT_EQ(Picture(imgBombing2), Picture(imgBombing));

    // A second burst moves the pictures and the steps go on from 20.
    Show_Bomb_Burst(g, 600, 500);
    const fakes::Position moved = *fakes.mainWindow.PositionOf(imgBombing);
    int ticks = 0;
    while (fakes.mainWindow.Timer(tmrBomb).enabled == true && ticks < 100) {
        tmrBomb_Timer(g);
        ++ticks;
    }
    EXPECT_EQ(ticks, 16);
    EXPECT_NE(moved, (fakes::Position{kParked, kParked}));
    EXPECT_TRUE(fakes.mainWindow.IsParked(imgBombing));
    EXPECT_TRUE(fakes.mainWindow.IsParked(imgBombing2));
    const auto played = Played();
    EXPECT_EQ(std::count(played.begin(), played.end(), kExplosion), 4);  // steps 1, 10, 19 and 27
    EXPECT_EQ(Windows(g).BombStep, 0);
}

TEST_F(WindowTimersTest, CommandPointsFlashThreeTimesAndGiveTheColoursBack)
{
    WindowControls(fakes.mainWindow).SetBackColour(lblCPoints, Rgb(181, 115, 66));
    WindowControls(fakes.mainWindow).SetForeColour(lblCPoints, Rgb(0, 0, 0));
    WindowControls(fakes.mainWindow).SetTimerEnabled(tmrFlash, true);
    std::vector<uint32_t> backs;
    for (int tick = 1; tick <= 6; ++tick) {
        if (tick == 3)
            WindowControls(fakes.mainWindow).SetTimerEnabled(tmrFlash, true);  // a new start goes on
        tmrFlash_Timer(g);
        backs.push_back(*fakes.mainWindow.State(lblCPoints).backColour);
    }
    const uint32_t orange = Rgb(255, 128, 0);
    const uint32_t own = Rgb(181, 115, 66);
    EXPECT_EQ(backs, (std::vector<uint32_t>{orange, own, orange, own, orange, own}));
    EXPECT_EQ(fakes.mainWindow.State(lblCPoints).foreColour, Rgb(0, 0, 0));
    EXPECT_EQ(fakes.mainWindow.Timer(tmrFlash).enabled, false);
    EXPECT_EQ(Windows(g).FlashCount, 0);
}

TEST_F(WindowTimersTest, StatusLabelBlinks)
{
    std::vector<bool> shown;
    for (int tick = 0; tick < 4; ++tick) {
        tmrMPStatus_Timer(g);
        shown.push_back(*fakes.mainWindow.Visible(lblMPStatus));
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false}));
}

TEST_F(WindowTimersTest, Timer1GoesBackToTheSetUpWithAFreshCampaignOnce)
{
    fakes.platform.installationFolder = kav::testing::OwnInstallation();
    g.AircraftFilePath = std::string(KAV_STAGE_DIR) + "/data/aircraft.dat";
    WindowControls(fakes.mainWindow).SetTimerEnabled(Timer1, true);
    Timer1_Timer(g);
    EXPECT_EQ(fakes.mainWindow.Timer(Timer1).enabled, false);
    EXPECT_TRUE(fakes.calls.Contains("ShowPlayerSide"));
    EXPECT_EQ(g.Week, 1);
    EXPECT_EQ(g.TickInterval, 1000);
}

}  // namespace
}  // namespace kav::testing
