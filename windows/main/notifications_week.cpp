// How the main window shows the week's steps: a new game, the weekly turn, the night's opening
// and end (see window_notifications.h).
#include "ports/controls/main_window.h"
#include "ports/game.h"
#include "rules/reports/war_diary.h"
#include "windows/main/week_windows.h"
#include "windows/main/window_notifications.h"

namespace kav {

void WindowNotifications::NightStopped(Game& g) { StopNightOnWindow(g); }

// Runs the alert label's own click handler for index 0, so clearing the filter takes the same path
// as the player's click.
void WindowNotifications::UnitFilterCleared(Game& g) { g.services.mainWindow->lblAlert_Click(0); }

// The save window; the player may close it unsaved.
void WindowNotifications::TurnFileReady(Game& g) { g.services.mainWindow->imgMMenu_Click(CommandButton::Save); }

// The war diary's path is handed to the dialog as a string.
void WindowNotifications::NightDiaryClosed(Game& g) { g.services.dialogs->ShowWarDiary(WarDiaryPath(g).string()); }

// The airfield icons are redrawn once the raid slots are emptied.
void WindowNotifications::RaidSlotsCleared(Game& g) { g.services.display->Update_Airfield_Icons(g); }

void WindowNotifications::PhaseChanged(Game& g) { g.services.display->Setup_GUI(g); }

void WindowNotifications::WeekWeatherSet(Game& g) { g.services.display->Load_Map(g); }

void WindowNotifications::CampaignEnded(Game& g) { g.services.panels->EndofGame(g); }

void WindowNotifications::GameLeft(Game& g) { ShowGameLeft(g); }

void WindowNotifications::NewGameBegan(Game& g) { ShowNewGameOnOverview(g); }

void WindowNotifications::GameLoaded(Game& g, bool dayOrNightTurned)
{
    // dayOrNightTurned goes to the display unchanged.
    g.services.display->Show_Loaded_Game(g, dayOrNightTurned);
}

void WindowNotifications::WeekSummariesCleared(Game& g) { g.services.display->Clear_History_Chart(g); }

void WindowNotifications::NewGameReady(Game& g) { ShowNewGameMaps(g); }

// Only the night's clock starts here. Show_Night_Opened_By_Host also shows the cities.
void WindowNotifications::NightClockStarted(Game& g) { MainWindow(g).SetTimerEnabled(frmKAV::tmrTime, true); }

void WindowNotifications::ReplayGivenUp(Game& g) { ShowReplayGivenUp(g); }

// The delays belong to the test series (kTestNightDelayMs, kTestNewGameDelayMs) and are applied in
// week_windows.cpp.
void WindowNotifications::TestNightDue(Game& g) { ArmTestNight(g); }

void WindowNotifications::TestGameDue(Game& g) { ArmTestGame(g); }

}  // namespace kav
