// Takes screenshots of the title window, the game-setup window's panels for both sides and the
// scenario settings of a new campaign, for a person to compare with the windows' designs. Run
// it under a virtual display:
//     xvfb-run -a -s "-screen 0 1280x1024x24" build/stage/kav_setup_screenshots docs/screenshots
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>
#include <cstdio>
#include <memory>

#include "engine/campaign/new_game.h"
#include "engine/game.h"
#include "engine/night/clock.h"
#include "tests/fakes/recording_services.h"
#include "ui/application.h"
#include "ui/dialogs/frmGLevel.h"
#include "ui/dialogs/frmKAVTitle.h"
#include "ui/dialogs/frmPlayerSide.h"

namespace {

using namespace kav;
using namespace kav::ui;

QString outputFolder;

void Save(const QPixmap& shot, const QString& name)
{
    const QString file = QDir(outputFolder).filePath(name + ".png");
    std::printf("%s %s\n", shot.save(file) ? "wrote" : "could not write", qPrintable(file));
}

// The screen's 1024 x 768 corner, where the full-screen windows stand.
void ShootScreen(const QString& name)
{
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
    QTest::qWait(100);
    Save(QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 1024, 768), name);
}

void ShootWindow(QWidget& window, const QString& name)
{
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
    QTest::qWait(100);
    Save(window.grab(), name);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SetUpApplication(app);
    SetInstallationFolder(KAV_STAGE_DIR);
    outputFolder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(outputFolder);

    fakes::FakeServices fakes;
    fakes.platform.installationFolder = KAV_STAGE_DIR;
    auto game = std::make_unique<Game>();
    Game& g = *game;
    g.services = fakes.AsServices();
    Initialize_Game_Data(g);
    New_Game(g);

    {
        auto* title = new frmKAVTitle(g, nullptr);
        title->ShowTitle();
        ShootScreen("title_splash");
        title->close();
    }
    {
        g.ClosingScreen = -1;
        auto* title = new frmKAVTitle(g, nullptr);
        title->ShowClosingPicture();
        ShootScreen("title_closing");
        title->close();
        g.ClosingScreen = 0;
    }
    QWidget main;
    frmPlayerSide setup(g, &main);
    setup.ShowAtGameType();
    ShootScreen("setup_game_type");
    setup.ShowPanel(SetupPanel::Side);
    ShootScreen("setup_side");
    for (int side : {1, 2}) {
        setup.ShowSideLook(side);
        setup.ShowPanel(SetupPanel::NewOrSaved);
        ShootScreen(side == 1 ? "setup_new_or_saved_british" : "setup_new_or_saved_german");
    }
    setup.hide();

    g.GameType = GameTypeCode::SinglePlayer;
    for (int side : {1, 2}) {
        g.PlayerSide = static_cast<int16_t>(side);
        frmGLevel scenario(g);
        scenario.show();
        ShootWindow(scenario, side == 1 ? "scenario_new_british" : "scenario_new_german");
    }
    return 0;
}
