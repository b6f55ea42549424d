// The typed controls of a game's main window: `MainWindow(g).SetCaption(frmKAV::lblTime, ...)`.
#pragma once

#include "engine/windows/controls.h"
#include "engine/windows/frmKAV_controls.h"

namespace kav {

struct Game;

WindowControls MainWindow(Game& g);

}  // namespace kav
