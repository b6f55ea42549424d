// The end of the planning phase and the start of the night (see raid_planner.h).
#include "ports/controls/answer_box.h"
#include "ports/controls/main_window.h"
#include "ports/game.h"
#include "ports/records/mission.h"
#include "ports/records/unit.h"
#include "rules/campaign/unit_rules.h"
#include "rules/night/raid_timing.h"
#include "rules/protocol/session_layer.h"
#include "rules/reports/messages.h"
#include "rules/week/night_start.h"
#include "rules/week/quit_game.h"
#include "windows/display/window_state.h"
#include "windows/panels/info_window.h"
#include "windows/panels/raid_planner.h"

namespace kav {

using namespace frmKAV;

namespace {

// The waiting player's status label: light yellow while the other still plans.
constexpr uint32_t kWaitingBack = 0x0080FFFF;

// The planning menu's lower buttons covered and the status blinking while the peer plans on.
void WaitForPeer(Game& g, const char* status)
{
    WindowControls window = MainWindow(g);
    window.SetCaption(lblMPStatus, status);
    window.SetBackColour(lblMPStatus, kWaitingBack);
    window.SetTimerEnabled(tmrMPStatus, true);
    window.SetVisible(imgMenuOff, true);
    window.BringToFront(imgMenuOff);
}

// The British e-mail player saves his turn for the German player; only a turn file written
// ends his planning, and the set-up then opens on a fresh campaign.
void SaveEmailTurn(Game& g)
{
    if (!g.services.dialogs->ShowFileWindow(true)) return;
    // The file window's own return to the set-up is done here, once.
    MainWindow(g).SetTimerEnabled(Timer1, false);
    Windows(g).ReturnToSetup = 0;
    Return_To_Game_Setup(g);
}

// The first Gruppe of the player's side on Alert or committed; 0 when none is.
int FirstReadyGruppe(const Game& g)
{
    for (int unit = FirstGermanUnit; unit <= LastGermanUnit; ++unit) {
        const int status = g.Units[unit].Status;
        if (Unit_Is_Available(g, unit, g.PlayerSide) && (status == StatusCode::Alert || status == StatusCode::Committed))
            return unit;
    }
    return 0;
}

// The panels' first selection of the night: the German player's first Gruppe on Alert or
// committed (none when no Gruppe is), then for either side the first raid slot, shown when it
// holds a raid.
void ShowFirstSelection(Game& g)
{
    if (g.PlayerSide == SideCode::German) {
        // With no Gruppe ready the selection holds none rather than a stale one.
        g.PreviousUnit = g.SelectedUnit;
        g.SelectedUnit = static_cast<int16_t>(FirstReadyGruppe(g));
        if (g.SelectedUnit != 0) g.services.display->Get_Unit(g, g.SelectedUnit, 0);
    }
    g.PreviousMission = g.SelectedMission;
    g.SelectedMission = FirstRaidSlot;
    if (g.Missions[FirstRaidSlot].MissionType < 1) return;
    g.services.display->Get_Raid(g, FirstRaidSlot);
    // The panel's times are the raid's own, as the stepping and the pulses show them, not those
    // of the raid the British player timed last in the planner. The German player's panel never
    // carries a raid's times.
    if (g.PlayerSide == SideCode::British) Show_Raid_Times(g, FirstRaidSlot);
}

}  // namespace

void Exit_Planning(Game& g)
{
    Reset_Messages_And_Speed(g);
    if (ShowAnswerBox(g, "  Kavrolund", "Are you sure you want to quit the planning phase?", "Yes/No", 0) != "Yes")
        return;
    if (g.GameType == GameTypeCode::PlayByEmail && g.PlayerSide == SideCode::British) {
        SaveEmailTurn(g);
        return;
    }
    WindowControls window = MainWindow(g);
    if (g.GameType == GameTypeCode::NetworkClient) window.SetEnabled(picPlanning, false);
    switch (Hand_Over_Planning(g)) {
    case PlanningHandoverStep::BothDone:
        window.SetCaption(lblMPStatus, "Standby...");
        window.SetTimerEnabled(tmrMPStatus, true);
        return;
    case PlanningHandoverStep::WaitForHost: WaitForPeer(g, "Host is still planning..."); return;
    case PlanningHandoverStep::WaitForClient: WaitForPeer(g, "Client is still planning..."); return;
    case PlanningHandoverStep::StartNight: break;
    }
    g.services.panels->Start_Execution(g);
}

void Start_Execution(Game& g)
{
    CloseSpecialEventsCard(g);
    NightWindowSteps window;
    window.beforeNightStart = [](Game& game) { MainWindow(game).SetVisible(imgMenuOff, false); };
    window.afterTimers = [](Game& game) {
        WindowControls w = MainWindow(game);
        w.SetTimerEnabled(tmrMPStatus, false);
        w.SetVisible(lblMPStatus, false);
    };
    window.afterTechBalance = [](Game& game) { MainWindow(game).SetVisible(picPlanning, false); };
    // The first pulse is resolved on screen, its messages and clips shown as it goes, and it may
    // run the clock on for hours to the first take-off: the panels show the night's first
    // selection in the night's form from the moment the night's layout stands, not the
    // planning's until the pulse is over. The pulse's own end then refreshes the same selection.
    window.afterNightLayout = ShowFirstSelection;
    StartNight(g, window);
}

}  // namespace kav
