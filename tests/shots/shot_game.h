// The started program for the picture drivers: a game with the situation display, the panels,
// the dialogs, the computer opponent and the display mode the program itself installs, and its
// main window loaded (the start-up run) from an installation folder. On a screen larger than the
// game, the game stands in its middle on black, as in the program. Make the GameApplication first.
#pragma once

#include "opponent/computer_opponent.h"
#include "ports/game.h"
#include "ui/application.h"
#include "ui/dialogs/game_dialogs.h"
#include "ui/main/frmKAV.h"
#include "ui/media/display_mode.h"
#include "windows/main/situation_display.h"
#include "windows/panels/game_panels.h"

namespace kav::shots {

struct ShotGame {
    explicit ShotGame(const char* installation) : folder(installation)
    {
        game.services.display = &display;
        game.services.panels = &panels;
        game.services.dialogs = &dialogs;
        game.services.opponent = &opponent;
        window.SetProcessEnd([] {});
        window.SetLayers({[this] { displayMode.Init_DirectDraw(window); }, {}, [this] { displayMode.Restore_DisplayMode(); }});
        window.Form_Load();
    }

    // Set before the window is made, which reads from it.
    struct InstallationFolder {
        explicit InstallationFolder(const char* path) { ui::SetInstallationFolder(path); }
    } folder;
    Game game;
    ui::frmKAV window{game};
    SituationDisplay display;
    GamePanels panels;
    ui::GameDialogs dialogs{game, &window};
    ComputerOpponent opponent;
    ui::SystemScreen screen;
    ui::DisplayMode displayMode{screen};
};

}  // namespace kav::shots
