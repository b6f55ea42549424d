// The British e-mail player's replay of a German turn file on a real X server, with the window's
// own waits: the raid panel during the replay, the replay sped up with the command bar's speed
// button, and paused with its pause button, both clicked with the mouse. Run under Xvfb of
// 1024x768x24 with a German turn file (kav_night's saved_game.btl of a German e-mail night):
//
//     xvfb-run -a -s "-screen 0 1024x768x24" kav_replay_shots GERMAN_TURN_FILE OUT_FOLDER
//
// It writes replay-normal.png, replay-fast.png and replay-paused.png, and prints the replay's
// tick interval, the clock, the pause state and the selected raid at each picture.
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "ports/controls/controls.h"
#include "ports/controls/frmKAV_controls.h"
#include "rules/savegame/game_file.h"
#include "rules/week/turn_replay.h"
#include "tests/shots/shot_game.h"
#include "ui/core_entry.h"
#include "windows/display/loaded_game.h"
#include "windows/display/side_look.h"

namespace {

bool Shoot(const QDir& out, const char* name)
{
    const bool ok = QGuiApplication::primaryScreen()->grabWindow(0).save(out.filePath(name));
    std::printf("%s %s\n", name, ok ? "written" : "NOT written");
    return ok;
}

// A click on a command-bar button as the player makes it: press and release over the button.
void ClickBar(kav::ui::frmKAV& window, int index)
{
    QWidget* button = window.FindWidget(kav::frmKAV::imgMMenu[index]);
    if (!button) return;
    QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: kav_replay_shots GERMAN_TURN_FILE OUT_FOLDER\n");
        return 2;
    }
    kav::ui::GameApplication app(argc, argv);
    kav::ui::SetUpApplication(app);
    kav::shots::ShotGame started(KAV_STAGE_DIR);
    kav::Game& game = started.game;
    kav::ui::frmKAV& window = started.window;
    const QDir out(QString::fromLocal8Bit(argv[2]));
    QDir().mkpath(out.path());
    int status = 0;
    auto report = [&](const char* what) {
        std::printf("%-16s tick interval %d ms, clock %s, running %d, selected raid %d\n", what, game.TickInterval,
                    game.ClockText.c_str(), game.Running, game.SelectedMission);
    };
    auto shoot = [&](const char* name) {
        report(name);
        status |= Shoot(out, name) ? 0 : 1;
    };

    // The player's clicks and the pictures, on timers that fire inside the replay's waits.
    QTimer::singleShot(25000, &window, [&] { shoot("replay-normal.png"); });
    QTimer::singleShot(26000, &window, [&] { ClickBar(window, 18); });
    QTimer::singleShot(36000, &window, [&] { shoot("replay-fast.png"); });
    QTimer::singleShot(37000, &window, [&] { ClickBar(window, 16); });
    QTimer::singleShot(40000, &window, [&] { shoot("replay-paused.png"); });
    QTimer::singleShot(42000, &window, [&] {
        ClickBar(window, 16);
        report("resumed");
    });
    QTimer::singleShot(47000, &window, [&] {
        report("end");
        std::fflush(stdout);
        std::_Exit(status);
    });

    // The title is closed as its timer would close it; the set-up is passed by as the British
    // e-mail player who loaded the German turn file; the replay runs as the set-up closes.
    QTimer::singleShot(300, &window, [&] {
        window.CloseTitle();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &window) w->hide();
        window.show();
        kav::SetGameFilePath(game, argv[1]);
        if (!kav::Load_And_Show_Game_File(game)) std::_Exit(1);
        game.GameType = kav::GameTypeCode::PlayByEmail;
        game.PlayerSide = kav::SideCode::British;
        game.GamePhase = kav::GamePhaseCode::Planning;
        kav::WindowControls(window).Move(kav::frmKAV::picMainMenu, 770, 5);
        kav::Select_Side(game);
        kav::Write_Radio_Log(game);
        kav::ui::CallCore(&window, "Replaying", [&] { kav::Replay_Recorded_Turn(game); });
    });
    app.exec();
    return status;
}
