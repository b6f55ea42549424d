// Takes pictures of the information window in a started game: the unit list of each side, the
// German city list with its flak panel and the German airfield list with its repair panel, each
// opened as the planning menu opens it. Run it under an X server (Xvfb) of 1024x768x24:
//     kav_info_window_shots OUTPUT_FOLDER
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <functional>

#include "panels/info_window.h"
#include "tests/shots/shot_game.h"
#include "ui/core_entry.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: kav_info_window_shots OUTPUT_FOLDER\n");
        return 2;
    }
    kav::ui::GameApplication app(argc, argv);
    kav::ui::SetUpApplication(app);
    kav::shots::ShotGame started(KAV_STAGE_DIR);
    kav::Game& game = started.game;
    kav::ui::frmKAV& window = started.window;
    const QDir out(QString::fromLocal8Bit(argv[1]));
    int failures = 0;

    auto open = [&](int side, int kind, int target) {
        game.PlayerSide = static_cast<int16_t>(side);
        game.GamePhase = kav::GamePhaseCode::Planning;
        game.services.display->Setup_GUI(game);
        game.InfoListKind = static_cast<int16_t>(kind);
        game.SelectedTarget = static_cast<int16_t>(target);
        kav::ui::CallCore(&window, "Opening the information window", [&] { kav::View_Info(game); });
    };
    auto shoot = [&](const char* name) {
        for (int i = 0; i < 20; ++i) QGuiApplication::processEvents();
        const bool saved = QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 1024, 768).save(out.filePath(name));
        std::printf("%s %s\n", saved ? "wrote" : "could not write", name);
        failures += saved ? 0 : 1;
    };

    QTimer::singleShot(300, &window, [&] { window.CloseTitle(); });
    QTimer::singleShot(1500, &window, [&] {
        window.show();
        game.GermanCP = 6;
        game.FlakReserve = 12;
        game.FlakTransitLimit = 4;
        open(kav::SideCode::British, kav::InfoList::Units, 0);
        shoot("info_units_british.png");
        open(kav::SideCode::German, kav::InfoList::Units, 0);
        shoot("info_units_german.png");
        open(kav::SideCode::German, kav::InfoList::Cities, 1);
        kav::ui::CallCore(&window, "Sorting", [&] { kav::lblHeader_MouseDown(game, 4000); });
        shoot("info_cities_german_flak.png");
        open(kav::SideCode::German, kav::InfoList::Airfields, 42);
        shoot("info_airfields_german_repair.png");
        app.quit();
    });
    app.exec();
    return failures == 0 ? 0 : 1;
}
