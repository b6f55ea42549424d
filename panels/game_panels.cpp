// The panels the engine calls (see game_panels.h).
#include "panels/game_panels.h"

#include "engine/panels/campaign_status.h"
#include "engine/panels/special_events.h"
#include "panels/info_window.h"
#include "panels/unit_commands.h"

namespace kav {

void GamePanels::View_Info(Game& g) { kav::View_Info(g); }
void GamePanels::CommandP(Game& g) { kav::CommandP(g); }
void GamePanels::EndofGame(Game& g) { kav::EndofGame(g); }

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
