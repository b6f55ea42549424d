// Pictures of the game as a player plays it against the computer, for a person to compare with
// the windows' layouts: the set-up passed by its own buttons, week 1 of each side with its
// information lists, the forecast and the campaign status, two British raids planned with the
// planner's controls, the night at several pulses, the weekly turn with its results, war diary,
// special events and new-aircraft notice, a later German week, and a saved game loaded again.
// Every state is reached by play; nothing is set in the campaign. Run it under an X server:
//
//     xvfb-run -a -s "-screen 0 1280x1024x24" kav_played_shots OUT_FOLDER
//
// (scripts/screenshots does). On a screen larger than the game, each picture is the game's
// 1024 x 768, wherever the display mode has put it.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <vector>

#include "ports/controls/frmKAV_controls.h"
#include "ports/controls/setup_windows_controls.h"
#include "ports/game.h"
#include "rules/protocol/wait.h"
#include "rules/week/game_tick.h"
#include "tests/shots/shot_game.h"
#include "tests/support/game_timer.h"
#include "ui/controls/window_look.h"
#include "ui/core_entry.h"
#include "ui/dialogs/frmAMessage.h"
#include "ui/dialogs/frmAnswer.h"
#include "ui/dialogs/frmGLevel.h"
#include "ui/dialogs/frmKAVFile.h"
#include "ui/dialogs/frmKAVReport.h"
#include "ui/dialogs/frmNAircraft.h"
#include "ui/dialogs/frmPlayerSide.h"
#include "ui/main/frmKAV.h"
#include "ui/main/media_layer.h"
#include "windows/display/window_state.h"

namespace {

using namespace kav;
using ui::frmKAV;

// A copy of the installation's data and start file, the pictures, sounds and clips linked: the
// play writes its autosaves, war diary and saved game there and leaves the staged folder alone.
class PlayFolder {
public:
    PlayFolder()
    {
        const QDir stage(KAV_STAGE_DIR);
        QDir root(dir_.path());
        for (const char* d : {"data", "data/assets"}) {
            root.mkpath(d);
            for (const QString& f : QDir(stage.filePath(d)).entryList(QDir::Files))
                QFile::copy(stage.filePath(QString(d) + "/" + f), root.filePath(QString(d) + "/" + f));
        }
        QFile::copy(stage.filePath("start.kav"), root.filePath("start.kav"));
        for (const QString& d : stage.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (d != "data" && d != "Saved Games") QFile::link(stage.filePath(d), root.filePath(d));
        for (const QString& f : stage.entryList({"*.txt", "*.rtf", "*.html"}, QDir::Files))
            QFile::copy(stage.filePath(f), root.filePath(f));
        root.mkpath("Saved Games");
    }
    QByteArray Path() const { return dir_.path().toLocal8Bit(); }

private:
    QTemporaryDir dir_;
};

// A click of the left button at `at` inside the control, as the player's mouse gives it.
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

void ClickMiddle(QWidget* w)
{
    if (w) Click(w, w->rect().center());
}

void Choose(QWidget* w, const QString& text)
{
    auto* combo = qobject_cast<QComboBox*>(w);
    if (!combo) return;
    const int i = combo->findText(text, Qt::MatchStartsWith);
    if (i < 0) return;
    combo->setCurrentIndex(i);
    emit combo->activated(i);
}

void ChooseRow(QWidget* w, int row)
{
    auto* list = qobject_cast<QListWidget*>(w);
    if (list && list->item(row)) emit list->itemClicked(list->item(row));
}

// Lets the windows draw for a moment, as the player would see them.
void Settle(int ms = 250)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

class Player {
public:
    Player(shots::ShotGame& started, QDir out) : s_(started), g_(started.game), w_(started.window), out_(std::move(out))
    {
        // The boxes the game shows modally are answered as a player answers them, each after it
        // has been seen; a picture is taken of the ones asked for.
        auto* boxes = new QTimer(&w_);
        QObject::connect(boxes, &QTimer::timeout, &w_, [this] { AnswerBox(); });
        boxes->start(150);
    }

    int failures = 0;

    void Shoot(const QString& name)
    {
        Settle();
        const QRect game = ui::GameArea(&w_);
        const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0, game.x(), game.y(), 1024, 768);
        const bool ok = shot.save(out_.filePath(name + ".png"));
        std::printf("%-40s %s  week %d, phase %d, pulse %d\n", qPrintable(name), ok ? "written" : "NOT WRITTEN", g_.Week,
                    g_.GamePhase, g_.Pulse);
        if (!ok) ++failures;
    }

    // The picture to take of the next box of that kind (its class or its object name) before it
    // is answered.
    void ShootNextBox(const char* className, const QString& name) { boxShots_.push_back({className, name}); }
    QString fileName;  // what the player types into, or picks in, the next file window

    // The set-up: single player, the side, a new campaign with the scenario's settings as they
    // stand, or a saved game.
    void SetUp(int side, bool saved)
    {
        auto* setup = SetupWindow();
        if (!setup) {
            std::printf("no game set-up window\n");
            ++failures;
            return;
        }
        ClickMiddle(setup->Button(kav::frmPlayerSide::imgPOption[1]));
        Settle(100);
        ClickMiddle(setup->Button(kav::frmPlayerSide::imgside[side]));
        Settle(100);
        ClickMiddle(setup->Button(kav::frmPlayerSide::imgNGame[saved ? 1 : 0]));
        Settle(600);
    }

    void PlanningButton(int index)
    {
        ClickMiddle(w_.FindWidget(kav::frmKAV::imgPButton[index]));
        Settle(200);
    }
    void CommandButton(int index)
    {
        ClickMiddle(w_.FindWidget(kav::frmKAV::imgMMenu[index]));
        Settle(200);
    }
    // The information window's close mark, and the campaign status screen's.
    void CloseInformationWindow() { CloseWith(11); }
    void CloseWith(int closeMark)
    {
        ClickMiddle(w_.FindWidget(kav::frmKAV::imgExit[closeMark]));
        Settle(400);
    }
    frmKAV& Window() { return w_; }

    // The game timer's ticks, as the window's timer gives them, for `pulses` more pulses or until
    // the night has ended.
    void RunPulses(int pulses)
    {
        const int week = g_.Week;
        const int pulse = g_.Pulse + pulses;
        for (int ticks = 0; ticks < 8 * 400 && g_.Week == week && g_.Pulse < pulse; ++ticks) {
            ui::CallCore(&w_, "The game tick",
                         [&] { RunGatedHandler(g_, GatedHandler::GameTick, 0, [&] { kav::testing::FireGameTimer(g_); }); });
            if (ticks % 8 == 0) QApplication::processEvents();
        }
    }
    void RunNightToItsEnd() { RunPulses(1 << 20); }

private:
    ui::frmPlayerSide* SetupWindow() const
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* setup = qobject_cast<ui::frmPlayerSide*>(top); setup && setup->isVisible()) return setup;
        return nullptr;
    }

    void AnswerBox()
    {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || box == answered_) return;
        answered_ = box;
        const char* kind = box->metaObject()->className();
        bool shot = false;
        for (auto i = boxShots_.begin(); i != boxShots_.end() && !shot; ++i) {
            if (i->first != kind && i->first != box->objectName()) continue;
            Shoot(i->second);
            boxShots_.erase(i);
            shot = true;
        }
        // Every new-aircraft notice of the play is kept.
        if (!shot && qobject_cast<ui::frmNAircraft*>(box))
            Shoot(QString("new_aircraft_%1_week%2").arg(g_.PlayerSide == SideCode::British ? "british" : "german").arg(g_.Week));
        if (auto* answer = qobject_cast<ui::frmAnswer*>(box)) {
            for (int b : {2, 1, 3})
                if (answer->Button(b) && answer->Button(b)->isVisible()) return ClickMiddle(answer->Button(b));
        } else if (auto* scenario = qobject_cast<ui::frmGLevel*>(box)) {
            ClickMiddle(scenario->OkButton());
        } else if (auto* notice = qobject_cast<ui::frmNAircraft*>(box)) {
            ClickMiddle(notice->CloseMark());
        } else if (auto* message = qobject_cast<ui::frmAMessage*>(box)) {
            ClickMiddle(message->CloseMark());
        } else if (auto* file = qobject_cast<ui::frmKAVFile*>(box)) {
            if (Windows(g_).FileDialogMode == FileWindowMode::Save) {
                file->NameBox()->setText(fileName);
            } else {
                const auto found = file->Files()->findItems(fileName, Qt::MatchStartsWith);
                if (!found.isEmpty()) emit file->Files()->itemClicked(found.front());
            }
            ClickMiddle(file->OkButton());
        } else if (auto* dialog = qobject_cast<QDialog*>(box)) {
            dialog->done(0);  // the research window, left as it stands
        } else {
            box->close();
        }
    }

    shots::ShotGame& s_;
    Game& g_;
    frmKAV& w_;
    QDir out_;
    QPointer<QWidget> answered_;
    std::vector<std::pair<QString, QString>> boxShots_;
};

// The planning week's information: the side's units, the airfields and the cities, the forecast
// and the campaign status, each opened from the planning menu and closed again, and research.
void ShootPlanningWeek(Player& p, const QString& side, const QString& week)
{
    const struct {
        int button;
        const char* name;
    } views[] = {{5, "info_units"}, {3, "info_airfields"}, {1, "info_cities"}, {0, "weather_briefing"}, {4, "campaign_status"}};
    for (const auto& v : views) {
        p.PlanningButton(v.button);
        p.Shoot(QString("%1_%2_%3").arg(v.name, side, week));
        p.CloseWith(v.button == 4 ? 12 : 11);
    }
    // The research window, which the planning menu opens modally.
    p.ShootNextBox("frmKAVCP", QString("research_%1_%2").arg(side, week));
    p.PlanningButton(7);
    Settle(500);
}

// The German unit list's transfer chooser, opened by its command with its list of free
// airfields dropped down, and left again by a right click on the map, which ends the transfer.
void ShootTransferChooser(Player& p, const QString& week)
{
    p.PlanningButton(5);
    ClickMiddle(p.Window().FindWidget(kav::frmKAV::imgUnitS[1]));
    Settle(300);
    auto* chooser = qobject_cast<QComboBox*>(p.Window().FindWidget(kav::frmKAV::cboAirfield));
    if (chooser) chooser->showPopup();
    p.Shoot(QString("transfer_chooser_german_%1").arg(week));
    if (chooser) chooser->hidePopup();
    if (QWidget* map = p.Window().FindWidget(kav::frmKAV::picMap2)) {
        const QPointF at(400, 300);
        QMouseEvent press(QEvent::MouseButtonPress, at, map->mapToGlobal(at), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(map, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, map->mapToGlobal(at), Qt::RightButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(map, &release);
    }
    Settle(300);
    p.CloseWith(11);
}

// The campaign status screen with last night's results, and the war diary its button opens.
void ShootWarDiary(Player& p, const QString& status, const QString& diary)
{
    p.PlanningButton(4);
    p.Shoot(status);
    ClickMiddle(p.Window().FindWidget(kav::frmKAV::imgChange[2]));
    p.Shoot(diary);
    for (QWidget* top : QApplication::topLevelWidgets())
        if (qobject_cast<ui::frmKAVReport*>(top) && top->isVisible()) top->close();
    Settle(300);
    p.CloseWith(12);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: kav_played_shots OUT_FOLDER\n");
        return 2;
    }
    ui::GameApplication app(argc, argv);
    ui::SetUpApplication(app);
    PlayFolder folder;
    shots::ShotGame started(folder.Path().constData());
    // The program's sound and video layer: the event clips play in the video panel, whose timer
    // ends them.
    ui::MediaLayer media(started.game, started.window, ui::InstallationFolder());
    Game& g = started.game;
    ui::frmKAV& w = started.window;
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    Player p(started, out);

    QTimer::singleShot(300, &w, [&] {
        // The same night on every run.
        g.dice.Seed(1943);
        w.CloseTitle();
        Settle(500);

        // --- The British player, week 1 ---
        p.SetUp(SideCode::British, false);
        p.Shoot("british_week1_planning");
        ShootPlanningWeek(p, "british", "week1");
        // Two raids planned with the planner's controls, a return point moved on the map.
        p.PlanningButton(2);
        const char* targets[] = {"Essen", "Duisburg"};
        for (const char* target : targets) {
            Click(w.FindWidget(kav::frmKAV::imgNewM));
            Choose(w.FindWidget(kav::frmKAV::CboMissionT), "Main Force Raid");
            Choose(w.FindWidget(kav::frmKAV::cboTargets), target);
            for (int k = 0; k < 3; ++k) ChooseRow(w.FindWidget(kav::frmKAV::lstAvailableU), 0);
        }
        Click(w.FindWidget(kav::frmKAV::imgpCP[3]));
        if (QWidget* r1 = w.FindWidget(kav::frmKAV::imgCP[4]))
            Click(w.FindWidget(kav::frmKAV::picMap), r1->pos() + QPoint(8, 60));
        p.Shoot("raid_planner_british_week1");
        ClickMiddle(w.FindWidget(kav::frmKAV::imgExit[6]));  // the planner's close mark
        Settle(300);

        // The night: planning ended (answered Yes), then several pulses.
        p.ShootNextBox("kav::ui::frmAnswer", "question_end_planning_british_week1");
        p.PlanningButton(6);
        Settle(1500);
        for (int pulses : {1, 6, 8}) {
            p.RunPulses(pulses);
            p.Shoot(QString("night_british_week1_pulse%1").arg(g.Pulse, 2, 10, QChar('0')));
        }
        // The weekly turn: the night's results, its war diary, the special events and what
        // closing them brings.
        p.RunNightToItsEnd();
        p.Shoot("special_events_british_week2");
        p.CloseInformationWindow();
        Settle(800);
        p.Shoot("british_week2_planning");
        // Last night's results on the campaign status screen, and its war diary.
        ShootWarDiary(p, "campaign_status_british_week2", "war_diary_british_week1");
        // The game saved under a name of the player's.
        p.fileName = "British week 2";
        p.CommandButton(1);
        Settle(500);

        // --- The German player, weeks 1 to 4 ---
        p.ShootNextBox("kav::ui::frmAnswer", "question_quit_british_week2");
        p.CommandButton(13);  // Quit This Game, answered Yes: back to the set-up
        Settle(500);
        p.SetUp(SideCode::German, false);
        p.Shoot("german_week1_planning");
        ShootPlanningWeek(p, "german", "week1");
        p.PlanningButton(6);
        Settle(1500);
        for (int pulses : {1, 6, 8}) {
            p.RunPulses(pulses);
            p.Shoot(QString("night_german_week1_pulse%1").arg(g.Pulse, 2, 10, QChar('0')));
        }
        p.RunNightToItsEnd();
        p.Shoot("special_events_german_week2");
        p.CloseInformationWindow();
        for (int week = 2; week < 4; ++week) {
            p.PlanningButton(6);
            Settle(300);
            p.RunNightToItsEnd();
            p.CloseInformationWindow();
        }
        p.Shoot("german_week4_planning");
        // The week's notices read, the player closes them before he looks at his lists.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* notice = qobject_cast<ui::frmAMessage*>(top); notice && notice->isVisible())
                ClickMiddle(notice->CloseMark());
        Settle(300);
        ShootPlanningWeek(p, "german", "week4");
        ShootTransferChooser(p, "week4");
        ShootWarDiary(p, "campaign_status_german_week4_results", "war_diary_german_week3");

        // --- The saved British game loaded again from the set-up ---
        p.CommandButton(13);
        Settle(500);
        p.fileName = "British week 2";
        p.SetUp(SideCode::British, true);
        Settle(800);
        p.Shoot("british_week2_loaded");
        app.quit();
    });
    app.exec();
    return p.failures == 0 ? 0 : 1;
}
