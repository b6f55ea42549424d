// The night's clock on the main window (see clock_face.h).
#include "windows/display/clock_face.h"

#include <array>
#include <string>

#include "ports/controls/colours.h"
#include "ports/controls/main_window.h"
#include "ports/controls/pictures.h"
#include "ports/game.h"
#include "rules/night/clock.h"
#include "rules/week/game_tick.h"
#include "windows/display/window_state.h"

namespace kav {

namespace {

struct HandEnd {
    int x2, y2;
};

// The clock face is 25 x 25 pixels; every hand starts at its centre.
constexpr int kFaceCentre = 12;

// Outer end of the minute hand for minutes 0, 10, .. 50.
constexpr HandEnd kMinuteHand[6] = {{12, 3}, {19, 8}, {20, 16}, {12, 21}, {4, 16}, {5, 8}};

// Outer end of the hour hand on a twelve-hour face, up to half past and after it.
constexpr HandEnd kHourHand[12] = {{12, 5}, {14, 7}, {17, 9},  {19, 12}, {18, 15}, {14, 18},
                                   {12, 19}, {8, 17}, {5, 14}, {5, 12},  {7, 9},   {9, 6}};
constexpr HandEnd kHourHandLate[12] = {{14, 6}, {17, 8}, {19, 11}, {19, 14}, {16, 17}, {13, 19},
                                       {9, 18}, {6, 16}, {5, 13},  {6, 10},  {8, 7},   {11, 5}};

// The outer end of the tick hand by TickStep 1..8; every pulse starts it at the first.
constexpr std::array<HandEnd, kTicksPerPulse> kTickHand = {
    {{12, 4}, {17, 7}, {20, 12}, {17, 17}, {12, 20}, {6, 17}, {4, 12}, {7, 7}}};

// The pause label's colours: red for a paused night, pale yellow while the peer is asked.
constexpr uint32_t kPaleYellow = 0x0080FFFF;

void SetHand(Game& g, Control<ControlKind::Line> hand, HandEnd end)
{
    MainWindow(g).SetLine(hand, kFaceCentre, kFaceCentre, end.x2, end.y2);
}

void SetClockHands(Game& g)
{
    if (g.ClockMinute >= 0 && g.ClockMinute <= 60 && g.ClockMinute % 10 == 0) {
        SetHand(g, frmKAV::linMinute2, kMinuteHand[(g.ClockMinute / 10) % 6]);
    }
    if (g.ClockHour >= 0 && g.ClockHour <= 24) {
        const int hour = g.ClockHour % 12;
        SetHand(g, frmKAV::linHour2, g.ClockMinute > 30 ? kHourHandLate[hour] : kHourHand[hour]);
    }
}

}  // namespace

void Show_Clock_Face(Game& g)
{
    WindowControls window = MainWindow(g);
    window.SetCaption(frmKAV::lblTime, g.ClockText + " hrs");
    window.SetCaption(frmKAV::lblTime2, g.ClockText + " hrs");
    window.BringToFront(frmKAV::lblTime2);
    window.SetCaption(frmKAV::lblDay, std::to_string(g.DayOfMonth));
    window.SetCaption(frmKAV::lblMonth, g.MonthName);
    SetClockHands(g);
}

void Reset_Tick_Hand(Game& g) { SetHand(g, frmKAV::linTimer2, kTickHand[0]); }

void Show_Tick_Hand(Game& g)
{
    // A TickStep off the face (only the rules' own tests set one) shows the first position.
    const bool onFace = g.TickStep >= 1 && g.TickStep <= kTicksPerPulse;
    SetHand(g, frmKAV::linTimer2, kTickHand[onFace ? static_cast<std::size_t>(g.TickStep - 1) : 0]);
    WindowControls window = MainWindow(g);
    window.BringToFront(frmKAV::linMinute2);
    window.BringToFront(frmKAV::linHour2);
}

void Show_Game_Timer(Game& g) { MainWindow(g).SetTimerEnabled(frmKAV::tmrGame, g.GameTimerRuns); }

void Show_Game_Timer_Interval(Game& g) { MainWindow(g).SetTimerInterval(frmKAV::tmrGame, g.TickInterval); }

void Enable_Maps_And_Panels(Game& g, bool enabled)
{
    WindowControls window = MainWindow(g);
    window.SetEnabled(frmKAV::picMap, enabled);
    window.SetEnabled(frmKAV::picMap2, enabled);
    window.SetEnabled(frmKAV::picUnitData, enabled);
    window.SetEnabled(frmKAV::PicUnitData2, enabled);
}

void Show_Night_Machinery_Reset(Game& g)
{
    WindowControls window = MainWindow(g);
    Show_Game_Timer_Interval(g);
    Show_Game_Timer(g);
    window.SetTimerEnabled(frmKAV::tmrGSpeed, false);
    window.SetTimerEnabled(frmKAV::tmrTime, false);

    // Pause and speed buttons greyed until a night runs.
    window.SetPicture(frmKAV::imgMMenu[CommandButton::Pause], Picture::PauseGreyed);
    window.SetEnabled(frmKAV::imgMMenu[CommandButton::Pause], false);
    window.SetToolTip(frmKAV::imgMMenu[CommandButton::Pause], "Pause Game (Click or Press \"SPC\")");
    window.SetPicture(frmKAV::imgMMenu[CommandButton::Speed], Picture::SpeedGreyed);
    window.SetEnabled(frmKAV::imgMMenu[CommandButton::Speed], false);

    // A fresh campaign shows nothing of the last one: the status screen, left open by the
    // final status of a campaign that was over, would lie under the next game's panels.
    window.SetVisible(frmKAV::picVStatus, false);
    // Nor anything of a pause the last game was left in: the next game's maps and unit panels
    // take clicks, and no "Game Paused" flashes over them. Nor a network status of the last
    // game: its next blink starts shown, as the first game's did.
    Enable_Maps_And_Panels(g, true);
    window.SetTimerEnabled(frmKAV::tmrMPStatus, false);
    window.SetVisible(frmKAV::lblMPStatus, false);
    Windows(g).StatusBlinkCount = 0;
}

void Show_Paused_Status(Game& g)
{
    WindowControls window = MainWindow(g);
    window.SetCaption(frmKAV::lblMPStatus, "Game Paused");
    window.SetBackColour(frmKAV::lblMPStatus, kRed);
}

void Show_Night_Paused(Game& g, bool mapsStayOpen)
{
    WindowControls window = MainWindow(g);
    if (!mapsStayOpen) Enable_Maps_And_Panels(g, false);
    window.SetToolTip(frmKAV::imgMMenu[CommandButton::Pause], "Resume Game");
    window.SetPicture(frmKAV::imgMMenu[CommandButton::Pause], Picture::ResumeButton);
    if (g.TickInterval == kFastTickMs) {
        window.SetTimerEnabled(frmKAV::tmrGSpeed, false);
        window.SetPicture(frmKAV::imgMMenu[CommandButton::Speed], Picture::SpeedGreyed);
    }
    window.SetEnabled(frmKAV::imgMMenu[CommandButton::Speed], false);
    // A network peer has yet to stop its night: the label says so until it confirms.
    if (g.IsNetworkGame()) {
        window.SetCaption(frmKAV::lblMPStatus, "Pausing Game...");
        window.SetBackColour(frmKAV::lblMPStatus, kPaleYellow);
    } else {
        Show_Paused_Status(g);
    }
    window.Move(frmKAV::lblMPStatus, 800, 40);
    window.SetVisible(frmKAV::lblMPStatus, false);
    window.SetTimerEnabled(frmKAV::tmrMPStatus, true);
}

void Show_Night_Resumed(Game& g)
{
    WindowControls window = MainWindow(g);
    Enable_Maps_And_Panels(g, true);
    window.SetToolTip(frmKAV::imgMMenu[CommandButton::Pause], "Pause Game");
    window.SetPicture(frmKAV::imgMMenu[CommandButton::Pause], Picture::PauseButton);
    if (g.TickInterval == kFastTickMs) {
        window.SetTimerEnabled(frmKAV::tmrGSpeed, true);
        window.SetPicture(frmKAV::imgMMenu[CommandButton::Speed], Picture::SpeedFast);
    }
    window.SetEnabled(frmKAV::imgMMenu[CommandButton::Speed], true);
    window.SetTimerEnabled(frmKAV::tmrMPStatus, false);
    window.SetVisible(frmKAV::lblMPStatus, false);
}

void Show_Normal_Speed_Button(Game& g, bool playerMayChange)
{
    WindowControls window = MainWindow(g);
    window.SetPicture(frmKAV::imgMMenu[CommandButton::Speed], playerMayChange ? Picture::SpeedNormal : Picture::SpeedGreyed);
    window.SetEnabled(frmKAV::imgMMenu[CommandButton::Speed], playerMayChange);
}

void Show_Takeoff_Speed(Game& g)
{
    Show_Game_Timer_Interval(g);
    MainWindow(g).SetTimerEnabled(frmKAV::tmrGSpeed, false);
}

}  // namespace kav
