// The typed controls of a game's main window (see main_window.h).
#include "ports/controls/main_window.h"

#include "ports/game.h"

namespace kav {

WindowControls MainWindow(Game& g) { return WindowControls(*g.services.mainWindow); }

}  // namespace kav
