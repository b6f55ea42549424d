// A display that shows a loaded game on the main window (Show_Loaded_Game) and does nothing else:
// for a main window started without the situation display (the started-window tests, the
// network windows' screenshots), which a load still sets up.
#pragma once

#include "ports/services/do_nothing_services.h"
#include "windows/display/loaded_game.h"

namespace kav::fakes {

class LoadedGameDisplay : public DoNothingDisplay {
public:
    void Show_Loaded_Game(Game& g, bool dayOrNightTurned) override { kav::Show_Loaded_Game(g, dayOrNightTurned); }
};

}  // namespace kav::fakes
