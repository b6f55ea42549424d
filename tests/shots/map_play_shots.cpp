// A short play of the large map on a real X server, with the window's own timers and the real
// pointer: the German player's week 1 against the computer. In the planning the pointer rests in
// each edge band of the large map until the view has scrolled to that end; in the night a patrol
// order is armed by its key and its pointer shown over the map, then the first raid is followed
// across the map with the raid keys while the night runs. Run under Xvfb of 1024x768x24:
//
//     xvfb-run -a -s "-screen 0 1024x768x24" kav_map_play_shots OUT_FOLDER
//
// It writes map-edge-{right,bottom,left,top}.png, map-pending-patrol.png and
// map-follow-raid-{1,2}.png, with the program's pointer drawn where it stands, and prints what
// the view did at each step.
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <vector>

#include "opponent/computer_opponent.h"
#include "ports/controls/controls.h"
#include "ports/controls/frmKAV_controls.h"
#include "ports/records/mission.h"
#include "rules/savegame/game_file.h"
#include "rules/week/night_start.h"
#include "tests/shots/shot_game.h"
#include "ui/core_entry.h"
#include "windows/display/loaded_game.h"
#include "windows/display/map_views.h"
#include "windows/display/side_look.h"
#include "windows/display/window_state.h"

namespace {

// The screen with the program's pointer drawn at the pointer's place.
bool Shoot(const QDir& out, const char* name)
{
    QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    if (const QCursor* pointer = QGuiApplication::overrideCursor(); pointer && !pointer->pixmap().isNull()) {
        QPainter p(&screen);
        p.drawPixmap(QCursor::pos() - pointer->hotSpot(), pointer->pixmap());
    }
    const bool ok = screen.save(out.filePath(name));
    std::printf("%s %s\n", name, ok ? "written" : "NOT written");
    return ok;
}

// Steps run one after another by the event loop, each after its delay.
class Steps {
public:
    void Then(int delayMs, std::function<void()> step) { steps_.push_back({delayMs, std::move(step)}); }
    void Run(QObject* context) { Next(context, 0); }

private:
    void Next(QObject* context, std::size_t i)
    {
        if (i >= steps_.size()) return;
        QTimer::singleShot(steps_[i].first, context, [this, context, i] {
            steps_[i].second();
            Next(context, i + 1);
        });
    }
    std::vector<std::pair<int, std::function<void()>>> steps_;
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: kav_map_play_shots OUT_FOLDER\n");
        return 2;
    }
    kav::ui::GameApplication app(argc, argv);
    kav::ui::SetUpApplication(app);
    kav::shots::ShotGame started(KAV_STAGE_DIR);
    kav::Game& game = started.game;
    kav::ui::frmKAV& window = started.window;
    kav::ComputerOpponent opponent;
    game.services.opponent = &opponent;
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    int status = 0;
    auto shoot = [&](const char* name) { status |= Shoot(out, name) ? 0 : 1; };
    auto pointAt = [&](int x, int y) { QCursor::setPos(window.mapToGlobal(QPoint(x, y))); };
    auto report = [&](const char* what) {
        std::printf("%-28s view centre (%.0f, %.0f), map offset (%.0f, %.0f), pulse %d\n", what, Windows(game).ViewCentreX,
                    Windows(game).ViewCentreY, Windows(game).MapScrollX, Windows(game).MapScrollY, game.Pulse);
    };

    Steps steps;
    // The title is closed as its timer would close it; the set-up is passed by: a week-1 campaign
    // is loaded for the German player against the computer, and the large map shown.
    steps.Then(300, [&] {
        window.CloseTitle();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &window) w->hide();
        window.show();
        kav::SetGameFilePath(game, KAV_SOURCE_DIR "/tests/golden/night/week1.btl");
        if (!kav::Load_And_Show_Game_File(game)) status = 1;
        game.GameType = kav::GameTypeCode::SinglePlayer;
        game.PlayerSide = kav::SideCode::German;
        game.ComputerSide = kav::ComputerSideCode::British;
        game.DayNightText = "Night";
        kav::WindowControls(window).Move(kav::frmKAV::picMainMenu, 770, 5);
        kav::Load_Map(game);
        kav::Select_Side(game);
        window.imgMMenu_Click(2);  // the zoom button: the large map
        report("large map");
    });
    struct Edge {
        int x, y;
        const char* name;
    };
    for (const Edge e : {Edge{992, 400, "map-edge-right.png"}, Edge{600, 755, "map-edge-bottom.png"},
                         Edge{193, 400, "map-edge-left.png"}, Edge{600, 74, "map-edge-top.png"}}) {
        steps.Then(200, [&, e] { pointAt(e.x, e.y); });
        // Two steps a second: the longest way across the map takes under 40 seconds.
        steps.Then(40000, [&, e] {
            report(e.name);
            shoot(e.name);
        });
    }
    // The night: the first pulse's messages, then a patrol order armed.
    steps.Then(200, [&] {
        pointAt(600, 400);
        kav::StartNight(game);
        report("night started");
    });
    steps.Then(3000, [&] {
        QTest::keyClick(&window, Qt::Key_S);  // patrol: the Gruppe's order waits for a place
        std::printf("click mode after S: %d\n", Windows(game).MapClickMode);
    });
    steps.Then(1000, [&] { shoot("map-pending-patrol.png"); });
    steps.Then(200, [&] {
        Windows(game).MapClickMode = 0;  // the order is not given
        window.Load_Cursor(1);
        if (Windows(game).MapShown == 0) QTest::keyClick(&window, Qt::Key_C);  // back to the large map
        QTest::keyClick(&window, Qt::Key_D);  // the night at accelerated speed
        QTest::keyClick(&window, Qt::Key_W);  // the next raid: the view goes to it
        report("raid followed");
    });
    for (const char* name : {"map-follow-raid-1.png", "map-follow-raid-2.png"}) {
        steps.Then(15000, [&] { QTest::keyClick(&window, Qt::Key_Q), QTest::keyClick(&window, Qt::Key_W); });
        steps.Then(1000, [&, name] {
            report(name);
            std::printf("  raid %d at (%.0f, %.0f)\n", game.SelectedMission, game.Missions[game.SelectedMission].X,
                        game.Missions[game.SelectedMission].Y);
            shoot(name);
        });
    }
    steps.Then(100, [&] { app.quit(); });
    steps.Run(&window);
    app.exec();
    return status;
}
