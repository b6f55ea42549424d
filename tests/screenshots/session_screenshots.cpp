// Takes screenshots of the host and the join window in each of their states, with a hosting and
// a joining game in one process over a TCP session on 127.0.0.1, for a person to compare with
// the windows' designs. Run it under a virtual display:
//     xvfb-run -a -s "-screen 0 1280x1024x24" build/tests/kav_session_screenshots docs/screenshots
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "ports/game.h"
#include "rules/night/clock.h"
#include "rules/protocol/receive.h"
#include "rules/week/new_game.h"
#include "tests/fakes/recording_services.h"
#include "tests/ui/net/loopback_session.h"
#include "ui/application.h"
#include "ui/net/frmKAVHost.h"
#include "ui/net/frmKAVJoin.h"
#include "ui/net/tcp_session.h"
#include "windows/dialogs/file_window.h"
#include "windows/dialogs/scenario_window.h"
#include "windows/display/window_state.h"

namespace {

using namespace kav;
using namespace kav::ui;
using kav::testing::LoopbackPorts;

QString outputFolder;

void Shoot(QWidget& window, const QString& name)
{
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
    QTest::qWait(100);
    const QString file = QDir(outputFolder).filePath(name + ".png");
    std::printf("%s %s\n", window.grab().save(file) ? "wrote" : "could not write", qPrintable(file));
}


// An installation of the host's own: the staged game's folders linked, and a Saved Games
// folder that holds only the games saved here, so that the host's list of saved games shows the
// same on every run, whatever other plays have left in the staged folder.
class HostInstallation {
public:
    HostInstallation()
    {
        const QDir stage(KAV_STAGE_DIR);
        QDir root(dir_.path());
        for (const QString& entry : stage.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
            if (entry != "Saved Games") QFile::link(stage.filePath(entry), root.filePath(entry));
        root.mkpath("Saved Games");
        fakes::FakeServices fakes;
        fakes.platform.installationFolder = KAV_STAGE_DIR;
        Game g;
        g.services = fakes.AsServices();
        Initialize_Game_Data(g);
        New_Game(g);
        g.GameType = GameTypeCode::SinglePlayer;
        Windows(g).FileDialogMode = FileWindowMode::Save;
        const std::string saved = root.filePath("Saved Games").toStdString();
        for (const char* name : {"Week 1 start", "Hamburg raid"}) FileWindow_SaveOk(g, saved, "/", name, "");
    }
    std::string Path() const { return dir_.path().toStdString(); }

private:
    QTemporaryDir dir_;
};

struct Computer {
    explicit Computer(const char* name, int16_t type)
    {
        fakes.platform.computerName = name;
        fakes.platform.installationFolder = KAV_STAGE_DIR;
        g.services = fakes.AsServices();
        g.GameType = type;
    }
    fakes::FakeServices fakes;
    Game g;
};

void Settle(Computer& a, Computer& b, int ms)
{
    QTest::qWait(ms);
    while (Receive_Net_Message(a.g) || Receive_Net_Message(b.g)) {
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SetUpApplication(app);
    SetInstallationFolder(KAV_STAGE_DIR);
    outputFolder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    session::SessionKey key{};
    key.fill(5);

    HostInstallation installation;
    Computer host("ALPHA", GameTypeCode::NetworkHost);
    host.fakes.platform.installationFolder = installation.Path();
    Computer client("BRAVO", GameTypeCode::NetworkClient);
    TcpSession hostSession(LoopbackPorts(0));
    host.g.services.network = &hostSession;

    frmKAVHost hostWindow(host.g, hostSession, key);
    hostWindow.move(804, 71);
    hostWindow.show();
    Shoot(hostWindow, "host_window_details");
    hostWindow.StartSession();
    Shoot(hostWindow, "host_window_waiting");

    TcpSession clientSession(LoopbackPorts(hostSession.SearchPort()));
    client.g.services.network = &clientSession;
    frmKAVJoin joinWindow(client.g, clientSession, key);
    joinWindow.move(560, 71);
    joinWindow.show();
    Shoot(joinWindow, "join_window_details");
    joinWindow.Connect();
    Settle(host, client, frmKAVJoin::kSecondRequestMs + frmKAVJoin::kAnswersMs + 200);
    Shoot(joinWindow, "join_window_sessions");
    joinWindow.Join();
    Settle(host, client, 300);
    hostWindow.TimerTick();
    joinWindow.TimerTick();
    Shoot(joinWindow, "join_window_waiting");

    host.fakes.dialogs.hostWindow = &hostWindow;
    hostWindow.CampaignClick(1);
    ScenarioSettings_Unload(host.g);
    Shoot(hostWindow, "host_window_ready");
    hostWindow.CampaignClick(2);
    Shoot(hostWindow, "host_window_saved_games");
    return 0;
}
