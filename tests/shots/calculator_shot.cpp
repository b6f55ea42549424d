// Takes pictures of the interception calculator after a "Calculate Results" over the shipped
// aircraft file, in front of the started main window, for a person to compare with the window's
// layout. Run it under an X server (Xvfb) of 1024x768x24:
//     kav_calculator_shot SCREEN.png WINDOW.png
#include <QApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "devtools/ui/frmICalculator.h"
#include "ports/game.h"
#include "tests/shots/shot_game.h"
#include "ui/application.h"
#include "ui/core_entry.h"
#include "ui/main/frmKAV.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: kav_calculator_shot SCREEN.png WINDOW.png\n");
        return 2;
    }
    kav::ui::GameApplication app(argc, argv);
    kav::ui::SetUpApplication(app);
    kav::shots::ShotGame shot(KAV_STAGE_DIR);
    kav::Game& game = shot.game;
    kav::ui::frmKAV& window = shot.window;
    const QString screenOut = QString::fromLocal8Bit(argv[1]);
    const QString windowOut = QString::fromLocal8Bit(argv[2]);
    int status = 1;
    QTimer::singleShot(300, &window, [&] {
        window.CloseTitle();
        window.show();
    });
    // What the tool bar's "Test" button does, then a calculation for the default choice.
    QTimer::singleShot(900, &window, [&] {
        kav::ui::ShowInterceptionCalculator(game);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* calc = qobject_cast<kav::ui::frmICalculator*>(w)) calc->CalculateResults();
    });
    QTimer::singleShot(1800, &window, [&] {
        bool ok = QGuiApplication::primaryScreen()->grabWindow(0).save(screenOut);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* calc = qobject_cast<kav::ui::frmICalculator*>(w)) ok = calc->grab().save(windowOut) && ok;
        status = ok ? 0 : 1;
        app.quit();
    });
    app.exec();
    return status;
}
