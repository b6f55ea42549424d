// The window layer's notifications of the clock, the tick and the pulse: the clock face, the
// game timer, the pause and speed buttons, and the panels a pulse refreshes.
#include "windows/main/window_notifications.h"

#include "ports/controls/main_window.h"
#include "ports/game.h"
#include "windows/display/clock_face.h"

namespace kav {

void WindowNotifications::ClockAdvanced(Game& g) { Reset_Tick_Hand(g); }

void WindowNotifications::ClockChanged(Game& g, bool dayOrNightTurned)
{
    Show_Clock_Face(g);
    // The maps switch between their day and night pictures.
    if (dayOrNightTurned) g.services.display->Load_Map(g);
}

void WindowNotifications::ClockTicked(Game& g) { Show_Tick_Hand(g); }

void WindowNotifications::NightMachineryReset(Game& g) { Show_Night_Machinery_Reset(g); }

void WindowNotifications::NightPaused(Game& g, bool mapsStayOpen) { Show_Night_Paused(g, mapsStayOpen); }

void WindowNotifications::NightResumed(Game& g) { Show_Night_Resumed(g); }

void WindowNotifications::NightPauseConfirmed(Game& g) { Show_Paused_Status(g); }

void WindowNotifications::NightAtNormalSpeed(Game& g, bool playerMayChange)
{
    Show_Normal_Speed_Button(g, playerMayChange);
}

void WindowNotifications::PulseBegan(Game& g)
{
    Show_Game_Timer(g);
    g.services.display->Update_Alert_Counts(g);
}

void WindowNotifications::TakeoffSpeedSet(Game& g) { Show_Takeoff_Speed(g); }

void WindowNotifications::FirstPulseOpened(Game& g)
{
    g.services.display->Setup_GUI(g);
    g.services.mainWindow->Show_Cities(0);
}

void WindowNotifications::NightMessagesOpened(Game& g) { MainWindow(g).BringOut(frmKAV::picMessages); }

void WindowNotifications::MissionNotFlying(Game& g, int slot)
{
    WindowControls window = MainWindow(g);
    window.Park(frmKAV::imgMission[slot]);
    window.Park(frmKAV::imgMission2[slot]);
}

void WindowNotifications::SelectedUnitRefreshed(Game& g) { g.services.display->Get_Unit(g, g.SelectedUnit, 0); }

void WindowNotifications::SelectedRaidRefreshed(Game& g) { g.services.display->Get_Raid(g, g.SelectedMission); }

void WindowNotifications::PulseEnded(Game& g)
{
    g.services.mainWindow->Draw_SUnits();
    Show_Game_Timer(g);
}

}  // namespace kav
