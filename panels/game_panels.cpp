// The panels the engine calls (see game_panels.h).
#include "panels/game_panels.h"

#include "engine/panels/campaign_status.h"
#include "engine/panels/special_events.h"
#include "panels/info_window.h"

namespace kav {

void GamePanels::View_Info(Game& g) { kav::View_Info(g); }
void GamePanels::CommandP(Game& g) { kav::CommandP(g); }
void GamePanels::EndofGame(Game& g) { kav::EndofGame(g); }

}  // namespace kav
