// Pictures of the raid planner as a new player uses it against the computer: two raids planned
// with the planner's own controls (created, given a kind, a target and squadrons, a route point
// moved), then the planning ended and the night begun. Run it under an X server (Xvfb) of
// 1024x768x24:  kav_planner_shots PLANNER.png NIGHT.png
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "engine/game.h"
#include "engine/windows/close_buttons.h"
#include "engine/windows/planning_menu.h"
#include "ui/application.h"
#include "ui/core_entry.h"
#include "ui/dialogs/frmAnswer.h"
#include "ui/dialogs/window_look.h"
#include "tests/shots/shot_game.h"
#include "ui/main/frmKAV.h"

namespace {

void Click(QWidget* w, QPoint at = {5, 5})
{
    if (!w) return;
    const QPointF local(at);
    const QPointF global = w->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

void Choose(QWidget* w, const QString& text)
{
    auto* combo = qobject_cast<QComboBox*>(w);
    if (!combo) return;
    const int i = combo->findText(text, Qt::MatchStartsWith);
    if (i < 0) return;
    combo->setCurrentIndex(i);
    combo->activated(i);
}

void ChooseRow(QWidget* w, int row)
{
    auto* list = qobject_cast<QListWidget*>(w);
    if (list && list->item(row)) list->itemClicked(list->item(row));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: kav_planner_shots PLANNER.png NIGHT.png\n");
        return 2;
    }
    kav::ui::GameApplication app(argc, argv);
    kav::ui::SetUpApplication(app);
    kav::shots::ShotGame shot(KAV_STAGE_DIR);
    kav::Game& game = shot.game;
    kav::ui::frmKAV& window = shot.window;
    const QString plannerOut = QString::fromLocal8Bit(argv[1]);
    const QString nightOut = QString::fromLocal8Bit(argv[2]);
    int status = 1;
    // The set-up's single-player choice: the British side against the computer.
    QTimer::singleShot(300, &window, [&] {
        window.CloseTitle();
        // The set-up's choices are taken as made: its window steps aside for the main window.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != &window && top->isVisible()) top->hide();
        game.GameType = kav::GameTypeCode::SinglePlayer;
        game.PlayerSide = kav::SideCode::British;
        game.ComputerSide = kav::ComputerSideCode::German;
        game.GamePhase = kav::GamePhaseCode::Planning;
        if (game.BritishCP < 6) game.BritishCP = 6;
        kav::ui::CallCore(&window, "Laying out the window", [&] { game.services.display->Setup_GUI(game); });
        window.show();
    });
    // Two raids, planned with the planner's controls.
    QTimer::singleShot(900, &window, [&] {
        kav::ui::CallCore(&window, "Plan RAF Raid", [&] { kav::imgPButton_Click(game, 2); });
                const char* targets[] = {"Essen", "Duisburg"};
        for (int raid = 0; raid < 2; ++raid) {
            Click(window.FindWidget("imgNewM"));
            Choose(window.FindWidget("CboMissionT"), "Main Force Raid");
            auto* box = qobject_cast<QComboBox*>(window.FindWidget("cboTargets"));
            Choose(box, targets[raid]);
            for (int k = 0; k < 3; ++k) ChooseRow(window.FindWidget("lstAvailableU"), 0);
        }
        // The first return point of the second raid moved a little south on the map.
        Click(window.FindWidget("imgpCP", 3));
        if (QWidget* r1 = window.FindWidget("imgCP", 4)) Click(window.FindWidget("picMap"), r1->pos() + QPoint(8, 60));
    });
    QTimer::singleShot(1800, &window, [&] {
        window.grab().save(plannerOut);
        // The end of planning, answered Yes.
        auto* answer = new QTimer(&window);
        QObject::connect(answer, &QTimer::timeout, &window, [] {
            for (QWidget* top : QApplication::allWidgets())
                if (auto* box = qobject_cast<kav::ui::frmAnswer*>(top); box && box->isVisible())
                    if (box->Button(2) && box->Button(2)->onAct) box->Button(2)->onAct();
        });
        answer->start(200);
        // The planner closed with its close mark, then "End Planning".
        kav::ui::CallCore(&window, "Closing the planner", [&] { kav::imgExit_Click(game, 6); });
        kav::ui::CallCore(&window, "End Planning", [&] { kav::imgPButton_Click(game, 6); });
    });
    QTimer::singleShot(4500, &window, [&] {
        std::fprintf(stderr, "night: phase %d pulse %d selected raid %d\n", game.GamePhase, game.Pulse, game.SelectedMission);
        status = window.grab().save(nightOut) ? 0 : 1;
        app.quit();
    });
    app.exec();
    return status;
}
