// The panels the window procedures call (see game_panels.h).
#include "windows/panels/game_panels.h"

#include "windows/panels/campaign_status.h"
#include "windows/panels/info_window.h"
#include "windows/panels/raid_planner.h"
#include "windows/panels/special_events.h"
#include "windows/panels/unit_commands.h"

namespace kav {

// Each override only forwards to the kav free function of the same name with its arguments; the
// kav:: qualifier selects that free function, since the unqualified name inside a member would
// name the member itself and recurse.
void GamePanels::Start_Execution(Game& g) { kav::Start_Execution(g); }
void GamePanels::Get_Available_Units(Game& g, int slot) { kav::Get_Available_Units(g, slot); }
void GamePanels::View_Info(Game& g) { kav::View_Info(g); }
void GamePanels::CommandP(Game& g) { kav::CommandP(g); }
// Does nothing until Week is past CampaignWeeks, so it can be called after any week.
void GamePanels::EndofGame(Game& g) { kav::EndofGame(g); }
void GamePanels::Start_Planning(Game& g) { kav::Start_Planning(g); }
void GamePanels::End_MissionPlanning(Game& g) { kav::End_MissionPlanning(g); }
void GamePanels::Refresh_RaidButtons(Game& g) { kav::Refresh_RaidButtons(g); }
void GamePanels::Exit_Planning(Game& g) { kav::Exit_Planning(g); }
void GamePanels::Raid_GUI(Game& g) { kav::Raid_GUI(g); }
void GamePanels::imgMTime_Click(Game& g, int index) { kav::imgMTime_Click(g, index); }

// The unit list, aircraft slot and city flak procedures forward in the same way.
void GamePanels::Unit_Stats(Game& g, int u) { kav::Unit_Stats(g, u); }
void GamePanels::imgAirplane_MouseDown(Game& g, int i, int button) { kav::imgAirplane_MouseDown(g, i, button); }
void GamePanels::Unit_Info(Game& g) { kav::Unit_Info(g); }
void GamePanels::imgUnitS_Click(Game& g, int i) { kav::imgUnitS_Click(g, i); }
void GamePanels::Set_Selected_Status(Game& g, int status, const std::vector<int>& selectedRows)
{
    kav::Set_Selected_Status(g, status, selectedRows);
}
void GamePanels::Show_City_Flak(Game& g, int t) { kav::Show_City_Flak(g, t); }

}  // namespace kav
