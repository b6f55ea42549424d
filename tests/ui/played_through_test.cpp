// Campaigns played through the real main window with the mouse and the keys alone, as a player
// plays them: three weeks on each side against the computer, the nights run on a clock the test
// moves on. Every window that opens is closed by its own close button, every panel of the
// planning menu and the command bar is opened and closed, the night's reports are read, the game
// is saved and loaded again.
//
// A failure here means that a player in that week would be stuck or would lose his work: a
// window he cannot close (its close button missing or covered), a panel left over the map, a
// box he cannot answer, or an edit he made (a raid's target, a moved route point, its squadrons,
// a Gruppe's status) gone after he closed some other window or pressed a key that is no order.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QByteArray>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "devtools/ui/developer_tools.h"
#include "opponent/computer_opponent.h"
#include "ports/controls/frmKAVCP_controls.h"
#include "ports/controls/frmKAV_controls.h"
#include "ports/controls/setup_windows_controls.h"
#include "ports/game.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/reports/event_clips.h"
#include "tests/ui/manual_clock_in_use.h"
#include "tests/ui/started_window.h"
#include "ui/dialogs/frmAMessage.h"
#include "ui/dialogs/frmAnswer.h"
#include "ui/dialogs/frmGLevel.h"
#include "ui/dialogs/frmKAVAbout.h"
#include "ui/dialogs/frmKAVCP.h"
#include "ui/dialogs/frmKAVFile.h"
#include "ui/dialogs/frmKAVOptions.h"
#include "ui/dialogs/frmKAVReport.h"
#include "ui/dialogs/frmNAircraft.h"
#include "ui/dialogs/frmPlayerSide.h"
#include "ui/dialogs/frmPopUp.h"
#include "ui/dialogs/game_dialogs.h"
#include "ui/main/frmKAV.h"
#include "ui/main/mouse_hook.h"
#include "ui/media/display_mode.h"
#include "ui/platform.h"
#include "windows/display/map_clicks.h"
#include "windows/display/window_state.h"
#include "windows/main/situation_display.h"
#include "windows/panels/game_panels.h"

namespace kav::test {
namespace {

using ui::frmKAV;

std::string Name(const QWidget* w)
{
    if (!w) return "nothing";
    std::string n = w->objectName().toStdString();
    if (n.empty()) n = w->metaObject()->className();
    if (w->property("index").isValid()) n += "(" + std::to_string(w->property("index").toInt()) + ")";
    return n;
}

// The clock the nights run on while a test plays, and a fixed date: the start-up seeds the dice
// from the time of day, so on the same date every run plays the same game, and a failure seen
// once can be played again.
struct ClockInUse : test::ManualClockInUse {
    class FixedDate : public ui::QtPlatform {
    public:
        LocalDateTime Now() override { return {1943, 11, 18, 20, 0, 0, 0}; }
    };
    FixedDate platform;
};

// What the raid planner shows of the raid being planned: the player's edits.
struct RaidPlan {
    int target = 0;
    float w2x = 0, w2y = 0;
    QString distance, takeOff, squadrons;
    bool operator==(const RaidPlan&) const = default;
};

std::ostream& operator<<(std::ostream& o, const RaidPlan& p)
{
    return o << "target " << p.target << ", W2 (" << p.w2x << ", " << p.w2y << "), " << p.distance.toStdString()
             << ", take-off " << p.takeOff.toStdString() << ", squadrons [" << p.squadrons.toStdString() << "]";
}

// The program as it starts, with the game's own dialogs, panels and computer opponent, over a
// copy of the installation (its saved games go there).
class Player {
public:
    Player()
    {
        game.services.display = &display;
        game.services.panels = &panels;
        game.services.dialogs = &dialogs;
        game.services.opponent = &opponent;
        game.services.platform = &clock.platform;
        window.SetProcessEnd([this] { ++processEnds; });
        modalWatch_ = new ModalWatch(*this);
        qApp->installEventFilter(modalWatch_);
        window.Form_Load();
        // The media layer's click on a clip, which stops it: the test plays no clips, so a clip's
        // frame stands until the player clicks it away, as one that could not be opened does.
        new ui::MouseHook(window.FindWidget(kav::frmKAV::picVideo),
                          [this](QEvent::Type type, Qt::MouseButton button, QPoint) {
                              if (type == QEvent::MouseButtonRelease && button == Qt::LeftButton)
                                  picVideo_Click(game);
                          });
    }
    ~Player()
    {
        qApp->removeEventFilter(modalWatch_);
        delete modalWatch_;
        ClearTheScreen(&window);
    }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    template <class W = QWidget>
    W* Control(ControlId control)
    {
        return qobject_cast<W*>(window.FindWidget(control));
    }
    bool Shown(ControlId control)
    {
        QWidget* w = window.FindWidget(control);
        return w && w->isVisible();
    }

    // A left click where the player sees `w`: it goes to whatever lies on top there. A control
    // covered by another cannot be clicked, which the test reports.
    void Click(QWidget* w, std::optional<QPoint> at = std::nullopt)
    {
        ASSERT_NE(w, nullptr) << "no such control";
        ASSERT_TRUE(w->isVisible()) << Name(w) << " is not shown";
        QWidget* top = w->window();
        Activate(top);
        const QPoint p = w->mapTo(top, at.value_or(w->rect().center()));
        QWidget* hit = top->childAt(p);
        // A clip's frame over the control: the player clicks it away first.
        if (QWidget* clip = window.FindWidget(kav::frmKAV::picVFrame);
            hit && clip && clip != w && clip->isVisible() && clip->isAncestorOf(hit) &&
            !clip->isAncestorOf(w)) {
            QWidget* surface = window.FindWidget(kav::frmKAV::picVideo);
            QTest::mouseClick(surface, Qt::LeftButton, {}, surface->rect().center());
            hit = top->childAt(p);
        }
        if (!hit) hit = top;
        EXPECT_TRUE(hit == w || w->isAncestorOf(hit)) << Name(w) << " lies under " << Name(hit);
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(top, p));
    }
    void Click(ControlId control) { Click(window.FindWidget(control)); }
    // A click on a window makes it the active one, as the desktop does.
    static void Activate(QWidget* top)
    {
        if (QApplication::activeWindow() == top) return;
        top->activateWindow();
        QCoreApplication::processEvents();
    }

    // A left click at a place of `area`, on whatever lies there (a map and the icons on it).
    void ClickAnything(QWidget* area, QPoint at)
    {
        QWidget* top = area->window();
        Activate(top);
        const QPoint p = area->mapTo(top, at);
        QWidget* hit = top->childAt(p);
        if (!hit) hit = top;
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(top, p));
    }

    // Picks an item of a drop-down box: the box opened with a click on its arrow, the item
    // chosen with the keys.
    void Pick(QComboBox* box, int item)
    {
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->isEnabled()) << Name(box) << " is greyed";
        Click(box, QPoint(box->width() - 8, box->height() / 2));  // its arrow
        QAbstractItemView* list = box->view();
        ASSERT_TRUE(list->isVisible()) << Name(box) << " did not open";
        // The list takes no click this soon after it opened: the keys go to the item.
        QTest::keyClick(list, Qt::Key_Home);
        for (int k = 0; k < item; ++k) QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        EXPECT_FALSE(list->isVisible()) << Name(box) << " stayed open";
    }
    void PickRow(QListWidget* list, int row)
    {
        ASSERT_NE(list, nullptr);
        ASSERT_LT(row, list->count());
        QListWidgetItem* item = list->item(row);
        list->scrollToItem(item);
        Click(list->viewport(), list->visualItemRect(item).center());
    }

    // A picture of the screen for a person to look at, when KAV_SCREENSHOT_DIR names a folder
    // (run under an X server to see the windows over the main window too).
    void Shoot(const char* name)
    {
        const QString out = qEnvironmentVariable("KAV_SCREENSHOT_DIR");
        if (out.isEmpty()) return;
        QDir().mkpath(out);
        window.repaint();
        QCoreApplication::processEvents();
        EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(out).filePath(name))) << name;
    }

    // Moves the night (or the planning) on by `ms` of the game's clock.
    void Wait(int64_t ms) { clock.Advance(ms); }

    // The windows over the main window that are shown now.
    std::vector<QWidget*> OtherWindows() const
    {
        std::vector<QWidget*> shown;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &window && w->isVisible() && !qobject_cast<QMenu*>(w) && w->windowType() != Qt::Popup &&
                w->windowType() != Qt::ToolTip)
                shown.push_back(w);
        return shown;
    }

    // Closes every window the game has put over the main window with its own close button.
    // The planning assistant is left to the caller when `keepAssistant`.
    void CloseOtherWindows(bool keepAssistant = false)
    {
        for (QWidget* w : OtherWindows()) {
            if (keepAssistant && qobject_cast<ui::frmPopUp*>(w)) continue;
            CloseWindow(w);
        }
    }

    // Closes a window with its close button, as the player would.
    void CloseWindow(QWidget* w)
    {
        QWidget* mark = nullptr;
        if (auto* diary = qobject_cast<ui::frmKAVReport*>(w)) {
            EXPECT_FALSE(diary->TextView()->toPlainText().trimmed().isEmpty()) << "an empty report";
            mark = diary->CloseMark();
        }
        if (auto* notice = qobject_cast<ui::frmAMessage*>(w)) mark = notice->CloseMark();
        if (auto* assistant = qobject_cast<ui::frmPopUp*>(w)) mark = assistant->CloseMark();
        if (auto* aircraft = qobject_cast<ui::frmNAircraft*>(w)) mark = aircraft->CloseMark();
        ClickToClose(w, mark);
    }

    // A modal box is answered by the player as soon as it shows: by `answer` when set (once),
    // otherwise with Yes or OK, or its close button.
    std::function<void(QWidget*)> answer;

    InstallationCopy installation;
    ClockInUse clock;
    Game game;
    frmKAV window{game};
    std::unique_ptr<ui::DeveloperTools> developerTools = ui::InstallDeveloperTools(window);
    SituationDisplay display;
    GamePanels panels;
    ui::GameDialogs dialogs{game, &window};
    ComputerOpponent opponent;
    int processEnds = 0;

private:
    class ModalWatch : public QObject {
    public:
        explicit ModalWatch(Player& p) : p_(p) {}

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() != QEvent::Show) return false;
            auto* w = qobject_cast<QWidget*>(watched);
            if (!w || !w->isWindow() || !w->isModal()) return false;
            QPointer<QWidget> box(w);
            QTimer::singleShot(0, w, [this, box] {
                if (box && box->isVisible()) p_.AnswerModal(box);
            });
            return false;
        }

    private:
        Player& p_;
    };

    void AnswerModal(QWidget* w)
    {
        if (answer) {
            QPointer<QWidget> alive(w);
            auto act = std::move(answer);
            answer = nullptr;
            act(w);
            ExpectClosed(alive, w);
        } else if (auto* box = qobject_cast<ui::frmAnswer*>(w)) {
            ui::PictureButton* yes = box->Button(2);
            ClickToClose(w, yes && yes->isVisible() ? yes : box->Button(1));
        } else if (auto* scenario = qobject_cast<ui::frmGLevel*>(w)) {
            ClickToClose(w, scenario->OkButton());
        } else {
            CloseWindow(w);
        }
    }

    // A click on the button that closes `w`; a window that stays open is a dead end.
    void ClickToClose(QWidget* w, QWidget* button)
    {
        QPointer<QWidget> alive(w);
        if (button) {
            Click(button);
        } else {
            ADD_FAILURE() << "a window with no way to close it: " << Name(w);
        }
        ExpectClosed(alive, w);
    }
    void ExpectClosed(const QPointer<QWidget>& alive, const QWidget* w)
    {
        if (!alive || !alive->isVisible()) return;
        ADD_FAILURE() << Name(w) << " could not be closed";
        alive->close();
    }

    ModalWatch* modalWatch_ = nullptr;
};


// --- What the player does in a week ---

// The orders the player and the computer have given, one line a raid or sortie, unit and
// airfield: what no key but a command key may change.
std::vector<std::string> Orders(const Game& g)
{
    std::vector<std::string> lines;
    for (int slot = FirstGermanSlot; slot <= LastRaidSlot; ++slot) {
        const Mission& m = g.Missions[slot];
        std::ostringstream line;
        line << "mission " << slot << ": activity " << m.Activity << ", kind " << m.MissionType << ", target "
             << m.Target << ", take-off " << m.TakeoffPulse << ", " << m.Aircraft << " aircraft in " << m.Squadrons
             << " squadrons, order " << m.Order << " to (" << m.DestX << ", " << m.DestY << ") or raid "
             << m.TargetRaid << ", route";
        for (int k = 1; k <= 6; ++k) line << " (" << m.Waypoints[k].X << ", " << m.Waypoints[k].Y << ")";
        lines.push_back(line.str());
    }
    for (int u = FirstGermanUnit; u <= LastBritishUnit; ++u) {
        const Unit& unit = g.Units[u];
        lines.push_back("unit " + std::to_string(u) + ": status " + std::to_string(unit.Status) + ", raid " +
                        std::to_string(unit.Mission) + ", airfield " + std::to_string(unit.BaseAirfield));
    }
    for (int t = FirstTarget; t <= LastTarget; ++t)
        lines.push_back("target " + std::to_string(t) + ": unit " + std::to_string(g.Targets[t].StationedUnit) +
                        ", flak " + std::to_string(g.Targets[t].Flak));
    return lines;
}

// The keys that move a list or a drop-down box, each pressed as the keyboard sends it: to
// whatever holds the main window's keyboard after what the player did last. Only the arrows are
// command keys, and in the planning they only step an open list or move the large map's view:
// none of the keys may change a raid, a squadron, a Gruppe or an order.
void PressTheListKeys(Player& p, const std::string& after)
{
    const std::vector<std::string> before = Orders(p.game);
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Up, Qt::Key_Left, Qt::Key_Right, Qt::Key_PageDown,
                        Qt::Key_PageUp, Qt::Key_End, Qt::Key_Home, Qt::Key_Down, Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(p.window.windowHandle(), key);
    const std::vector<std::string> now = Orders(p.game);
    for (std::size_t i = 0; i < now.size(); ++i)
        if (now[i] != before[i])
            ADD_FAILURE() << "the keys after " << after << " changed " << before[i] << "\n  to " << now[i];
}

// The title is passed by with Esc; the set-up's roads to a new game against the computer, its
// scenario taken as it stands.
void StartNewGame(Player& p, int side)
{
    QWidget* title = p.window.TitleWindow();
    ASSERT_NE(title, nullptr);
    QTest::keyClick(title, Qt::Key_Escape);
    ui::frmPlayerSide* setup = p.dialogs.OpenPlayerSide();
    ASSERT_NE(setup, nullptr);
    ASSERT_TRUE(setup->isVisible());
    p.Click(setup->Control(kav::frmPlayerSide::imgPOption[1]));
    p.Click(setup->Control(kav::frmPlayerSide::imgside[side]));
    p.Click(setup->Control(kav::frmPlayerSide::imgNGame[0]));
    ASSERT_FALSE(setup->isVisible());
    ASSERT_TRUE(p.window.isVisible());
    ASSERT_EQ(p.game.GamePhase, GamePhaseCode::Planning);
    ASSERT_EQ(p.game.PlayerSide, side);
}

// Nothing of the planning's panels and windows stays over the map; the planning menu is back.
void ExpectPlanningMenuAlone(Player& p, const std::string& after)
{
    for (ControlId panel : std::initializer_list<ControlId>{
             kav::frmKAV::picInfo, kav::frmKAV::picVStatus, kav::frmKAV::picUnitData,
             kav::frmKAV::picBMission, kav::frmKAV::picPlaneData})
        EXPECT_FALSE(p.Shown(panel)) << panel.name << " stays over the map after " << after;
    EXPECT_TRUE(p.Shown(kav::frmKAV::picPlanning)) << "the planning menu is gone after " << after;
    EXPECT_TRUE(p.Control(kav::frmKAV::picPlanning)->isEnabled())
        << "the planning menu is greyed after " << after;
    for (QWidget* w : p.OtherWindows()) ADD_FAILURE() << Name(w) << " stays open after " << after;
}

// The window the weekly turn opens at the start of a planning week from week 2: the special
// events card, closed with its close button.
void CloseSpecialEvents(Player& p)
{
    ASSERT_TRUE(p.Shown(kav::frmKAV::picInfo)) << "no special events in week " << p.game.Week;
    EXPECT_EQ(p.Control<QLabel>(kav::frmKAV::lblHeader)->text(), "  Special Events");
    const QString autoSave = p.installation.Path("Saved Games/AutoSave2.btl");
    QFile::remove(autoSave);
    if (p.game.Week == 2) p.Shoot(p.game.PlayerSide == SideCode::British ? "special-events-week2-british.png"
                                                                         : "special-events-week2-german.png");
    p.Click(kav::frmKAV::imgExit[11]);
    EXPECT_FALSE(p.Shown(kav::frmKAV::picInfo))
        << "the special events stay over the map in week " << p.game.Week;
    EXPECT_TRUE(QFile::exists(autoSave)) << "no second autosave after the special events";
    p.CloseOtherWindows();
    PressTheListKeys(p, "the special events");
    // The player reads the week's notices while the event clip runs its time out; until then
    // it stands in front of the side panels.
    p.Wait(20000);
}

// Each button of the planning menu but the raid planner and the end of the planning: what it
// opens, closed again by its close button.
void OpenAndCloseThePlanningPanels(Player& p)
{
    for (int button : {0, 1, 3, 4, 5, 7}) {
        const std::string what = "planning button " + std::to_string(button) + " in week " + std::to_string(p.game.Week);
        QWidget* b = p.Control(kav::frmKAV::imgPButton[button]);
        if (!b || !b->isVisible()) continue;
        bool researchShown = false;
        if (button == 7) {
            p.answer = [&](QWidget* w) {
                auto* research = dynamic_cast<ui::frmKAVCP*>(w);
                ASSERT_NE(research, nullptr) << Name(w);
                researchShown = true;
                p.Click(research->Control(kav::frmKAVCP::imgExit[0]));
            };
        }
        p.Click(b);
        if (button == 7) {
            EXPECT_TRUE(researchShown) << what;
            p.answer = nullptr;
        } else if (p.Shown(kav::frmKAV::picVStatus)) {
            p.Click(kav::frmKAV::imgExit[12]);
        } else if (p.Shown(kav::frmKAV::picInfo)) {
            p.Click(kav::frmKAV::imgExit[11]);
        } else {
            ADD_FAILURE() << "nothing opened by " << what;
        }
        p.CloseOtherWindows();
        ExpectPlanningMenuAlone(p, what);
        PressTheListKeys(p, what);
    }
}

// The command bar in the planning: the maps switched there and back, the speed, the options
// box opened and closed. What the raid planner shows must stay as it is.
void UseTheCommandBar(Player& p)
{
    const int shown = Windows(p.game).MapShown;
    p.Click(kav::frmKAV::imgMMenu[2]);
    EXPECT_NE(Windows(p.game).MapShown, shown);
    p.Click(kav::frmKAV::imgMMenu[2]);
    EXPECT_EQ(Windows(p.game).MapShown, shown);
    bool optionsShown = false;
    p.answer = [&](QWidget* w) {
        auto* options = qobject_cast<ui::frmKAVOptions*>(w);
        ASSERT_NE(options, nullptr) << Name(w);
        optionsShown = true;
        p.Click(options->CloseMark());
    };
    p.Click(kav::frmKAV::imgMMenu[15]);
    EXPECT_TRUE(optionsShown);
    p.answer = nullptr;
    PressTheListKeys(p, "the options box");
}

RaidPlan PlanShown(Player& p)
{
    RaidPlan plan;
    const int raid = p.game.SelectedMission;
    if (p.game.Missions.IsValid(raid)) {
        const Mission& m = p.game.Missions[raid];
        plan.target = m.Target;
        plan.w2x = m.Waypoints[2].X;
        plan.w2y = m.Waypoints[2].Y;
    }
    plan.distance = p.Control<QLabel>(kav::frmKAV::lblTDistanceP)->text();
    plan.takeOff = p.Control<QLabel>(kav::frmKAV::lblTakeOffP)->text();
    auto* assigned = p.Control<QListWidget>(kav::frmKAV::lstAssignedU);
    for (int r = 0; r < assigned->count(); ++r) plan.squadrons += assigned->item(r)->text().trimmed() + ";";
    return plan;
}

// A British raid planned in the open raid planner with the mouse: created, its kind and target
// picked from their boxes, two squadrons put on it, a later take-off and a route point moved on
// the map. Returns the plan.
RaidPlan PlanARaid(Player& p, int targetItem)
{
    EXPECT_TRUE(p.Shown(kav::frmKAV::picBMission));
    p.Click(kav::frmKAV::imgNewM);
    const int raid = p.game.SelectedMission;
    EXPECT_GE(raid, 31);
    p.Pick(p.Control<QComboBox>(kav::frmKAV::CboMissionT), 0);
    PressTheListKeys(p, "the pick of the raid's kind");
    auto* targets = p.Control<QComboBox>(kav::frmKAV::cboTargets);
    EXPECT_GT(targets->count(), targetItem);
    p.Pick(targets, targetItem);
    EXPECT_GT(p.game.Missions[raid].Target, 0) << "no target after the pick";
    PressTheListKeys(p, "the pick of the raid's target");
    auto* available = p.Control<QListWidget>(kav::frmKAV::lstAvailableU);
    for (int k = 0; k < 2 && available->count() > 0; ++k) p.PickRow(available, 0);
    EXPECT_GT(p.Control<QListWidget>(kav::frmKAV::lstAssignedU)->count(), 0) << "no squadron on the raid";
    p.Click(kav::frmKAV::imgMTime[1]);
    // Route point 2 armed and put down on the map, off the centre of its view.
    const Waypoint before = p.game.Missions[raid].Waypoints[2];
    p.Click(kav::frmKAV::imgpCP[1]);
    EXPECT_GT(Windows(p.game).WaypointDrag, 0);
    QWidget* map = p.Control(Windows(p.game).MapShown != 0 ? kav::frmKAV::picMap : kav::frmKAV::picMap2);
    QWidget* view = map->parentWidget();
    p.ClickAnything(view, view->rect().center() + QPoint(37, 23));
    const Waypoint moved = p.game.Missions[raid].Waypoints[2];
    EXPECT_NE(moved, before) << "the route point did not move";
    // And moved again from the map: a press on its marker, where it now stands, arms it.
    p.Click(p.Control(Windows(p.game).MapShown != 0 ? kav::frmKAV::imgCP[2] : kav::frmKAV::imgCP2[2]));
    EXPECT_EQ(Windows(p.game).WaypointDrag, 11) << "the route point's marker armed nothing";
    EXPECT_EQ(p.game.Missions[raid].Waypoints[2], moved) << "the press on the marker moved the route point";
    p.ClickAnything(view, view->rect().center() + QPoint(-41, 31));
    EXPECT_NE(p.game.Missions[raid].Waypoints[2], moved) << "the route point did not move from its marker";
    p.Shoot("route-point-moved-by-its-marker.png");
    return PlanShown(p);
}

// The unit list opened from the planning menu and a row clicked: returns the unit shown.
int ShowTheUnitOfRow(Player& p, int row)
{
    p.Click(kav::frmKAV::imgPButton[5]);
    EXPECT_TRUE(p.Shown(kav::frmKAV::picInfo));
    p.PickRow(p.Control<QListWidget>(kav::frmKAV::lstInfo), row);
    return p.game.SelectedUnit;
}

// A squadron set to Rest from the status box of the squadron list, as the British player stands
// a squadron down; the keys pressed with the list open and after it is closed. Returns the
// squadron.
int RestASquadron(Player& p, int row)
{
    const int u = ShowTheUnitOfRow(p, row);
    p.Click(kav::frmKAV::imgUnitS[2]);
    EXPECT_TRUE(p.Shown(kav::frmKAV::cboUStatus)) << "no status box";
    p.Pick(p.Control<QComboBox>(kav::frmKAV::cboUStatus), StatusCode::Rest);
    EXPECT_EQ(p.game.Units[u].Status, StatusCode::Rest) << "the status box did nothing";
    // With the list open its highlight may step with the arrows, as the keys show other
    // squadrons: no status changes.
    PressTheListKeys(p, "the pick of a squadron's status");
    p.Click(kav::frmKAV::imgExit[11]);
    p.CloseOtherWindows();
    PressTheListKeys(p, "the squadron list");
    return u;
}

// The planning ended with its button, the boxes answered; the night run at the fastest speed of
// the command bar on the test's clock, paused and resumed, the raids stepped through, the
// message list enlarged and reduced, the reports read and closed, until the next week's
// planning opens with its special events.
// `order`, when given, is tried at each step until it has given an order; returns whether it did.
bool PlayTheNight(Player& p, const std::function<bool()>& order = {})
{
    bool ordered = false;
    const int week = p.game.Week;
    p.Click(kav::frmKAV::imgPButton[6]);
    bool fast = false, sized = false, paused = false, stepped = false;
    int messages = 0;
    for (int step = 0; step < 2000; ++step) {
        const bool night = p.game.GamePhase == GamePhaseCode::PulseResolving ||
                           p.game.GamePhase == GamePhaseCode::BetweenPulses;
        if (night && !fast && p.Shown(kav::frmKAV::imgMMenu[18])) {
            p.Click(kav::frmKAV::imgMMenu[18]);
            EXPECT_EQ(p.game.TickInterval, 200) << "the speed button";
            fast = true;
        }
        if (night && order && !ordered) ordered = order();
        if (night && fast && !paused && p.game.Running == kRunning && p.Shown(kav::frmKAV::imgMMenu[16])) {
            // Paused: the night stands still however long the player reads; then resumed.
            p.Click(kav::frmKAV::imgMMenu[16]);
            const int pulse = p.game.Pulse;
            p.Wait(5000);
            EXPECT_EQ(p.game.Pulse, pulse) << "the night ran on while paused";
            p.Click(kav::frmKAV::imgMMenu[16]);
            EXPECT_EQ(p.game.Running, kRunning) << "the night did not resume";
            paused = true;
        }
        if (night && !stepped && p.Shown(kav::frmKAV::imgMMenu[4])) {
            p.Click(kav::frmKAV::imgMMenu[4]);
            p.Click(kav::frmKAV::imgMMenu[5]);
            stepped = true;
        }
        if (night && !sized && p.Shown(kav::frmKAV::imgExit[4])) {
            p.Click(kav::frmKAV::imgExit[4]);
            p.Click(kav::frmKAV::imgExit[5]);
            sized = true;
        }
        p.Wait(250);
        // The night's reports, read in the message list as they come.
        if (auto* list = p.Control<QListWidget>(kav::frmKAV::lstMessages); list && list->isVisible())
            messages = std::max(messages, list->count());
        p.CloseOtherWindows();
        if (p.Shown(kav::frmKAV::picVStatus)) p.Click(kav::frmKAV::imgExit[12]);
        if (p.game.Week > week && p.game.GamePhase == GamePhaseCode::Planning &&
            p.Shown(kav::frmKAV::picInfo))
            break;
    }
    EXPECT_GT(messages, 0) << "the night of week " << week << " reported nothing";
    EXPECT_TRUE(fast) << "the night of week " << week << " never ran";
    EXPECT_TRUE(paused) << "the night of week " << week << " was never paused";
    EXPECT_EQ(p.game.Week, week + 1) << "the night of week " << week << " did not end";
    return ordered;
}

// Saved from the command bar under a name typed in the save window.
void SaveGame(Player& p, const QString& name)
{
    bool saved = false;
    p.answer = [&](QWidget* w) {
        auto* file = qobject_cast<ui::frmKAVFile*>(w);
        ASSERT_NE(file, nullptr) << Name(w);
        p.Click(file->NameBox());
        file->NameBox()->selectAll();
        QTest::keyClicks(file->NameBox(), name);
        p.Click(file->OkButton());
        saved = file->Wrote();
    };
    p.Click(kav::frmKAV::imgMMenu[1]);
    EXPECT_TRUE(saved) << "the game was not saved";
    PressTheListKeys(p, "the save window");
}

// "Quit This Game", then the set-up's road to a saved game, picked in the load window.
void QuitAndLoad(Player& p, int side, const QString& name)
{
    p.Click(kav::frmKAV::imgMMenu[13]);
    ui::frmPlayerSide* setup = p.dialogs.OpenPlayerSide();
    ASSERT_NE(setup, nullptr);
    ASSERT_TRUE(setup->isVisible()) << "no set-up after Quit This Game";
    for (QWidget* w : p.OtherWindows())
        if (w != setup) ADD_FAILURE() << Name(w) << " survives Quit This Game";
    p.Click(setup->Control(kav::frmPlayerSide::imgPOption[1]));
    p.Click(setup->Control(kav::frmPlayerSide::imgside[side]));
    bool loaded = false;
    p.answer = [&](QWidget* w) {
        auto* file = qobject_cast<ui::frmKAVFile*>(w);
        ASSERT_NE(file, nullptr) << Name(w);
        const auto rows = file->Files()->findItems(name, Qt::MatchStartsWith);
        ASSERT_FALSE(rows.isEmpty()) << "the saved game is not listed";
        p.PickRow(file->Files(), file->Files()->row(rows.front()));
        p.Click(file->OkButton());
        loaded = !file->isVisible();
    };
    p.Click(setup->Control(kav::frmPlayerSide::imgNGame[1]));
    EXPECT_TRUE(loaded);
    EXPECT_FALSE(setup->isVisible());
    EXPECT_TRUE(p.window.isVisible());
    PressTheListKeys(p, "the load window");
}

// What the week played came to, in the test's output: with the date fixed, every run logs the
// same lines.
void LogTheWeek(Player& p, int week, const std::string& what)
{
    std::cout << "[ played   ] week " << week << ": " << what << "; losses British " << p.game.BritishLosses
              << ", German " << p.game.GermanLosses << ", victory points " << p.game.VictoryPoints << std::endl;
}

// Three weeks of the British side against the computer: every planning panel and the command
// bar opened and closed, a raid planned each week whose target, route, take-off and squadrons
// outlive the planning assistant, the options box and the map switch, the game saved in week 3,
// quit and loaded, and the nights played to week 4.
TEST(PlayedThrough, ThreeWeeksOfTheBritishSide)
{
    Player p;
    StartNewGame(p, SideCode::British);
    for (int week = 1; week <= 3; ++week) {
        SCOPED_TRACE("week " + std::to_string(week));
        if (week > 1) CloseSpecialEvents(p);
        ExpectPlanningMenuAlone(p, "the start of the week");
        OpenAndCloseThePlanningPanels(p);
        const int rested = RestASquadron(p, week);
        p.Click(kav::frmKAV::imgPButton[2]);
        const RaidPlan plan = PlanARaid(p, week + 2);
        if (week == 1) {
            // A second raid, then back to the first with "Previous Raid": the target box shows
            // the first raid's target and keeps the focus.
            const int first = p.game.SelectedMission;
            PlanARaid(p, week + 4);
            p.Click(kav::frmKAV::imgBMenu[0]);
            ASSERT_EQ(p.game.SelectedMission, first);
            EXPECT_EQ(PlanShown(p), plan) << "stepping back to the first raid";
        }
        auto* targets = p.Control<QComboBox>(kav::frmKAV::cboTargets);
        if (week == 1) {
            // The assistant came up with the planner. A click on the target box's text opens
            // its list, as a click anywhere on a drop-down list does; shut again without a pick,
            // the box leaves the plan as it stands and does not hold the keyboard, and closing
            // the assistant leaves the plan as it stands too.
            p.Click(targets);
            EXPECT_TRUE(targets->view()->isVisible()) << "a click on the target's text left its list shut";
            QTest::keyClick(targets->view(), Qt::Key_Escape);
            EXPECT_FALSE(targets->view()->isVisible());
            EXPECT_EQ(PlanShown(p), plan) << "the target box opened by its text and shut";
            EXPECT_FALSE(targets->hasFocus());
            p.Shoot("planner-before-the-assistant-closed.png");
            std::vector<QWidget*> others = p.OtherWindows();
            ASSERT_EQ(others.size(), 1u);
            ASSERT_NE(qobject_cast<ui::frmPopUp*>(others.front()), nullptr) << Name(others.front());
            p.CloseWindow(others.front());
            EXPECT_EQ(PlanShown(p), plan) << "closing the planning assistant";
            PressTheListKeys(p, "the planning assistant");
            p.Shoot("planner-after-the-assistant-closed.png");
        }
        // The target box opened and closed again without a pick.
        p.Click(targets, QPoint(targets->width() - 8, targets->height() / 2));
        QTest::keyClick(targets->view(), Qt::Key_Escape);
        EXPECT_EQ(PlanShown(p), plan) << "the target box opened and closed";
        PressTheListKeys(p, "the target box opened and closed");
        EXPECT_EQ(PlanShown(p), plan) << "the keys after the target box";
        UseTheCommandBar(p);
        EXPECT_EQ(PlanShown(p), plan) << "the command bar's windows";
        p.Click(kav::frmKAV::imgExit[6]);
        ExpectPlanningMenuAlone(p, "the raid planner");
        PressTheListKeys(p, "the raid planner");
        p.Shoot("keys-after-the-raid-planner.png");
        const Mission& m = p.game.Missions[p.game.SelectedMission];
        EXPECT_EQ(m.Target, plan.target);
        EXPECT_EQ(m.Waypoints[2].X, plan.w2x);
        if (week == 3) {
            SaveGame(p, "played");
            QuitAndLoad(p, SideCode::British, "played");
            EXPECT_EQ(p.game.Week, 3);
            EXPECT_EQ(p.game.Missions[p.game.SelectedMission].Target, plan.target) << "the loaded raid";
            ExpectPlanningMenuAlone(p, "the load");
        }
        EXPECT_EQ(p.game.Units[rested].Status, StatusCode::Rest) << "the squadron stood down";
        PlayTheNight(p);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        LogTheWeek(p, week, "raid: " + (std::ostringstream() << plan).str());
    }
    CloseSpecialEvents(p);
    ExpectPlanningMenuAlone(p, "week 4's special events");
    EXPECT_EQ(p.processEnds, 0);
}

// A Gruppe's status changed in the Gruppen list with its key, as the German player readies his
// Gruppen; the list closed. Returns the Gruppe.
int ChangeAGruppesStatus(Player& p, int row)
{
    const int u = ShowTheUnitOfRow(p, row);
    const int16_t before = p.game.Units[u].Status;
    QTest::keyClick(p.Control(kav::frmKAV::lstInfo), before == StatusCode::Training ? Qt::Key_3 : Qt::Key_2);
    EXPECT_NE(p.game.Units[u].Status, before) << "the status key did nothing";
    p.Click(kav::frmKAV::imgExit[11]);
    p.CloseOtherWindows();
    PressTheListKeys(p, "the Gruppen list");
    return u;
}

// In the night: the shown Gruppe, when it is out, sent to patrol a point clicked on the map.
bool OrderAPatrol(Player& p)
{
    QWidget* patrol = p.Control(kav::frmKAV::imgMMenu[9]);
    if (!patrol || !patrol->isVisible() || !patrol->isEnabled()) return false;
    p.Click(patrol);
    if (Windows(p.game).MapClickMode != MapClickCode::PatrolPoint) return false;
    const int u = p.game.SelectedUnit;
    QWidget* map = p.Control(Windows(p.game).MapShown != 0 ? kav::frmKAV::picMap : kav::frmKAV::picMap2);
    QWidget* view = map->parentWidget();
    p.ClickAnything(view, view->rect().center());
    EXPECT_EQ(Windows(p.game).MapClickMode, MapClickCode::None) << "the patrol point was not taken";
    EXPECT_EQ(p.game.Missions[u].Order, OrderCode::Patrol);
    return true;
}

// Three weeks of the German side against the computer: every planning panel (the Gruppen list
// among them) and the command bar opened and closed, a Gruppe's status set each week and kept,
// patrols ordered in the nights, the game saved in week 3, quit and loaded, and the nights
// played to week 4.
TEST(PlayedThrough, ThreeWeeksOfTheGermanSide)
{
    Player p;
    StartNewGame(p, SideCode::German);
    int patrols = 0;
    for (int week = 1; week <= 3; ++week) {
        SCOPED_TRACE("week " + std::to_string(week));
        if (week > 1) CloseSpecialEvents(p);
        ExpectPlanningMenuAlone(p, "the start of the week");
        OpenAndCloseThePlanningPanels(p);
        const int u = ChangeAGruppesStatus(p, week);
        const int16_t status = p.game.Units[u].Status;
        UseTheCommandBar(p);
        ExpectPlanningMenuAlone(p, "the command bar");
        EXPECT_EQ(p.game.Units[u].Status, status) << "the Gruppe's status after the command bar";
        if (week == 3) {
            SaveGame(p, "played");
            QuitAndLoad(p, SideCode::German, "played");
            EXPECT_EQ(p.game.Week, 3);
            EXPECT_EQ(p.game.Units[u].Status, status) << "the loaded Gruppe's status";
            ExpectPlanningMenuAlone(p, "the load");
        }
        patrols += PlayTheNight(p, [&] { return OrderAPatrol(p); }) ? 1 : 0;
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        LogTheWeek(p, week, "Gruppe " + std::to_string(u) + " status " + std::to_string(status) + ", patrols " +
                                std::to_string(patrols));
    }
    EXPECT_GT(patrols, 0) << "no patrol could be ordered in three nights";
    CloseSpecialEvents(p);
    ExpectPlanningMenuAlone(p, "week 4's special events");
    EXPECT_EQ(p.processEnds, 0);
}

// A British night paused and the game quit in the pause; the next game, a German one, is played
// as any new game: its maps and its Gruppe panel take clicks in the planning and in the night,
// no "Game Paused" flashes over it, and its night runs and can be paused.
TEST(PlayedThrough, AGameQuitInAPausedNightLeavesTheNextGameUnpaused)
{
    Player p;
    Game& g = p.game;
    StartNewGame(p, SideCode::British);
    p.Click(kav::frmKAV::imgPButton[2]);
    PlanARaid(p, 3);
    p.CloseOtherWindows();
    p.Click(kav::frmKAV::imgExit[6]);
    p.Click(kav::frmKAV::imgPButton[6]);
    auto nightRuns = [&] {
        return (g.GamePhase == GamePhaseCode::PulseResolving || g.GamePhase == GamePhaseCode::BetweenPulses) &&
               p.Shown(kav::frmKAV::imgMMenu[16]) && p.Control(kav::frmKAV::imgMMenu[16])->isEnabled();
    };
    for (int step = 0; step < 40 && !nightRuns(); ++step) {
        p.Wait(250);
        p.CloseOtherWindows();
    }
    ASSERT_TRUE(nightRuns()) << "the British night did not start";
    p.Shoot("british-night-start.png");
    p.Click(kav::frmKAV::imgMMenu[16]);
    ASSERT_EQ(g.Running, kPaused) << "the pause";
    p.Click(kav::frmKAV::imgMMenu[13]);

    ui::frmPlayerSide* setup = p.dialogs.OpenPlayerSide();
    ASSERT_TRUE(setup != nullptr && setup->isVisible()) << "no set-up after Quit This Game";
    p.Click(setup->Control(kav::frmPlayerSide::imgPOption[1]));
    p.Click(setup->Control(kav::frmPlayerSide::imgside[SideCode::German]));
    p.Click(setup->Control(kav::frmPlayerSide::imgNGame[0]));
    ASSERT_TRUE(p.window.isVisible());
    ASSERT_EQ(g.PlayerSide, SideCode::German);

    auto expectUsable = [&](const char* when) {
        EXPECT_EQ(g.Running, kRunning) << when;
        for (ControlId c : {ControlId(kav::frmKAV::picMap), ControlId(kav::frmKAV::picMap2),
                            ControlId(kav::frmKAV::picUnitData), ControlId(kav::frmKAV::PicUnitData2)})
            EXPECT_TRUE(p.Control(c)->isEnabled()) << c.name << " greyed " << when;
        // The status label would blink on the blink timer; nothing shows in a few seconds.
        for (int k = 0; k < 8; ++k) {
            p.Wait(500);
            EXPECT_FALSE(p.Shown(kav::frmKAV::lblMPStatus)) << p.Control<QLabel>(kav::frmKAV::lblMPStatus)->text().toStdString()
                                                             << " " << when;
        }
    };
    expectUsable("in the next game's planning");
    p.Click(kav::frmKAV::imgPButton[5]);  // the Gruppen list with the unit panel
    EXPECT_TRUE(p.Shown(kav::frmKAV::PicUnitData2));
    EXPECT_TRUE(p.Control(kav::frmKAV::PicUnitData2)->isEnabled()) << "the Gruppe panel in the planning";
    p.Click(kav::frmKAV::imgExit[11]);
    p.CloseOtherWindows();

    p.Click(kav::frmKAV::imgPButton[6]);
    for (int step = 0; step < 40 && !nightRuns(); ++step) {
        p.Wait(250);
        p.CloseOtherWindows();
    }
    ASSERT_TRUE(nightRuns()) << "the German night did not start";
    p.CloseOtherWindows();
    expectUsable("in the next game's night");
    p.Shoot("next-game-night-after-a-quit-in-the-pause.png");
    p.Click(kav::frmKAV::imgMMenu[16]);
    EXPECT_EQ(g.Running, kPaused) << "the next night's pause";
    EXPECT_EQ(p.processEnds, 0);
}

// A German night played with the German pause feature on: the Gruppe counters clicked to choose
// what Next and Previous Gruppe step through (after a patrol order has left them on the one
// committed Gruppe), Next clicked twice in quick succession, and an intercept ordered while the
// night is paused, which the unit panel shows at once. The next night's raid panel begins with
// nothing of the raids of the night before.
TEST(PlayedThrough, TheGermanNightsCountersAndAnInterceptDuringThePause)
{
    Player p;
    StartNewGame(p, SideCode::German);
    Game& g = p.game;
    p.answer = [&](QWidget* w) {
        auto* options = qobject_cast<ui::frmKAVOptions*>(w);
        ASSERT_NE(options, nullptr) << Name(w);
        if (!options->Box(5)->isChecked()) p.Click(options->Box(5));
        p.Click(options->OkButton());
    };
    p.Click(kav::frmKAV::imgMMenu[15]);
    ASSERT_NE(g.GermanPause, 0) << "the German pause feature";

    auto caption = [&](ControlId label) { return p.Control<QLabel>(label)->text().toStdString(); };
    auto gruppeShown = [&] { return caption(kav::frmKAV::lblUName); };
    auto counter = [&](int i) { return p.Control<QLabel>(kav::frmKAV::lblAlert[i])->text().toInt(); };
    QWidget* next = p.Control(kav::frmKAV::imgMMenu[6]);
    QWidget* previous = p.Control(kav::frmKAV::imgMMenu[7]);
    // Steps on with Next Gruppe until the Gruppe shown can be sent against a raid.
    auto stepToAnInterceptor = [&] {
        QWidget* intercept = p.Control(kav::frmKAV::imgMMenu[8]);
        for (int k = 0; k <= 30 && !(intercept->isVisible() && intercept->isEnabled()); ++k) p.Click(next);
        return intercept->isVisible() && intercept->isEnabled();
    };

    bool played = false;
    auto duringThePause = [&]() -> bool {
        int raid = 0;
        for (int r = 31; r <= 45 && raid == 0; ++r)
            if (g.Missions[r].Detected > 0 && g.Missions[r].Activity >= ActivityCode::Flying) raid = r;
        if (raid == 0 || !p.Shown(kav::frmKAV::picUnitData) || g.Running != kRunning) return false;
        p.CloseOtherWindows();
        p.Click(kav::frmKAV::imgMMenu[16]);
        EXPECT_EQ(g.Running, kPaused) << "the pause";
        const int pulse = g.Pulse;
        EXPECT_TRUE(p.Control(kav::frmKAV::picUnitData)->isEnabled()) << "the unit panel greyed in the pause";

        // "Available": Next Gruppe goes round the Gruppen on the ground, each once.
        p.Click(kav::frmKAV::lblAlert[0]);
        EXPECT_TRUE(p.Control<QLabel>(kav::frmKAV::picAlert)->pixmap().toImage() == ui::GamePicture(584).toImage())
            << "the filter's picture";
        const int onTheGround = counter(0);
        EXPECT_GE(onTheGround, 3);
        std::vector<std::string> seen;
        for (int k = 0; k < onTheGround; ++k) {
            p.Click(next);
            EXPECT_EQ(caption(kav::frmKAV::lblActivity), "Activity: On-ground") << gruppeShown();
            if (std::find(seen.begin(), seen.end(), gruppeShown()) == seen.end()) seen.push_back(gruppeShown());
        }
        EXPECT_EQ(static_cast<int>(seen.size()), onTheGround) << "Next Gruppe missed a Gruppe on the ground";

        // A patrol leaves the Gruppe committed and the stepping on the committed Gruppen: the
        // one just sent. The counter of the Gruppen on the ground leads back to them.
        if (!stepToAnInterceptor()) return ADD_FAILURE() << "no Gruppe to send", true;
        const std::string patrolling = gruppeShown();
        EXPECT_TRUE(OrderAPatrol(p));
        EXPECT_EQ(caption(kav::frmKAV::lblStatus), "Status: Committed");
        p.Click(next);
        EXPECT_EQ(gruppeShown(), patrolling) << "the only committed Gruppe";
        p.Click(kav::frmKAV::lblAlert[0]);
        p.Click(next);
        EXPECT_NE(gruppeShown(), patrolling) << "the counter of the Gruppen on the ground";
        EXPECT_EQ(caption(kav::frmKAV::lblActivity), "Activity: On-ground");

        // Two quick clicks on Next step two Gruppen: the second comes while the first one's
        // release is still being handled.
        const std::string start = gruppeShown();
        p.Click(next);
        p.Click(next);
        const std::string twoOn = gruppeShown();
        p.Click(previous);
        p.Click(previous);
        EXPECT_EQ(gruppeShown(), start);
        const QPointF at = next->rect().center();
        QCoreApplication::postEvent(next, new QMouseEvent(QEvent::MouseButtonDblClick, at, next->mapToGlobal(at),
                                                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(next, new QMouseEvent(QEvent::MouseButtonRelease, at, next->mapToGlobal(at),
                                                          Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        p.Click(next);
        QCoreApplication::processEvents();
        EXPECT_EQ(gruppeShown(), twoOn) << "a double click on Next Gruppe";

        // An intercept ordered in the pause, on the raid panel's picture of a detected raid.
        if (!stepToAnInterceptor()) return ADD_FAILURE() << "no Gruppe to send", true;
        const std::string hunter = gruppeShown();
        EXPECT_EQ(caption(kav::frmKAV::lblMission), "Raid: None");
        for (int k = 0; k < 15 && g.Missions[g.SelectedMission].Detected == 0; ++k) p.Click(kav::frmKAV::imgMMenu[4]);
        const std::string raidShown = caption(kav::frmKAV::lblRaidNumber);
        EXPECT_EQ(raidShown, "Raid " + g.Missions[g.SelectedMission].Name);
        p.Click(kav::frmKAV::imgMMenu[8]);
        EXPECT_EQ(Windows(g).MapClickMode, MapClickCode::RaidToIntercept);
        p.Click(kav::frmKAV::imgRaid);
        p.Shoot("german-night-intercept-in-the-pause.png");
        auto* hunters = p.Control<QListWidget>(kav::frmKAV::lstInterceptors);
        bool listed = false;
        for (int r = 0; r < hunters->count(); ++r) listed |= hunters->item(r)->text().trimmed().toStdString() == hunter;
        EXPECT_TRUE(listed) << hunter << " is not among the raid's hunters";
        EXPECT_EQ(gruppeShown(), hunter);
        EXPECT_EQ(caption(kav::frmKAV::lblStatus), "Status: Committed");
        EXPECT_EQ(caption(kav::frmKAV::lblMission), "Raid: " + g.Missions[g.SelectedMission].Name);
        EXPECT_EQ(g.Pulse, pulse) << "the night ran on in the pause";
        EXPECT_EQ(g.Running, kPaused);

        p.Click(kav::frmKAV::imgMMenu[16]);
        EXPECT_EQ(g.Running, kRunning) << "the night did not resume";
        played = true;
        return true;
    };
    PlayTheNight(p, duringThePause);
    EXPECT_TRUE(played) << "no raid was detected in the night";
    ASSERT_FALSE(::testing::Test::HasFatalFailure());

    // The next night, before its radar has found anything: nothing of last night's raids.
    CloseSpecialEvents(p);
    p.Click(kav::frmKAV::imgPButton[6]);
    ASSERT_TRUE(g.GamePhase == GamePhaseCode::PulseResolving || g.GamePhase == GamePhaseCode::BetweenPulses);
    p.Shoot("german-night2-start.png");
    bool detected = false;
    for (int r = 31; r <= 45; ++r) detected |= g.Missions[r].Detected > 0;
    if (!detected) {
        EXPECT_EQ(caption(kav::frmKAV::lblRaidNumber), "Unknown");
        EXPECT_EQ(caption(kav::frmKAV::lblMType), "Raid Type:");
        EXPECT_EQ(caption(kav::frmKAV::lblMHeading), "Heading:");
        EXPECT_EQ(p.Control<QListWidget>(kav::frmKAV::lstInterceptors)->count(), 0);
    }
    EXPECT_EQ(p.processEnds, 0);
}

// --- No window left black ---

// A screen the size of the game: the display mode puts its black screen behind the game, as it
// does on every screen that holds the game.
class GameSizedScreen : public ui::DisplayScreen {
public:
    QRect Geometry() override { return {0, 0, 1024, 768}; }
    void ShowBox(const QString&, const QString&) override {}
};

// A window opened over `front` belongs to it, so that the desktop keeps it over `front`.
void ExpectOver(const QWidget* w, const QWidget* front, const std::string& what)
{
    ASSERT_NE(w->windowHandle(), nullptr) << what;
    EXPECT_EQ(w->windowHandle()->transientParent(), front->windowHandle())
        << what << " does not belong to " << Name(front);
}

// After a window over `front` has closed, `front` is shown and is the active window: the
// player's clicks and keys reach it, and the desktop shows it, not the black screen behind it.
void ExpectInFront(const QWidget* front, const std::string& after)
{
    QCoreApplication::processEvents();
    EXPECT_TRUE(front->isVisible()) << Name(front) << " is not shown after " << after;
    EXPECT_EQ(QApplication::activeWindow(), front)
        << Name(QApplication::activeWindow()) << " is active after " << after << ", not " << Name(front);
}

// The windows that were reported to leave the screen black under a real window manager, and the
// windows on the way there, each closed as the player closes it: the About box and the options
// over the set-up, the British e-mail turn (the scenario settings, the question and the save
// window), and the German e-mail turn, whose war diary opens over the set-up after his turn file
// is saved.
TEST(PlayedThrough, NoWindowLeavesTheScreenBlack)
{
    Player p;
    GameSizedScreen screen;
    ui::DisplayMode mode(screen);
    mode.Init_DirectDraw(p.window);
    ASSERT_TRUE(mode.IsFullScreen());
    QTest::keyClick(p.window.TitleWindow(), Qt::Key_Escape);
    ui::frmPlayerSide* setup = p.dialogs.OpenPlayerSide();
    ASSERT_NE(setup, nullptr);
    ExpectInFront(setup, "the title");

    p.Click(setup->Control(kav::frmPlayerSide::imgMMenu[21]));
    ui::frmKAVAbout* about = p.dialogs.OpenAbout();
    ASSERT_NE(about, nullptr) << "the About box did not open";
    ExpectOver(about, setup, "the About box");
    p.Click(about->OkButton());
    ExpectInFront(setup, "the About box closed with OK");

    bool optionsShown = false;
    p.answer = [&](QWidget* w) {
        auto* options = qobject_cast<ui::frmKAVOptions*>(w);
        ASSERT_NE(options, nullptr) << Name(w);
        ExpectOver(options, setup, "the options");
        optionsShown = true;
        p.Click(options->OkButton());
    };
    p.Click(setup->Control(kav::frmPlayerSide::imgMMenu[15]));
    EXPECT_TRUE(optionsShown);
    ExpectInFront(setup, "the options closed with OK");

    // The British turn: a new game by e-mail, its planning ended at once and the turn file saved.
    p.Click(setup->Control(kav::frmPlayerSide::imgPOption[4]));
    p.Click(setup->Control(kav::frmPlayerSide::imgside[SideCode::British]));
    p.answer = [&](QWidget* w) {
        auto* scenario = qobject_cast<ui::frmGLevel*>(w);
        ASSERT_NE(scenario, nullptr) << Name(w);
        ExpectOver(scenario, setup, "the scenario settings");
        p.Click(scenario->OkButton());
    };
    p.Click(setup->Control(kav::frmPlayerSide::imgNGame[0]));
    ExpectInFront(&p.window, "the scenario settings closed with OK");
    // The turn file is saved under a typed name; a box on the way there is answered as it comes.
    bool saved = false;
    std::function<void(QWidget*)> saveTurn = [&](QWidget* w) {
        auto* file = qobject_cast<ui::frmKAVFile*>(w);
        if (!file) {
            ExpectOver(w, &p.window, Name(w));
            if (auto* box = qobject_cast<ui::frmAnswer*>(w)) p.Click(box->Button(box->Button(2)->isVisible() ? 2 : 1));
            else p.CloseWindow(w);
            p.answer = saveTurn;
            return;
        }
        ExpectOver(file, &p.window, "the save window");
        p.Click(file->NameBox());
        QTest::keyClicks(file->NameBox(), "Mail");
        p.Click(file->OkButton());
        saved = file->Wrote();
    };
    p.answer = saveTurn;
    p.Click(kav::frmKAV::imgPButton[6]);
    ASSERT_TRUE(saved) << "the British turn file was not saved";
    ASSERT_TRUE(setup->isVisible()) << "no set-up after the British turn";
    ExpectInFront(setup, "the British turn file saved");

    // The German turn: the British turn file loaded, the night played, his turn file saved.
    p.Click(setup->Control(kav::frmPlayerSide::imgPOption[4]));
    p.answer = [&](QWidget* w) {
        auto* file = qobject_cast<ui::frmKAVFile*>(w);
        ASSERT_NE(file, nullptr) << Name(w);
        ExpectOver(file, setup, "the load window");
        const auto rows = file->Files()->findItems("Mail", Qt::MatchStartsWith);
        ASSERT_FALSE(rows.isEmpty()) << "the British turn file is not listed";
        p.PickRow(file->Files(), file->Files()->row(rows.front()));
        p.Click(file->OkButton());
    };
    p.Click(setup->Control(kav::frmPlayerSide::imgside[SideCode::German]));
    ASSERT_TRUE(p.window.isVisible()) << "the British turn file was not loaded";
    ExpectInFront(&p.window, "the British turn file loaded");
    saved = false;
    p.answer = saveTurn;
    p.Click(kav::frmKAV::imgPButton[6]);
    for (int step = 0; step < 2000 && !saved; ++step) p.Wait(250);
    ASSERT_TRUE(saved) << "the German turn file was not saved";
    ASSERT_TRUE(setup->isVisible()) << "no set-up after the German turn";
    ui::frmKAVReport* diary = p.dialogs.OpenWarDiary();
    ASSERT_NE(diary, nullptr) << "no war diary after the German turn";
    ExpectOver(diary, setup, "the war diary");
    p.CloseWindow(diary);
    ExpectInFront(setup, "the war diary closed with its x");
    EXPECT_EQ(p.processEnds, 0);
}

// --- A game by e-mail ---

// The file window of a turn as the player fills it in: to load, the file `name` picked in the
// list; to save, `name` typed; then the password typed and OK.
void UseTurnFileWindow(Player& p, QWidget* w, const QString& name, const QString& password)
{
    auto* file = qobject_cast<ui::frmKAVFile*>(w);
    ASSERT_NE(file, nullptr) << Name(w);
    if (file->NameBox()->isVisible()) {
        p.Click(file->NameBox());
        file->NameBox()->selectAll();
        QTest::keyClicks(file->NameBox(), name);
    } else {
        const auto rows = file->Files()->findItems(name, Qt::MatchStartsWith);
        ASSERT_FALSE(rows.isEmpty()) << name.toStdString() << " is not listed";
        p.PickRow(file->Files(), file->Files()->row(rows.front()));
    }
    p.Click(file->PasswordBox());  // a click empties it
    QTest::keyClicks(file->PasswordBox(), password);
    p.Click(file->OkButton());
}

// What the player does with the windows that come up until the file window of a turn: each box
// answered with Yes or OK (and its message kept in `boxes`), then the file window filled in
// (UseTurnFileWindow), which sets `done`.
std::function<void(QWidget*)> UpToTheTurnFile(Player& p, const QString& name, const QString& password, bool& done,
                                              std::vector<std::string>& boxes)
{
    return [&p, name, password, &done, &boxes](QWidget* w) {
        if (auto* box = qobject_cast<ui::frmAnswer*>(w)) {
            boxes.push_back(box->Message()->text().toStdString());
            p.answer = UpToTheTurnFile(p, name, password, done, boxes);
            ui::PictureButton* yes = box->Button(2);
            p.Click(yes && yes->isVisible() ? yes : box->Button(1));
            return;
        }
        UseTurnFileWindow(p, w, name, password);
        done = true;
    };
}

// The set-up, after the title or a saved turn file, looked at for a moment (the way back to it
// ends meanwhile with a fresh campaign), and "Start a Play-by-Email Game" chosen.
ui::frmPlayerSide* ChooseGameByEmail(Player& p)
{
    p.Wait(250);
    ui::frmPlayerSide* setup = p.dialogs.OpenPlayerSide();
    if (setup == nullptr || !setup->isVisible()) return ADD_FAILURE() << "no set-up", nullptr;
    p.Click(setup->Control(kav::frmPlayerSide::imgPOption[GameTypeCode::PlayByEmail]));
    return setup;
}

// The German player's week by e-mail, the same way each time: the British turn file `raf`
// loaded from the set-up with his empty password (every question answered Yes), a Gruppe's
// status set in the Gruppen list, the night ended at the fastest speed with a patrol ordered
// as soon as one can be, and his turn file saved as `njg`, which takes him back to the set-up.
void PlayTheGermanTurn(Player& p, const QString& raf, const QString& njg)
{
    ui::frmPlayerSide* setup = ChooseGameByEmail(p);
    ASSERT_NE(setup, nullptr);
    bool loaded = false;
    std::vector<std::string> boxes;
    p.answer = UpToTheTurnFile(p, raf, "", loaded, boxes);
    p.Click(setup->Control(kav::frmPlayerSide::imgside[SideCode::German]));
    p.answer = nullptr;
    ASSERT_TRUE(loaded) << ::testing::PrintToString(boxes);
    p.CloseOtherWindows();
    ASSERT_TRUE(p.window.isVisible());
    ASSERT_EQ(p.game.PlayerSide, SideCode::German);
    ASSERT_EQ(p.game.GamePhase, GamePhaseCode::Planning);
    ASSERT_GE(p.game.Missions[31].MissionType, 1) << "the British raid came with the turn file";
    ChangeAGruppesStatus(p, 2);

    p.Click(kav::frmKAV::imgPButton[6]);
    bool fast = false, ordered = false, saved = false;
    for (int step = 0; step < 4000 && !saved; ++step) {
        const bool night = p.game.GamePhase == GamePhaseCode::PulseResolving ||
                           p.game.GamePhase == GamePhaseCode::BetweenPulses;
        if (night && !fast && p.Shown(kav::frmKAV::imgMMenu[18])) {
            p.Click(kav::frmKAV::imgMMenu[18]);
            fast = true;
        }
        if (night && !ordered) ordered = OrderAPatrol(p);
        // The night's end opens the save window of the turn file.
        p.answer = UpToTheTurnFile(p, njg, "", saved, boxes);
        p.Wait(250);
        p.answer = nullptr;
        if (!saved) p.CloseOtherWindows();
    }
    EXPECT_TRUE(fast) << "the night never ran";
    EXPECT_TRUE(ordered) << "no patrol could be ordered";
    EXPECT_TRUE(saved) << "the night did not end in the save of the turn file";
}

// Both sides by e-mail at one computer: the British player plans week 1 and saves his turn
// file; the German player plays the night from it and saves his reply, which takes him back to
// the set-up, loads the British turn file again, gives the same orders and saves his reply
// again. The program's own dice stand elsewhere the second time (the first night drew from
// them), yet the week comes from the British turn file: the two replies are the same bytes. The
// British player then watches the reply played back and goes on to week 2.
TEST(PlayedThrough, BothSidesByEmailAndTheGermanTurnLoadedTwiceGivesOneReply)
{
    Player p;
    QWidget* title = p.window.TitleWindow();
    ASSERT_NE(title, nullptr);
    QTest::keyClick(title, Qt::Key_Escape);
    ui::frmPlayerSide* setup = ChooseGameByEmail(p);
    ASSERT_NE(setup, nullptr);
    p.Click(setup->Control(kav::frmPlayerSide::imgside[SideCode::British]));
    p.Click(setup->Control(kav::frmPlayerSide::imgNGame[0]));
    ASSERT_EQ(p.game.GameType, GameTypeCode::PlayByEmail);
    ASSERT_EQ(p.game.PlayerSide, SideCode::British);
    p.Click(kav::frmKAV::imgPButton[2]);
    PlanARaid(p, 3);
    p.CloseOtherWindows();
    p.Click(kav::frmKAV::imgExit[6]);
    bool saved = false;
    std::vector<std::string> boxes;
    p.answer = UpToTheTurnFile(p, "mail1", "lion", saved, boxes);
    p.Click(kav::frmKAV::imgPButton[6]);
    p.answer = nullptr;
    ASSERT_TRUE(saved) << "the British planning did not end in the save of the turn file; boxes: "
                       << ::testing::PrintToString(boxes);
    ASSERT_TRUE(QFile::exists(p.installation.Path("Saved Games/mail1.raf")));

    PlayTheGermanTurn(p, "mail1.raf", "mail1");
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    const QString reply = p.installation.Path("Saved Games/mail1.njg");
    QFile first(reply);
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    const QByteArray firstReply = first.readAll();
    first.close();
    p.Shoot("email-german-reply-saved.png");

    PlayTheGermanTurn(p, "mail1.raf", "mail1");
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    QFile second(reply);
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    const QList<QByteArray> firstLines = firstReply.split('\n'), secondLines = second.readAll().split('\n');
    second.close();
    // The first line that differs, if any.
    qsizetype line = 0;
    while (line < firstLines.size() && line < secondLines.size() && firstLines[line] == secondLines[line]) ++line;
    EXPECT_TRUE(line == firstLines.size() && line == secondLines.size())
        << "the turn file loaded twice gave two replies, from line " << line + 1 << ":\n  "
        << firstLines.value(line).toStdString() << "\n  " << secondLines.value(line).toStdString();

    // The British player takes the reply and watches the night.
    setup = ChooseGameByEmail(p);
    ASSERT_NE(setup, nullptr);
    p.Click(setup->Control(kav::frmPlayerSide::imgside[SideCode::British]));
    bool loaded = false;
    p.answer = UpToTheTurnFile(p, "mail1.njg", "lion", loaded, boxes);
    p.Click(setup->Control(kav::frmPlayerSide::imgNGame[1]));
    p.answer = nullptr;
    EXPECT_TRUE(loaded) << ::testing::PrintToString(boxes);
    for (int step = 0; step < 40 && p.game.Week < 2; ++step) {
        p.Wait(250);
        p.CloseOtherWindows();
    }
    EXPECT_EQ(p.game.Week, 2) << "the replay did not roll the week over";
    EXPECT_EQ(p.game.PlayerSide, SideCode::British);
    CloseSpecialEvents(p);
    ExpectPlanningMenuAlone(p, "the British week 2 after the replay");
    EXPECT_EQ(p.processEnds, 0);
}

}  // namespace
}  // namespace kav::test
