// The developers' tools on the real main window: a developer run shows the tool bar at its place
// with its buttons and opens the logs, a normal run shows nothing and writes no log; the tool
// bar's buttons act on the game, the unit editor opens on the side's first unit and the target
// editor on a clicked target, with their controls at the places of their design; in a game
// started as the player starts it, the "move target" mode moves a target clicked on the large map
// with its city ring, and never a target deleted or left with its campaign, and the side switches
// switch the whole window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>
#include <utility>

#include "devtools/rules/frmTarget_controls.h"
#include "devtools/rules/frmUBuilder_controls.h"
#include "devtools/ui/developer_tools.h"
#include "devtools/ui/frmTarget.h"
#include "devtools/ui/frmUBuilder.h"
#include "opponent/computer_opponent.h"
#include "ports/controls/frmKAV_controls.h"
#include "ports/controls/setup_windows_controls.h"
#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "tests/ui/manual_clock_in_use.h"
#include "tests/ui/started_window.h"
#include "ui/dialogs/frmAnswer.h"
#include "ui/dialogs/frmGLevel.h"
#include "ui/dialogs/frmPlayerSide.h"
#include "ui/dialogs/game_dialogs.h"
#include "windows/display/icon_clicks.h"
#include "windows/display/map_click_codes.h"
#include "windows/display/window_state.h"
#include "windows/main/situation_display.h"
#include "windows/panels/game_panels.h"

namespace kav {
namespace {

// A main window over a copy of the installation, with the tools installed, started as a
// developer run or a normal one.
struct ToolsWindow {
    test::InstallationCopy install;
    test::StartedWindow s{false};
    SituationDisplay display;
    std::unique_ptr<ui::DeveloperTools> tools;

    explicit ToolsWindow(bool developer)
    {
        // Logs a developer run left in the staged folder are not this run's.
        install.Remove("data/KAV.log");
        install.Remove("data/KAV_AI_Test.log");
        if (developer) s.game().LogLevel = LogLevelCode::Developer;
        s.game().services.display = &display;
        tools = ui::InstallDeveloperTools(s.window);
        s.window.Form_Load();
    }
    Game& g() { return s.game(); }
    QWidget* W(ControlId control) { return s.window.FindWidget(control); }
    QPushButton* Button(ControlId control) { return qobject_cast<QPushButton*>(W(control)); }
};

TEST(DeveloperTools, ADeveloperRunShowsTheToolBarAndOpensTheLogs)
{
    ToolsWindow w(true);
    QWidget* bar = w.W(frmKAV::picMenu1);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->geometry(), QRect(305, 595, 569, 89));
    EXPECT_FALSE(bar->isHidden());
    EXPECT_EQ(qobject_cast<QLabel*>(w.W(frmKAV::lblMenu[0]))->text(), "  Developer Tool");
    EXPECT_EQ(w.W(frmKAV::lblMenu[0])->geometry(), QRect(0, 0, 569, 15));
    struct Place {
        ControlId button;
        QRect place;
        const char* caption;
    };
    for (const Place& p : {Place{frmKAV::Command3, {8, 24, 73, 25}, "Target Editor"},
                           Place{frmKAV::Command18, {88, 56, 73, 25}, "Place Unit"},
                           Place{frmKAV::Command19[2], {168, 56, 49, 25}, "AI-On"},
                           Place{frmKAV::Command13[2], {296, 24, 73, 25}, ""},
                           Place{frmKAV::Command2, {456, 56, 73, 25}, "Pulse Length"}}) {
        QPushButton* b = w.Button(p.button);
        ASSERT_NE(b, nullptr) << p.button.name;
        EXPECT_EQ(b->parentWidget(), bar) << p.button.name;
        EXPECT_EQ(b->geometry(), p.place) << p.button.name;
        EXPECT_EQ(b->text(), p.caption) << p.button.name;
    }
    EXPECT_EQ(w.W(frmKAV::Combo1)->geometry(), QRect(533, 24, 33, 21));
    EXPECT_EQ(w.W(frmKAV::imgExit[0])->parentWidget(), bar);
    // The two hidden buttons lie below the visible height of their panels.
    EXPECT_GE(w.W(frmKAV::Command4)->y(), w.W(frmKAV::picMainMenu)->height());
    EXPECT_GE(w.W(frmKAV::Command10)->y(), w.W(frmKAV::picPlanning)->height());

    for (const char* log : {"data/KAV.log", "data/KAV_AI_Test.log"}) {
        QFile f(w.install.Path(log));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << log;
        EXPECT_TRUE(f.readLine().startsWith("Kavrolund")) << log;
    }

    // Closed with its close image, Ctrl+I brings it back.
    w.s.window.imgExit_Click(0);
    EXPECT_TRUE(bar->isHidden());
    w.s.window.Form_KeyDown('I', 2);
    EXPECT_FALSE(bar->isHidden());
}

TEST(DeveloperTools, ANormalRunShowsNothingAndWritesNoLog)
{
    ToolsWindow w(false);
    EXPECT_TRUE(w.W(frmKAV::picMenu1)->isHidden());
    EXPECT_EQ(w.W(frmKAV::picMenu1)->pos(), QPoint(kParked, kParked));
    w.s.window.Form_KeyDown('I', 2);
    EXPECT_TRUE(w.W(frmKAV::picMenu1)->isHidden());
    EXPECT_FALSE(QFile::exists(w.install.Path("data/KAV.log")));
    EXPECT_FALSE(QFile::exists(w.install.Path("data/KAV_AI_Test.log")));
}

TEST(DeveloperTools, ButtonsActOnTheGame)
{
    kav::test::ManualClockInUse clock;  // for the game's waits
    ToolsWindow w(true);
    Game& g = w.g();
    g.TickInterval = 1000;
    QTest::mouseClick(w.Button(frmKAV::Command2), Qt::LeftButton);
    EXPECT_EQ(g.TickInterval, 200);
    EXPECT_EQ(w.Button(frmKAV::Command2)->text(), ".2 sec");
    QTest::mouseClick(w.Button(frmKAV::Command19[1]), Qt::LeftButton);
    EXPECT_EQ(g.ComputerSide, ComputerSideCode::None);
    QTest::mouseClick(w.Button(frmKAV::Command1), Qt::LeftButton);
    EXPECT_EQ(Windows(g).MapClickMode, 101);
    g.TickStep = 5;
    QTest::mouseClick(w.Button(frmKAV::Command12), Qt::LeftButton);
    EXPECT_EQ(g.TickStep, 1);  // the pulse ran, from the tick that runs it
    EXPECT_TRUE(w.Button(frmKAV::Command12)->isEnabled());
}

TEST(DeveloperTools, TheUnitEditorOpensOnTheSidesFirstUnit)
{
    ToolsWindow w(true);
    Game& g = w.g();
    g.PlayerSide = SideCode::German;
    const int16_t phase = g.GamePhase;
    QTest::mouseClick(w.Button(frmKAV::Command5), Qt::LeftButton);
    ui::frmUBuilder* editor = w.tools->UnitEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->size(), QSize(322, 486));
    EXPECT_EQ(g.GamePhase, GamePhaseCode::UnitEditor);
    int first = 1;
    while (!(g.Units[first].Active > 0 && g.Units[first].Side == SideCode::German)) ++first;
    EXPECT_EQ(g.SelectedUnit, first);
    EXPECT_EQ(editor->windowTitle(), QString::fromStdString("Unit Number: " + Str(first)));
    EXPECT_EQ(qobject_cast<QLineEdit*>(editor->Control(frmUBuilder::txtUName))->text(),
              QString::fromStdString(g.Units[first].Name.Trimmed()));
    EXPECT_EQ(editor->Control(frmUBuilder::cmNewUnit)->geometry(), QRect(8, 400, 89, 25));
    EXPECT_EQ(qobject_cast<QComboBox*>(editor->Control(frmUBuilder::cboACType[4]))->count(), 42);
    editor->close();
    EXPECT_EQ(g.GamePhase, phase) << "closing gives the game back its phase";
}

TEST(DeveloperTools, TheTargetEditorOpensOnAClickedCityAndWritesAsItIsTyped)
{
    ToolsWindow w(true);
    Game& g = w.g();
    int city = 1;
    while (g.Targets[city].Kind != KindCode::City) ++city;
    QTest::mouseClick(w.Button(frmKAV::Command3), Qt::LeftButton);
    ASSERT_EQ(Windows(g).MapClickMode, 100);
    imgTarget_MouseDown(g, city, 1, g.Targets[city].X, g.Targets[city].Y);
    ui::frmTarget* editor = w.tools->TargetEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->size(), QSize(480, 319));
    EXPECT_EQ(editor->windowTitle(), QString::fromStdString("Target #" + Str(city)));
    EXPECT_TRUE(editor->Control(frmTarget::fraIndustry)->isEnabled());
    EXPECT_EQ(editor->Control(frmTarget::cmdNextT)->geometry(), QRect(352, 288, 33, 25));
    auto* flak = qobject_cast<QLineEdit*>(editor->Control(frmTarget::txtFlakS));
    flak->selectAll();
    QTest::keyClicks(flak, "7x");
    EXPECT_EQ(g.Targets[city].Flak, 7);
    QTest::mouseClick(editor->Control(frmTarget::cmdClose), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.tools->TargetEditor(), nullptr);
}

// A developer run of the program as it starts: the real set-up, scenario window and boxes, the
// situation display, the panels and the computer opponent, over a copy of the installation.
struct DeveloperGame {
    test::InstallationCopy install;
    Game game;
    ui::frmKAV window{game};
    std::unique_ptr<ui::DeveloperTools> tools;
    SituationDisplay display;
    GamePanels panels;
    ui::GameDialogs dialogs{game, &window};
    ComputerOpponent opponent;

    DeveloperGame()
    {
        game.LogLevel = LogLevelCode::Developer;
        tools = ui::InstallDeveloperTools(window);
        game.services.display = &display;
        game.services.panels = &panels;
        game.services.dialogs = &dialogs;
        game.services.opponent = &opponent;
        window.SetProcessEnd([] {});
        window.Form_Load();
    }
    ~DeveloperGame()
    {
        test::ClearTheScreen();
    }

    // A left click at `p` of the window `top`, on whatever the player sees there.
    static void ClickAt(QWidget* top, QPoint p)
    {
        top->activateWindow();
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, p);
    }
    // A left click in the middle of `w`, which must be what the player sees there.
    static void Click(QWidget* w)
    {
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString() << " is not shown";
        QWidget* top = w->window();
        const QPoint p = w->mapTo(top, w->rect().center());
        ASSERT_EQ(top->childAt(p), w) << w->objectName().toStdString() << " is covered";
        ClickAt(top, p);
    }

    // Past the title, a new game against the computer on the British side, the scenario taken
    // as it stands.
    void StartGame()
    {
        QTest::keyClick(window.TitleWindow(), Qt::Key_Escape);
        ASSERT_NO_FATAL_FAILURE(NewGameInTheSetUp());
    }

    // In the set-up window, a new game against the computer on the British side.
    void NewGameInTheSetUp()
    {
        ui::frmPlayerSide* setup = dialogs.OpenPlayerSide();
        ASSERT_NE(setup, nullptr);
        Click(setup->Control(frmPlayerSide::imgPOption[1]));
        Click(setup->Control(frmPlayerSide::imgside[SideCode::British]));
        QTimer::singleShot(0, [] {
            if (auto* scenario = qobject_cast<ui::frmGLevel*>(QApplication::activeModalWidget()))
                Click(scenario->OkButton());
        });
        Click(setup->Control(frmPlayerSide::imgNGame[0]));
        ASSERT_TRUE(window.isVisible());
    }

    // The command bar's "Quit This Game", its question answered Yes: back in the set-up window.
    void QuitTheGame()
    {
        AnswerYesWhenAsked();
        Click(window.FindWidget(frmKAV::imgMMenu[CommandButton::Quit]));
        ASSERT_NE(dialogs.OpenPlayerSide(), nullptr);
        ASSERT_TRUE(dialogs.OpenPlayerSide()->isVisible()) << "the set-up window is not shown";
    }

    // The question box answered Yes once it is open (it opens as the click that asks it ends).
    static void AnswerYesWhenAsked(int looks = 0)
    {
        QTimer::singleShot(0, [looks] {
            if (auto* box = qobject_cast<ui::frmAnswer*>(QApplication::activeModalWidget())) {
                Click(box->Button(2));
                return;
            }
            ASSERT_LT(looks, 1000) << "no question was asked";
            AnswerYesWhenAsked(looks + 1);
        });
    }

    // A new game started as in StartGame, with the large map shown.
    void StartOnTheLargeMap()
    {
        ASSERT_NO_FATAL_FAILURE(StartGame());
        ASSERT_NO_FATAL_FAILURE(ShowTheLargeMap());
    }

    // The large map shown, with the zoom button.
    void ShowTheLargeMap()
    {
        if (!window.FindWidget(frmKAV::picMap)->isVisible())
            Click(window.FindWidget(frmKAV::imgMMenu[CommandButton::Zoom]));
        ASSERT_TRUE(window.FindWidget(frmKAV::picMap)->isVisible()) << "the large map is not shown";
    }

    // A target of `kind` whose icon the developer sees on the large map, and an open spot of the
    // map well away from it, in the window's pixels. The large map is taken to the first such
    // target by a click on the small world map, as the developer would take it.
    std::pair<int, QPoint> TargetAndOpenSpot(int16_t kind)
    {
        for (int t = FirstTarget; t <= LastTarget; ++t) {
            if (game.Targets[t].Kind != kind) continue;
            QWidget* world = window.FindWidget(frmKAV::picWorld);
            const float scale = Windows(game).MapScale;
            const QPoint at(static_cast<int>(game.Targets[t].X / scale), static_cast<int>(game.Targets[t].Y / scale));
            ClickAt(&window, world->mapTo(&window, at));
            break;
        }
        int picked = 0;
        for (int t = FirstTarget; t <= LastTarget && picked == 0; ++t) {
            QWidget* icon = window.FindWidget(frmKAV::imgTarget[t]);
            if (game.Targets[t].Kind != kind || !icon || !icon->isVisible()) continue;
            if (window.childAt(icon->mapTo(&window, icon->rect().center())) == icon) picked = t;
        }
        if (picked == 0) return {0, {}};
        const QPoint iconAt = window.FindWidget(frmKAV::imgTarget[picked])->mapTo(&window, QPoint(9, 9));
        QWidget* map = window.FindWidget(frmKAV::picMap);
        QWidget* viewport = window.FindWidget(frmKAV::picParent);
        const QRect view(viewport->mapTo(&window, QPoint(0, 0)), viewport->size());
        for (int y = view.top() + 20; y < view.bottom(); y += 17)
            for (int x = view.left() + 20; x < view.right(); x += 17)
                if (window.childAt(x, y) == map && (QPoint(x, y) - iconAt).manhattanLength() > 120)
                    return {picked, {x, y}};
        return {picked, {}};
    }
};

// A developer run with a new game started and the large map shown.
struct DeveloperToolsOnTheLargeMap : ::testing::Test {
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(d.StartOnTheLargeMap()); }

    kav::test::ManualClockInUse clock;
    DeveloperGame d;
    Game& g = d.game;
    ui::frmKAV& w = d.window;
};

// In the "move target" mode the developer picks a target by its icon on the large map and
// moves it with a click on the open map: the press on the large map rebuilds the computer's
// map areas first, which once took the pick away and moved nothing. A city's ring goes with it.
TEST_F(DeveloperToolsOnTheLargeMap, MoveTargetMovesThePickedTargetToTheClickOnTheLargeMap)
{
    QWidget* map = w.FindWidget(frmKAV::picMap);
    DeveloperGame::Click(w.FindWidget(frmKAV::Command1));
    ASSERT_EQ(Windows(g).MapClickMode, MapClickCode::MoveTarget);

    const auto [picked, spot] = d.TargetAndOpenSpot(KindCode::City);
    ASSERT_NE(picked, 0) << "no city icon to be seen on the large map";
    ASSERT_FALSE(spot.isNull()) << "no open spot on the large map";
    QWidget* ring = w.FindWidget(frmKAV::shpRCircle[picked]);
    ASSERT_TRUE(ring->isVisible());

    DeveloperGame::Click(w.FindWidget(frmKAV::imgTarget[picked]));
    DeveloperGame::ClickAt(&w, spot);
    const QPoint onMap = map->mapFrom(&w, spot);
    EXPECT_EQ(g.Targets[picked].X, onMap.x()) << "target " << picked << " did not move";
    EXPECT_EQ(g.Targets[picked].Y, onMap.y());
    EXPECT_EQ(w.FindWidget(frmKAV::imgTarget[picked])->pos(), onMap - QPoint(9, 9));
    EXPECT_EQ(ring->geometry(), QRect(onMap - QPoint(15, 15), QSize(30, 30))) << "the city's ring stayed behind";
    EXPECT_TRUE(ring->isVisible());
    EXPECT_EQ(Windows(g).MapClickMode, MapClickCode::MoveTarget);  // the next pair of clicks moves again
}

// The target the editors picked is forgotten with it: once the target editor has deleted it,
// and once its campaign has been left for a new one, a click in the "move target" mode moves
// nothing until a target is picked again.
TEST_F(DeveloperToolsOnTheLargeMap, ATargetDeletedOrLeftWithItsCampaignIsNoLongerPicked)
{

    // Picked in the target editor and deleted there.
    auto [deleted, spot] = d.TargetAndOpenSpot(KindCode::City);
    ASSERT_NE(deleted, 0);
    ASSERT_FALSE(spot.isNull());
    DeveloperGame::Click(w.FindWidget(frmKAV::Command3));
    DeveloperGame::Click(w.FindWidget(frmKAV::imgTarget[deleted]));
    ui::frmTarget* editor = d.tools->TargetEditor();
    ASSERT_NE(editor, nullptr);
    QTest::mouseClick(editor->Control(frmTarget::cmdKillT), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(g.Targets[deleted].Kind, KindCode::None);
    DeveloperGame::Click(w.FindWidget(frmKAV::Command1));
    DeveloperGame::ClickAt(&w, spot);
    EXPECT_EQ(g.Targets[deleted].X, 0) << "the deleted target was moved";
    EXPECT_EQ(g.Targets[deleted].Kind, KindCode::None);
    EXPECT_EQ(w.FindWidget(frmKAV::imgTarget[deleted])->pos(), QPoint(kParked, kParked)) << "its icon came back";
    EXPECT_EQ(w.FindWidget(frmKAV::shpRCircle[deleted])->pos(), QPoint(kParked, kParked)) << "its ring stayed";

    // Picked in the "move target" mode, then the game quit and a new one started.
    auto [left, spot2] = d.TargetAndOpenSpot(KindCode::City);
    ASSERT_NE(left, 0);
    DeveloperGame::Click(w.FindWidget(frmKAV::imgTarget[left]));
    ASSERT_NO_FATAL_FAILURE(d.QuitTheGame());
    ASSERT_NO_FATAL_FAILURE(d.NewGameInTheSetUp());
    const float x = g.Targets[left].X, y = g.Targets[left].Y;
    ASSERT_NO_FATAL_FAILURE(d.ShowTheLargeMap());
    DeveloperGame::Click(w.FindWidget(frmKAV::Command1));
    DeveloperGame::ClickAt(&w, d.TargetAndOpenSpot(KindCode::City).second);
    EXPECT_EQ(g.Targets[left].X, x) << "a target of the campaign left behind was moved in the new one";
    EXPECT_EQ(g.Targets[left].Y, y);
}

// What the player sees of the German side on the main window in planning: the German title
// banner, the planning menu without the raid planner (the exit button in its place) and the
// command points bar in the German colour with the German points.
void ExpectGermanPlanningWindow(ui::frmKAV& w, const Game& g, const char* how)
{
    SCOPED_TRACE(how);
    QWidget* exit = w.FindWidget(frmKAV::imgPButton[6]);
    QWidget* planner = w.FindWidget(frmKAV::imgPButton[2]);
    EXPECT_EQ(exit->pos(), QPoint(10, 216));
    EXPECT_NE(w.childAt(planner->mapTo(&w, planner->rect().center())), planner) << "PLAN RAID is still there";
    auto* points = qobject_cast<QLabel*>(w.FindWidget(frmKAV::lblCPoints));
    EXPECT_EQ(points->text().toStdString(), " Command Points: " + Str(g.GermanCP));
    EXPECT_EQ(points->grab().toImage().pixelColor(1, 1), QColor(155, 176, 180)) << "the British points bar";
    EXPECT_EQ(w.FindWidget(frmKAV::imgTitle)->y(), 13) << "the German banner stands lower";
}

// The side switches of the developers' tools switch the whole window, as choosing the side in the
// set-up does: the unit editor's Side menu, and the tool bar's German ensign ("+") pressed while
// the unit editor is open and after it has closed.
TEST(DeveloperTools, TheSideSwitchesSwitchTheWholeWindow)
{
    kav::test::ManualClockInUse clock;
    for (const char* how : {"the unit editor's Side menu", "the ensign while the unit editor is open",
                            "the ensign after the unit editor has closed"}) {
        SCOPED_TRACE(how);
        DeveloperGame d;
        ASSERT_NO_FATAL_FAILURE(d.StartGame());
        Game& g = d.game;
        ui::frmKAV& w = d.window;
        ASSERT_EQ(g.GamePhase, GamePhaseCode::Planning);
        DeveloperGame::Click(w.FindWidget(frmKAV::Command5));
        ui::frmUBuilder* editor = d.tools->UnitEditor();
        ASSERT_NE(editor, nullptr);
        if (std::string(how) == "the unit editor's Side menu") {
            auto* german = editor->findChild<QAction*>("mnuGerman");
            ASSERT_NE(german, nullptr);
            german->trigger();
        } else {
            if (std::string(how) == "the ensign after the unit editor has closed") {
                editor->close();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                EXPECT_EQ(g.GamePhase, GamePhaseCode::Planning) << "closing the editor left the planning";
            }
            DeveloperGame::Click(w.FindWidget(frmKAV::Command13[SideCode::German]));
        }
        ASSERT_EQ(g.PlayerSide, SideCode::German);
        ExpectGermanPlanningWindow(w, g, how);
        if (auto* open = d.tools->UnitEditor()) open->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(g.GamePhase, GamePhaseCode::Planning);
        ExpectGermanPlanningWindow(w, g, "and once the editor is closed");
    }
}

}  // namespace
}  // namespace kav
