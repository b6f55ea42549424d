// What the main window shows of the week's steps when the rules tell it: the night stopping, a
// new campaign on the overview map, the night's seconds counted, a replay given up.
#include "windows/main/week_windows.h"

#include <gtest/gtest.h>

#include <memory>

#include "ports/controls/frmKAV_controls.h"
#include "ports/controls/main_window.h"
#include "ports/game.h"
#include "tests/fakes/recording_services.h"
#include "windows/main/window_notifications.h"

namespace kav {
namespace {

// Stands on its own fakes and game, without the window fixture's situation display or seeded
// units.
class WeekWindowsTest : public ::testing::Test {
protected:
    WeekWindowsTest() { g.services = fakes.AsServices(); }

    // A timer never set counts as off.
    bool TimerOn(Control<ControlKind::Timer> timer) const
    {
        return fakes.mainWindow.Timer(timer).enabled.value_or(false);
    }

    fakes::FakeServices fakes;
    WindowNotifications windows;
    std::unique_ptr<Game> game = std::make_unique<Game>();
    Game& g = *game;
};

TEST_F(WeekWindowsTest, TheNightStoppedStopsItsTimersAndStatusThenDrawsTheUnits)
{
    WindowControls window(fakes.mainWindow);
    // All five timers and the status label are switched on first, so the checks show which ones
    // the night's stop turns off.
    for (auto timer : {frmKAV::tmrGame, frmKAV::tmrGSpeed, frmKAV::tmrTime, frmKAV::tmrMPStatus, frmKAV::tmrFlash})
        window.SetTimerEnabled(timer, true);
    window.SetVisible(frmKAV::lblMPStatus, true);

    windows.NightStopped(g);

    for (auto timer : {frmKAV::tmrGame, frmKAV::tmrGSpeed, frmKAV::tmrTime, frmKAV::tmrMPStatus})
        EXPECT_FALSE(TimerOn(timer)) << timer.name;
    // The flash timer stays on.
    EXPECT_TRUE(TimerOn(frmKAV::tmrFlash)) << "not a timer of the night";
    EXPECT_EQ(fakes.mainWindow.Visible(frmKAV::lblMPStatus), false);
    // The units are drawn only after the status timer is off.
    EXPECT_GT(fakes.calls.IndexOf("Draw_SUnits"), fakes.calls.IndexOf("SetTimerEnabled tmrMPStatus off"));
}

TEST_F(WeekWindowsTest, ANewGameBeginsOnTheOverviewMapWithoutCountingTheNightsSeconds)
{
    // Tried from both maps: `Switch_Maps` is called only when the large map was showing, and the
    // overview shows afterwards either way.
    for (const bool largeMap : {true, false}) {
        fakes.calls.Clear();
        fakes.display.largeMapShown = largeMap;
        // The clock is on first, so the check shows the new game stops it.
        WindowControls(fakes.mainWindow).SetTimerEnabled(frmKAV::tmrTime, true);

        windows.NewGameBegan(g);

        EXPECT_FALSE(fakes.display.largeMapShown);
        EXPECT_EQ(fakes.calls.CountStartingWith("Switch_Maps"), largeMap ? 1 : 0);
        EXPECT_FALSE(TimerOn(frmKAV::tmrTime));
    }
}

TEST_F(WeekWindowsTest, TheNightsClockCountsItsSecondsOnceStarted)
{
    windows.NightClockStarted(g);
    EXPECT_TRUE(TimerOn(frmKAV::tmrTime));
}

TEST_F(WeekWindowsTest, AReplayGivenUpTellsThePlayerAndGoesBackToTheSetUp)
{
    windows.ReplayGivenUp(g);
    ASSERT_EQ(fakes.dialogs.answerBoxes.size(), 1u);
    EXPECT_EQ(fakes.dialogs.answerBoxes[0].title, "  Kavrolund PBEM");
    EXPECT_EQ(fakes.dialogs.answerBoxes[0].text, "The recorded night could not be replayed.");
    EXPECT_EQ(fakes.dialogs.answerBoxes[0].buttons, "OK");
    // The box is followed by `Timer1`, whose tick returns to the set-up.
    EXPECT_TRUE(TimerOn(frmKAV::Timer1));
}

}  // namespace
}  // namespace kav
