// Starts the game: the main window's load handler runs the start-up before the event loop, and
// its unload handler is the only way out.
#include <cstdio>
#include <cstdlib>

#include "engine/display/situation_display.h"
#include "engine/game.h"
#include "engine/night/sounds_and_clips.h"
#include "opponent/computer_opponent.h"
#include "panels/game_panels.h"
#include "ui/application.h"
#include "ui/core_entry.h"
#include "ui/dialogs/game_dialogs.h"
#include "ui/main/frmKAV.h"
#include "ui/media/display_mode.h"
#include "ui/media/media_layer.h"

int main(int argc, char** argv)
{
    kav::ui::GameApplication app(argc, argv);
    kav::ui::SetUpApplication(app);
    kav::Game game;
    kav::ui::frmKAV window(game);
    kav::SituationDisplay display;
    game.services.display = &display;
    kav::GamePanels panels;
    game.services.panels = &panels;
    // The computer plans its side at the start of each night and flies its fighters.
    kav::ComputerOpponent opponent;
    game.services.opponent = &opponent;
    kav::ui::GameDialogs dialogs(game, &window);
    game.services.dialogs = &dialogs;
    kav::ui::SystemScreen screen;
    kav::ui::DisplayMode displayMode(screen);
    auto media = kav::ui::CreateMediaLayer(game, window);
    window.SetLayers({
        [&] { displayMode.Init_DirectDraw(window); },
        [&] { return kav::Init_DirectSound(game); },
        [&] {
            displayMode.Restore_DisplayMode();
            game.services.media->Release_DirectSound();
        },
    });
    // The program ends inside the unload handler: no window, handler or timer runs after it.
    window.SetProcessEnd([] {
        std::fflush(nullptr);
        std::_Exit(0);
    });
    window.Form_Load();
    return app.exec();
}
