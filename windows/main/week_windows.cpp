// The main window's side of the week's steps (see week_windows.h).
#include "windows/main/week_windows.h"

#include "ports/controls/answer_box.h"
#include "ports/controls/main_window.h"
#include "ports/game.h"
#include "rules/week/test_series.h"
#include "windows/display/window_state.h"

namespace kav {

namespace {

// The interval is set before the timer is enabled, so the first tick already uses intervalMs.
void Arm(Game& g, Control<ControlKind::Timer> timer, int intervalMs)
{
    WindowControls window = MainWindow(g);
    window.SetTimerInterval(timer, intervalMs);
    window.SetTimerEnabled(timer, true);
}

}  // namespace

void StopNightOnWindow(Game& g)
{
    WindowControls window = MainWindow(g);
    // Four timers stop here. ShowGameLeft also stops tmrButtonP.
    for (auto timer : {frmKAV::tmrGame, frmKAV::tmrGSpeed, frmKAV::tmrTime, frmKAV::tmrMPStatus}) {
        window.SetTimerEnabled(timer, false);
    }
    window.SetVisible(frmKAV::lblMPStatus, false);
    // The units are redrawn through the window's service once the timers are off.
    window.Service().Draw_SUnits();
}

void ShowGameLeft(Game& g)
{
    WindowControls window = MainWindow(g);
    for (auto timer : {frmKAV::tmrGame, frmKAV::tmrGSpeed, frmKAV::tmrTime, frmKAV::tmrButtonP})
        window.SetTimerEnabled(timer, false);
    window.Service().Load_Cursor(kArrowPointer);

    // Zeroing the click mode, the waypoint drag and the repeat action drops any order half given
    // on the map.
    WindowState& own = Windows(g);
    own.MapClickMode = 0;
    own.WaypointDrag = 0;
    own.RepeatAction = 0;
    own.InfoListKind = 0;
    for (auto panel : {frmKAV::picBMission, frmKAV::picInfo, frmKAV::picTarget, frmKAV::picPlaneData})
        window.SetVisible(panel, false);
    // This undoes the cover and disabled panel that a network game may have left.
    window.SetVisible(frmKAV::imgMenuOff, false);
    window.SetEnabled(frmKAV::picPlanning, true);
    g.services.dialogs->ClosePlanningAssistant();
    g.services.dialogs->HideNotice();
    g.services.dialogs->CloseScenario();
}

void ShowNewGameOnOverview(Game& g)
{
    // Switch_Maps is called only while the large map is shown, so the new campaign starts on the
    // overview.
    if (g.services.display->IsLargeMapShown(g)) g.services.display->Switch_Maps(g);
    MainWindow(g).SetTimerEnabled(frmKAV::tmrTime, false);
}

void ShowNewGameMaps(Game& g)
{
    // The map is loaded before the range circles are drawn onto it.
    g.services.display->Load_Map(g);
    g.services.display->Draw_Range_Circles(g);
}

void ShowReplayGivenUp(Game& g)
{
    ShowAnswerBox(g, "  Kavrolund PBEM", "The recorded night could not be replayed.", "OK");
    // Timer1 is enabled after the box is shown.
    MainWindow(g).SetTimerEnabled(frmKAV::Timer1, true);
}

void ArmTestNight(Game& g) { Arm(g, frmKAV::tmrTest, kTestNightDelayMs); }

void ArmTestGame(Game& g) { Arm(g, frmKAV::tmrNewGame, kTestNewGameDelayMs); }

void tmrTest_Timer(Game& g)
{
    // The timer is disabled before the night starts, so it fires only once.
    MainWindow(g).SetTimerEnabled(frmKAV::tmrTest, false);
    g.services.panels->Start_Execution(g);
}

}  // namespace kav
