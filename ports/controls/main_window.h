// The typed controls of a game's main window: `MainWindow(g).SetCaption(frmKAV::lblTime, ...)`.
#pragma once

#include "ports/controls/frmKAV_controls.h"

namespace kav {

struct Game;

WindowControls MainWindow(Game& g);

}  // namespace kav
