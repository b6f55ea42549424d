// The typed controls of a game's main window (see main_window.h).
#include "engine/windows/main_window.h"

#include "engine/game.h"

namespace kav {

WindowControls MainWindow(Game& g) { return WindowControls(*g.services.mainWindow); }

}  // namespace kav
