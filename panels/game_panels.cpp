// The panels the engine calls (see game_panels.h).
#include "panels/game_panels.h"

#include "engine/campaign/demand_checks.h"
#include "engine/panels/campaign_status.h"
#include "engine/panels/special_events.h"
#include "panels/info_window.h"
#include "panels/raid_planner.h"

namespace kav {

// Each override passes the game, and any slot or index, straight on to the free procedure of the
// same name. The kav:: qualification makes the call reach that free function instead of recursing
// into the member.
void GamePanels::Start_Execution(Game& g) { kav::Start_Execution(g); }
void GamePanels::Get_Available_Units(Game& g, int slot) { kav::Get_Available_Units(g, slot); }
void GamePanels::View_Info(Game& g) { kav::View_Info(g); }
void GamePanels::CommandP(Game& g) { kav::CommandP(g); }
void GamePanels::EndofGame(Game& g) { kav::EndofGame(g); }
void GamePanels::IsPellbrook_Happy(Game& g) { kav::IsPellbrook_Happy(g); }
// The free check's numeric result becomes a bool here: true only when it returns 0, and false for
// any other value.
bool GamePanels::Check_MoralFibre(Game& g) { return kav::Check_MoralFibre(g) == 0; }
void GamePanels::Start_Planning(Game& g) { kav::Start_Planning(g); }
void GamePanels::End_MissionPlanning(Game& g) { kav::End_MissionPlanning(g); }
void GamePanels::Refresh_RaidButtons(Game& g) { kav::Refresh_RaidButtons(g); }
void GamePanels::Exit_Planning(Game& g) { kav::Exit_Planning(g); }
void GamePanels::Raid_GUI(Game& g) { kav::Raid_GUI(g); }
void GamePanels::imgMTime_Click(Game& g, int index) { kav::imgMTime_Click(g, index); }

}  // namespace kav
