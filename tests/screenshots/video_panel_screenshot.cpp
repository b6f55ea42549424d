// Screenshot driver, run by hand under Xvfb: a German player's night on the main window, full
// screen and centred on a larger screen, with an event clip playing in the video panel. Writes
// the game's window and the whole screen as PNG files.
//
//     xvfb-run -a -s "-screen 0 1280x1024x24" build/tests/kav_video_panel_screenshot window.png screen.png
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <memory>

#include "ports/controls/controls.h"
#include "ports/controls/frmKAV_controls.h"
#include "ports/game.h"
#include "ports/records/unit.h"
#include "rules/reports/sounds_and_clips.h"
#include "ui/application.h"
#include "ui/core_entry.h"
#include "ui/main/frmKAV.h"
#include "ui/main/media_layer.h"
#include "ui/media/display_mode.h"

int main(int argc, char** argv)
{
    kav::ui::GameApplication app(argc, argv);
    kav::ui::SetUpApplication(app);
    if (argc < 3) return 2;
    kav::ui::SetInstallationFolder(KAV_STAGE_DIR);

    auto g = std::make_unique<kav::Game>();
    kav::ui::frmKAV window;
    kav::ui::SystemScreen screen;
    kav::ui::DisplayMode display(screen);
    display.Init_DirectDraw(window);
    g->services.mainWindow = &window;
    kav::ui::MediaLayer media(*g, window, KAV_STAGE_DIR);

    // The night's overview map and world map, as the night shows them.
    kav::WindowControls(window).SetPicture(kav::frmKAV::picMap2, 305);
    kav::WindowControls(window).SetPicture(kav::frmKAV::picWorld, 304);
    window.show();

    g->TickInterval = 1000;
    g->VideosOn = -1;
    g->PlayerSide = 2;
    g->GamePhase = 20;
    g->Units[3].Name = "II./NJG 1";
    kav::Play_Video(*g, 36, 0, 0, 3);  // a night fighter's contact call

    QElapsedTimer t;
    t.start();
    while (media.Clips().Surface().Frame().isNull() && t.elapsed() < 5000) QTest::qWait(20);
    QTest::qWait(2500);  // well into the clip
    window.grab().save(argv[1]);
    QGuiApplication::primaryScreen()->grabWindow(0).save(argv[2]);
    return media.Clips().Surface().Frame().isNull() ? 1 : 0;
}
