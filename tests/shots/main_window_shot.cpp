// Takes a picture of the screen once the game has started and its set-up has shown the main
// window, for a person to compare with the window's layout. Run it under an X server (Xvfb) of
// 1024x768x24:  kav_main_window_shot OUT.png
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "engine/game.h"
#include "ui/application.h"
#include "ui/core_entry.h"
#include "tests/shots/shot_game.h"
#include "ui/main/frmKAV.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: kav_main_window_shot OUT.png\n");
        return 2;
    }
    kav::ui::GameApplication app(argc, argv);
    kav::ui::SetUpApplication(app);
    kav::shots::ShotGame shot(KAV_STAGE_DIR);
    kav::ui::frmKAV& window = shot.window;
    const QString out = QString::fromLocal8Bit(argv[1]);
    int status = 1;
    // The title's own time is not waited for: it is closed as its timer would close it.
    // The set-up is passed by: the main window is shown as its closing would show it.
    QTimer::singleShot(300, &window, [&] {
        window.CloseTitle();
        window.show();
    });
    QTimer::singleShot(1500, &window, [&] {
        status = QGuiApplication::primaryScreen()->grabWindow(0).save(out) ? 0 : 1;
        app.quit();
    });
    app.exec();
    return status;
}
