// The night's clock as the main window shows what the clock's rules tell it: the time labels and
// hands, the tick hand, the game timer, the pause and speed buttons, the pause's status label,
// the reset of a fresh game, and the panels a pulse refreshes.
#include "windows/display/clock_face.h"

#include <gtest/gtest.h>

#include <string>

#include "ports/controls/frmKAV_controls.h"
#include "ports/game.h"
#include "tests/fakes/recording_services.h"
#include "windows/main/window_notifications.h"

namespace kav {
namespace {

using namespace frmKAV;

// Holds the Game by value, with services wired to the fakes and a TickInterval of 1000; w is a
// shortcut to the fake main window.
class ClockFace : public ::testing::Test {
protected:
    ClockFace()
    {
        g.services = fakes.AsServices();
        g.TickInterval = 1000;
    }

    // A timer that was never set reads as off, the same as one switched off. Checks that must tell
    // the two apart read Timer(...).enabled directly.
    bool TimerOn(Control<ControlKind::Timer> timer) const
    {
        return fakes.mainWindow.Timer(timer).enabled.value_or(false);
    }

    fakes::FakeServices fakes;
    // Declared after fakes, so it binds to a member that is already built.
    fakes::FakeMainWindow& w = fakes.mainWindow;
    WindowNotifications windows;
    Game g;
};

TEST_F(ClockFace, TheClockChangedShowsTheTimeTheDateAndTheHands)
{
    // Hands are line end points, and every hand starts at the centre (12, 12). Hour 24 draws the
    // hour hand as 12:10 does, straight up at (12, 5), and :10 gives the minute hand (19, 8) in
    // both rows that have it.
    struct Case {
        int hour, minute, day;
        const char* month;
        fakes::LineEnds minuteHand, hourHand;
    } cases[] = {
        {16, 0, 1, "Aug", {12, 12, 12, 3}, {12, 12, 18, 15}},    // 4 o'clock
        {16, 30, 1, "Aug", {12, 12, 12, 21}, {12, 12, 18, 15}},  // up to half past: the first position
        {16, 40, 1, "Aug", {12, 12, 4, 16}, {12, 12, 16, 17}},   // after half past
        {24, 0, 1, "Nov", {12, 12, 12, 3}, {12, 12, 12, 5}},     // midnight counts as 0
        {0, 50, 28, "Feb", {12, 12, 5, 8}, {12, 12, 14, 6}},
        {12, 10, 13, "Dec", {12, 12, 19, 8}, {12, 12, 12, 5}},
        {23, 20, 30, "Aug", {12, 12, 20, 16}, {12, 12, 9, 6}},
        {9, 10, 5, "Oct", {12, 12, 19, 8}, {12, 12, 5, 12}},
    };
    for (const Case& c : cases) {
        g.ClockHour = static_cast<int16_t>(c.hour);
        g.ClockMinute = static_cast<int16_t>(c.minute);
        // Zero-padded as the labels show it: 9:10 gives "0910", and 0:50 gives "0050".
        g.ClockText = (c.hour < 10 ? "0" : "") + std::to_string(c.hour) + (c.minute < 10 ? "0" : "") +
                      std::to_string(c.minute);
        g.DayOfMonth = static_cast<int16_t>(c.day);
        g.MonthName = c.month;
        windows.ClockChanged(g, false);
        SCOPED_TRACE(g.ClockText);
        EXPECT_EQ(w.Caption(lblTime), g.ClockText + " hrs");
        EXPECT_EQ(w.Caption(lblTime2), g.ClockText + " hrs");
        EXPECT_EQ(w.Caption(lblDay), std::to_string(c.day));
        EXPECT_EQ(w.Caption(lblMonth), c.month);
        EXPECT_EQ(w.Line(linMinute2), c.minuteHand);
        EXPECT_EQ(w.Line(linHour2), c.hourHand);
    }
    // lblTime2 is brought to the front. With the day-or-night flag false, no map is loaded in any
    // row.
    EXPECT_TRUE(fakes.calls.Contains(fakes::FakeMainWindow::Entry("BringToFront", lblTime2)));
    EXPECT_EQ(fakes.display.calls.CountStartingWith("Load_Map"), 0) << "no turn of day or night";
}

TEST_F(ClockFace, ADayOrNightTurnLoadsTheMapsAfterTheClock)
{
    g.ClockText = "1640";
    windows.ClockChanged(g, true);
    EXPECT_EQ(fakes.display.calls.CountStartingWith("Load_Map"), 1);
    // The time caption must be set before Load_Map is recorded.
    EXPECT_LT(fakes.calls.IndexOf(fakes::FakeMainWindow::Entry("SetCaption", lblTime, "\"1640 hrs\"")),
              fakes.calls.IndexOf("Load_Map"));
}

TEST_F(ClockFace, AClockOffTheFaceLeavesTheHandsAlone)
{
    // Values that only a damaged game file gives: the text is still shown, no hand moves.
    g.ClockHour = 31;
    g.ClockMinute = 15;
    g.ClockText = "3115";
    windows.ClockChanged(g, false);
    EXPECT_EQ(w.Caption(lblTime), "3115 hrs");
    // No hand was ever set, so the lines read nullopt rather than any position.
    EXPECT_EQ(w.Line(linMinute2), std::nullopt);
    EXPECT_EQ(w.Line(linHour2), std::nullopt);
}

TEST_F(ClockFace, TheTickHandGoesRoundOncePerPulseUnderTheOtherHands)
{
    // Eight positions, one for each TickStep from 1 to 8, going clockwise from straight up at (12,
    // 4), through right at (20, 12), down at (12, 20) and left at (4, 12).
    const fakes::LineEnds hand[] = {{12, 12, 12, 4},  {12, 12, 17, 7}, {12, 12, 20, 12}, {12, 12, 17, 17},
                                    {12, 12, 12, 20}, {12, 12, 6, 17}, {12, 12, 4, 12},  {12, 12, 7, 7}};
    for (int step = 1; step <= 8; ++step) {
        // Clearing at each step makes IndexOf compare only this step's calls.
        fakes.calls.Clear();
        g.TickStep = static_cast<int16_t>(step);
        windows.ClockTicked(g);
        EXPECT_EQ(w.Line(linTimer2), hand[step - 1]) << step;
        // The tick hand is set before the hour hand is brought forward, so the hour and minute
        // hands end up over it.
        EXPECT_LT(fakes.calls.IndexOf(fakes::FakeMainWindow::Entry(
                      "SetLine", linTimer2,
                      "12 12 " + std::to_string(hand[step - 1].x2) + " " + std::to_string(hand[step - 1].y2))),
                  fakes.calls.IndexOf(fakes::FakeMainWindow::Entry("BringToFront", linHour2)));
        EXPECT_TRUE(fakes.calls.Contains(fakes::FakeMainWindow::Entry("BringToFront", linMinute2)));
    }
    // The clock moved on: the round starts again from the top, whatever the tick.
    windows.ClockAdvanced(g);
    EXPECT_EQ(w.Line(linTimer2), hand[0]);
}

TEST_F(ClockFace, TheGameTimerFollowsTheGame)
{
    g.GameTimerRuns = true;
    // PulseEnded redraws the units before switching tmrGame on.
    windows.PulseEnded(g);
    EXPECT_TRUE(TimerOn(tmrGame));
    EXPECT_TRUE(fakes.calls.Contains("Draw_SUnits"));
    EXPECT_LT(fakes.calls.IndexOf("Draw_SUnits"), fakes.calls.IndexOf("SetTimerEnabled tmrGame on"));

    g.GameTimerRuns = false;
    // With GameTimerRuns false, PulseBegan switches tmrGame off and refreshes the alert counts.
    windows.PulseBegan(g);
    EXPECT_FALSE(TimerOn(tmrGame));
    EXPECT_TRUE(fakes.calls.Contains("Update_Alert_Counts"));

    g.TickInterval = 1000;
    // Setting the takeoff speed copies TickInterval into tmrGame and switches tmrGSpeed off.
    windows.TakeoffSpeedSet(g);
    EXPECT_EQ(w.Timer(tmrGame).intervalMs, 1000);
    EXPECT_EQ(w.Timer(tmrGSpeed).enabled, false);
}

TEST_F(ClockFace, AResetGreysThePauseAndSpeedButtonsAndStopsTheTimers)
{
    // Everything the reset should undo is switched on, or the maps disabled, first, so each check
    // shows a change made by NightMachineryReset.
    for (auto timer : {tmrGame, tmrGSpeed, tmrTime, tmrMPStatus}) WindowControls(w).SetTimerEnabled(timer, true);
    WindowControls(w).SetVisible(picVStatus, true);
    WindowControls(w).SetVisible(lblMPStatus, true);
    Enable_Maps_And_Panels(g, false);
    g.TickInterval = 1000;
    g.GameTimerRuns = false;

    windows.NightMachineryReset(g);

    EXPECT_EQ(w.Timer(tmrGame).intervalMs, 1000);
    for (auto timer : {tmrGame, tmrGSpeed, tmrTime, tmrMPStatus}) EXPECT_FALSE(TimerOn(timer)) << timer.name;
    // Pause button 16 and speed button 18 end up greyed out with these pictures, and the pause
    // tool tip names SPC as its key.
    EXPECT_EQ(w.Picture(imgMMenu[16]), "591");
    EXPECT_EQ(w.Enabled(imgMMenu[16]), false);
    EXPECT_EQ(w.State(imgMMenu[16]).toolTip, "Pause Game (Click or Press \"SPC\")");
    EXPECT_EQ(w.Picture(imgMMenu[18]), "609");
    EXPECT_EQ(w.Enabled(imgMMenu[18]), false);
    EXPECT_EQ(w.Visible(picVStatus), false);
    EXPECT_EQ(w.Visible(lblMPStatus), false);
    // The maps and unit panels disabled above come back enabled.
    for (ControlId c : {ControlId(picMap), ControlId(picMap2), ControlId(picUnitData), ControlId(PicUnitData2)})
        EXPECT_EQ(w.Enabled(c), true) << c.name;
}

TEST_F(ClockFace, PauseAndResumeAtAcceleratedSpeedInANetworkGame)
{
    // A network host pausing at TickInterval 200. The maps, unit panels and speed button are
    // disabled, and lblMPStatus gets "Pausing Game..." at (800, 40), still hidden, while
    // tmrMPStatus runs.
    g.GameType = GameTypeCode::NetworkHost;
    g.TickInterval = 200;

    windows.NightPaused(g, false);

    for (ControlId c : {ControlId(picMap), ControlId(picMap2), ControlId(picUnitData), ControlId(PicUnitData2),
                        ControlId(imgMMenu[18])})
        EXPECT_EQ(w.Enabled(c), false) << c.name;
    EXPECT_EQ(w.Picture(imgMMenu[16]), "543");
    EXPECT_EQ(w.State(imgMMenu[16]).toolTip, "Resume Game");
    EXPECT_EQ(w.Picture(imgMMenu[18]), "609");
    EXPECT_FALSE(TimerOn(tmrGSpeed));
    EXPECT_EQ(w.Caption(lblMPStatus), "Pausing Game...");
    EXPECT_EQ(w.State(lblMPStatus).backColour, 0x0080FFFFu);
    EXPECT_EQ(w.PositionOf(lblMPStatus), (fakes::Position{800, 40}));
    EXPECT_EQ(w.Visible(lblMPStatus), false);
    EXPECT_TRUE(TimerOn(tmrMPStatus));

    // The peer followed: the label turns to the paused night's.
    windows.NightPauseConfirmed(g);
    EXPECT_EQ(w.Caption(lblMPStatus), "Game Paused");
    EXPECT_EQ(w.State(lblMPStatus).backColour, 0x000000FFu);

    windows.NightResumed(g);

    // Resuming enables all five controls again, restarts tmrGSpeed and stops tmrMPStatus; the
    // speed button shows 612 where the pause had set 609.
    for (ControlId c : {ControlId(picMap), ControlId(picMap2), ControlId(picUnitData), ControlId(PicUnitData2),
                        ControlId(imgMMenu[18])})
        EXPECT_EQ(w.Enabled(c), true) << c.name;
    EXPECT_EQ(w.Picture(imgMMenu[16]), "544");
    EXPECT_EQ(w.State(imgMMenu[16]).toolTip, "Pause Game");
    EXPECT_EQ(w.Picture(imgMMenu[18]), "612");
    EXPECT_TRUE(TimerOn(tmrGSpeed));
    EXPECT_FALSE(TimerOn(tmrMPStatus));
    EXPECT_EQ(w.Visible(lblMPStatus), false);
}

TEST_F(ClockFace, PauseOfASinglePlayerAtNormalSpeed)
{
    for (bool mapsStayOpen : {false, true}) {
        SCOPED_TRACE(mapsStayOpen ? "maps stay open" : "maps shut");
        // A fresh Game and fresh fakes on each pass, so an unset picMap (nullopt) shows that the
        // pause never touched the maps when they stay open.
        fakes::FakeServices f;
        Game h;
        h.services = f.AsServices();
        h.GameType = GameTypeCode::SinglePlayer;
        h.TickInterval = 1000;

        windows.NightPaused(h, mapsStayOpen);

        EXPECT_EQ(f.mainWindow.Enabled(picMap), mapsStayOpen ? std::nullopt : std::optional<bool>(false));
        EXPECT_EQ(f.mainWindow.Caption(lblMPStatus), "Game Paused");
        EXPECT_EQ(f.mainWindow.State(lblMPStatus).backColour, 0x000000FFu);
        // has_value false means tmrGSpeed was never written to, not merely left off.
        EXPECT_FALSE(f.mainWindow.Timer(tmrGSpeed).enabled.has_value()) << "no blink to stop at normal speed";
        EXPECT_EQ(f.mainWindow.Enabled(imgMMenu[18]), false);
    }
}

TEST_F(ClockFace, TheSpeedButtonAtNormalSpeed)
{
    // The flag alone picks the picture and state: 610 and enabled, or 609 and greyed out.
    windows.NightAtNormalSpeed(g, true);
    EXPECT_EQ(w.Picture(imgMMenu[18]), "610");
    EXPECT_EQ(w.Enabled(imgMMenu[18]), true);
    windows.NightAtNormalSpeed(g, false);
    EXPECT_EQ(w.Picture(imgMMenu[18]), "609");
    EXPECT_EQ(w.Enabled(imgMMenu[18]), false);
}

TEST_F(ClockFace, ThePulsesPanelsAndIcons)
{
    windows.FirstPulseOpened(g);
    // Setup_GUI must run before the cities are shown with 0.
    EXPECT_LT(fakes.calls.IndexOf("Setup_GUI"), fakes.calls.IndexOf("Show_Cities 0"));
    windows.NightMessagesOpened(g);
    EXPECT_EQ(w.Visible(picMessages), true);

    windows.MissionNotFlying(g, 33);
    // A mission that is not flying gets both its map icons parked.
    EXPECT_TRUE(w.IsParked(imgMission[33]));
    EXPECT_TRUE(w.IsParked(imgMission2[33]));

    g.SelectedUnit = 7;
    g.SelectedMission = 34;
    windows.SelectedUnitRefreshed(g);
    windows.SelectedRaidRefreshed(g);
    // The selected unit and raid numbers are passed on as they stand: unit 7 with 0, and raid 34.
    EXPECT_TRUE(fakes.calls.Contains("Get_Unit 7 0"));
    EXPECT_TRUE(fakes.calls.Contains("Get_Raid 34"));
}

}  // namespace
}  // namespace kav
