// Takes pictures of the chat bar and the network status window in a network game of two games in
// one process over the in-memory session: the host sends its campaign to the client, the two
// players exchange chat lines, and the status window is shown as the developer key shows it. For a
// person to compare with the windows' layouts. Run it under an X server (Xvfb) of 1024x768x24:
//     kav_net_windows_shots OUTDIR
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <filesystem>

#include "ports/game.h"
#include "ports/services/do_nothing_services.h"
#include "rules/files/file_helpers.h"
#include "rules/net/chat.h"
#include "rules/night/clock.h"
#include "rules/protocol/in_memory_network.h"
#include "rules/protocol/message_codec.h"
#include "rules/protocol/receive.h"
#include "rules/protocol/status_list.h"
#include "rules/savegame/game_transfer.h"
#include "rules/week/new_game.h"
#include "tests/fakes/loaded_game_display.h"
#include "ui/application.h"
#include "ui/core_entry.h"
#include "ui/dialogs/frmPlayerSide.h"
#include "ui/dialogs/game_dialogs.h"
#include "ui/main/frmKAV.h"
#include "ui/net/frmKAVCommo.h"
#include "ui/net/net_windows.h"

namespace {

using namespace kav;

QString outDir;

void Shoot(const QString& name, QRect area = QRect(0, 0, 1024, 768))
{
    for (int i = 0; i < 30; ++i) QApplication::processEvents();
    const QString file = QDir(outDir).filePath(name + ".png");
    const bool ok =
        QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).save(file);
    std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(file));
}

class StagedPlatform : public DoNothingPlatform {
public:
    std::string InstallationFolder() override { return KAV_STAGE_DIR; }
};

// Types `text` into the chat input key by key, and Enter.
void TypeLine(ui::frmKAVCommo& chat, const QString& text)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), chat.Input()->mapToGlobal(QPointF(5, 5)),
                      Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(chat.Input(), &press);
    for (QChar c : text) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(chat.Input(), &key);
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(chat.Input(), &enter);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: kav_net_windows_shots OUTDIR\n");
        return 2;
    }
    ui::GameApplication app(argc, argv);
    ui::SetUpApplication(app);
    ui::SetInstallationFolder(KAV_STAGE_DIR);
    outDir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(outDir);

    // The client is the game on the screen; the host runs beside it without windows.
    InMemoryNetworkPair pair;
    ui::frmKAV window;
    window.SetProcessEnd([] {});
    Game& client = window.game();
    ui::GameDialogs dialogs(client, &window);
    client.services.dialogs = &dialogs;
    fakes::LoadedGameDisplay display;  // the received game is shown as it is loaded
    client.services.display = &display;
    window.Form_Load();

    Game host;
    StagedPlatform hostPlatform;
    host.services.platform = &hostPlatform;
    host.services.network = &pair.host;

    int status = 0;
    QTimer::singleShot(300, &window, [&] { window.CloseTitle(); });
    QTimer::singleShot(1500, &window, [&] {
        ui::CallCore(&window, "Taking the pictures", [&] {
            client.services.network = &pair.client;
            client.GameType = GameTypeCode::NetworkClient;
            client.PlayerSide = SideCode::British;
            client.PlayerNick = "Player";
            host.GameType = GameTypeCode::NetworkHost;
            host.PlayerSide = SideCode::German;
            host.PlayerNick = "Host";
            while (Receive_Net_Message(client)) {}
            SetStatusPlayers(client, {"Host", "Player"});

            // The host's new campaign travels to the client, which loads it.
            Initialize_Game_Data(host);
            New_Game(host);
            Send_Game_Data(host, "Network Shot.btl");
            SendToPeer(host, kLiveMessage, NetMessage(MessageCode::LoadReceivedFile).Number(int16_t{2}));
            while (Receive_Net_Message(client)) {}
            // The set-up has done its part: the host window would have closed it.
            if (QWidget* setup = dialogs.OpenPlayerSide()) setup->hide();
            window.show();

            SendChatLine(host, "Welcome over the North Sea.");
            SendChatLine(host, "Bombers crossing the coast near Egmond, 1920 hrs.");
            while (Receive_Net_Message(client)) {}
        });
        ui::frmKAVCommo* chat = dialogs.Net().Chat();
        if (chat == nullptr) {
            status = 1;
            app.quit();
            return;
        }
        TypeLine(*chat, "Night fighters are up, good hunting.");
        ui::CallCore(&window, "The reply", [&] {
            while (Receive_Net_Message(host)) {}
            SendChatLine(host, "Thank you, Player. Let's Play...");
            while (Receive_Net_Message(client)) {}
        });
        QApplication::processEvents();
        Shoot("chat_bar");
        Shoot("chat_bar_close", QRect(215, 683, 754, 85));
        dialogs.ShowStatus();
        Shoot("status_window");
        Shoot("status_window_close", QRect(323, 500, 600, 100));
        std::filesystem::remove(InstallationFile(client, "\\Saved Games\\Network Shot.btl"));
        app.quit();
    });
    app.exec();
    return status;
}
