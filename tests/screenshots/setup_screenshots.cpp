// Takes screenshots of the title window, the game-setup window's panels for both sides and the
// scenario settings of a new campaign, the file window and the options, for a person to compare with the windows' designs. Run
// it under a virtual display:
//     xvfb-run -a -s "-screen 0 1280x1024x24" build/stage/kav_setup_screenshots docs/screenshots
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>
#include <cstdio>
#include <memory>

#include "ports/game.h"
#include "rules/night/clock.h"
#include "rules/week/new_game.h"
#include "tests/fakes/recording_services.h"
#include "ui/application.h"
#include "ui/controls/window_look.h"
#include "ui/dialogs/frmGLevel.h"
#include "ui/dialogs/frmKAVFile.h"
#include "ui/dialogs/frmKAVOptions.h"
#include "ui/dialogs/frmKAVTitle.h"
#include "ui/dialogs/frmPlayerSide.h"
#include "windows/dialogs/file_window.h"
#include "windows/display/window_state.h"

namespace {

using namespace kav;
using namespace kav::ui;

QString outputFolder;

void Save(const QPixmap& shot, const QString& name)
{
    const QString file = QDir(outputFolder).filePath(name + ".png");
    std::printf("%s %s\n", shot.save(file) ? "wrote" : "could not write", qPrintable(file));
}

// The game's 1024 x 768 of the screen, where the full-screen windows stand.
void ShootScreen(const QString& name)
{
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
    QTest::qWait(100);
    const QRect game = GameArea(nullptr);
    Save(QGuiApplication::primaryScreen()->grabWindow(0, game.x(), game.y(), game.width(), game.height()), name);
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
        Windows(g).ClosingScreen = -1;
        auto* title = new frmKAVTitle(g, nullptr);
        title->ShowClosingPicture();
        ShootScreen("title_closing");
        title->close();
        Windows(g).ClosingScreen = 0;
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

    for (int side : {1, 2}) {
        // Each side's new campaign as the set-up gives it: a fresh one from the start file, so
        // that the German picture shows none of the British player's choice of difficulty.
        Initialize_Game_Data(g);
        New_Game(g);
        g.GameType = GameTypeCode::SinglePlayer;
        g.PlayerSide = static_cast<int16_t>(side);
        frmGLevel scenario(g);
        scenario.show();
        ShootWindow(scenario, side == 1 ? "scenario_new_british" : "scenario_new_german");
    }

    // The file window over a folder of saved games of this campaign.
    const QString saved = QDir::temp().filePath("kav_setup_shots_saved");
    QDir(saved).removeRecursively();
    QDir().mkpath(saved);
    g.GameType = GameTypeCode::SinglePlayer;
    Windows(g).FileDialogMode = FileWindowMode::Save;
    for (const char* name : {"Week 1 Hamburg", "Week 1 start", "Essen raid"})
        FileWindow_SaveOk(g, saved.toStdString(), "/", name, "");
    g.SavedGamesFolder = saved.toStdString();
    struct FileShot {
        int mode, gameType, side;
        const char* name;
    };
    for (const FileShot& f : {FileShot{1, 1, 1, "file_load_british"}, FileShot{2, 1, 2, "file_save_german"},
                              FileShot{1, 4, 2, "file_load_email_german"}, FileShot{2, 4, 1, "file_save_email_british"}}) {
        Windows(g).FileDialogMode = static_cast<int16_t>(f.mode);
        g.GameType = static_cast<int16_t>(f.gameType);
        g.PlayerSide = static_cast<int16_t>(f.side);
        frmKAVFile window(g);
        window.show();
        ShootWindow(window, f.name);
    }
    {
        g.SoundOn = -1;
        g.GermanPause = 0;
        frmKAVOptions options(g);
        options.show();
        ShootWindow(options, "options");
    }
    return 0;
}
