// Starts the game: the main window's load handler runs the start-up before the event loop, and
// its unload handler is the only way out.
#include <cstdio>
#include <cstdlib>

#include "engine/game.h"
#include "ui/application.h"
#include "ui/core_entry.h"
#include "ui/main/frmKAV.h"

int main(int argc, char** argv)
{
    kav::ui::GameApplication app(argc, argv);
    kav::ui::SetUpApplication(app);
    kav::Game game;
    kav::ui::frmKAV window(game);
    // The program ends inside the unload handler: no window, handler or timer runs after it.
    window.SetProcessEnd([] {
        std::fflush(nullptr);
        std::_Exit(0);
    });
    window.Form_Load();
    return app.exec();
}
