// The panels the engine calls (see game_panels.h).
#include "panels/game_panels.h"

#include "panels/info_window.h"

namespace kav {

void GamePanels::View_Info(Game& g) { kav::View_Info(g); }

}  // namespace kav
