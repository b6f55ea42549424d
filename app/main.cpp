// Starts the game: the main window's load handler runs the start-up before the event loop, and
// its unload handler is the only way out.
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "devtools/ui/developer_tools.h"
#include "opponent/computer_opponent.h"
#include "ports/game.h"
#include "rules/reports/sounds_and_clips.h"
#include "ui/application.h"
#include "ui/core_entry.h"
#include "ui/dialogs/game_dialogs.h"
#include "ui/main/frmKAV.h"
#include "ui/main/media_layer.h"
#include "ui/media/display_mode.h"
#include "ui/net/receive_pump.h"
#include "ui/net/session_settings.h"
#include "ui/net/tcp_session.h"
#include "windows/main/situation_display.h"
#include "windows/panels/game_panels.h"

namespace {

// Asks for the session password without echoing it and keeps only the key derived from it.
int SetSessionPassword()
{
    termios saved{};
    const bool terminal = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &saved) == 0;
    if (terminal) {
        termios quiet = saved;
        quiet.c_lflag &= static_cast<tcflag_t>(~ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
        std::cout << "Session password: " << std::flush;
    }
    std::string password;
    std::getline(std::cin, password);
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        std::cout << "\n";
    }
    const bool stored = !password.empty() && kav::ui::StoreSessionPassword(password);
    std::fill(password.begin(), password.end(), '\0');
    std::cout << (stored ? "The session password was set.\n" : "The session password was not changed.\n");
    return stored ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--set-session-password") == 0) return SetSessionPassword();
    kav::ui::GameApplication app(argc, argv);
    kav::ui::SetUpApplication(app);
    kav::Game game;
    // A developer run logs and has the developers' tools; no setting of the game turns it on.
    if (kav::ui::DeveloperRunRequested(argc, argv)) game.LogLevel = kav::LogLevelCode::Developer;
    kav::ui::frmKAV window(game);
    auto developerTools = kav::ui::InstallDeveloperTools(window);
    kav::SituationDisplay display;
    game.services.display = &display;
    kav::GamePanels panels;
    game.services.panels = &panels;
    // The computer plans its side at the start of each night and flies its fighters.
    kav::ComputerOpponent opponent;
    game.services.opponent = &opponent;
    kav::ui::GameDialogs dialogs(game, &window);
    game.services.dialogs = &dialogs;
    kav::ui::TcpSession session(kav::ui::SessionPortsFromSettings());
    game.services.network = &session;
    dialogs.SetSession(&session, kav::ui::SessionKeyFromSettings());
    kav::ui::ReceivePump receivePump(game);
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
