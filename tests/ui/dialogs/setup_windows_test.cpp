// The title window, the game-setup window and the scenario settings on the screen: their
// controls at their places, the roads as a player clicks them, and the keys.
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>

#include "ports/controls/setup_windows_controls.h"
#include "tests/ui/dialogs/dialog_fixture.h"
#include "tests/ui/manual_clock_in_use.h"
#include "tests/ui/silent_media.h"
#include "tests/ui/started_window.h"
#include "ui/dialogs/frmGLevel.h"
#include "ui/dialogs/frmKAVFile.h"
#include "ui/dialogs/frmKAVTitle.h"
#include "ui/dialogs/frmPlayerSide.h"
#include "ui/media/clip_player.h"
#include "ui/platform.h"
#include "windows/dialogs/title_window.h"
#include "windows/display/window_state.h"

namespace kav::ui::testing {
namespace {

// Stands for the main window: counts the keys it is handed and whether it is shown.
class KeyCounter : public QWidget {
public:
    int keys = 0;

protected:
    void keyPressEvent(QKeyEvent*) override { ++keys; }
};

// Every control of a catalogue is a widget of the window under its name (and index).
void ExpectCatalogue(const QWidget& window, const Catalogue& catalogue)
{
    for (const CatalogueEntry& e : catalogue.controls) {
        const QString name = QString::fromLatin1(e.name.data(), qsizetype(e.name.size()));
        const QList<QObject*> found = window.findChildren<QObject*>(name);
        if (e.kind == ControlKind::Timer) {
            EXPECT_FALSE(found.isEmpty()) << catalogue.window << " " << e.name;
            continue;
        }
        for (int i = e.IsArray() ? e.first : kNoIndex; i <= (e.IsArray() ? e.last : kNoIndex); ++i) {
            // imgMMenu lists 15..21, of which the window has 15, 17 and 21.
            if (e.name == kav::frmPlayerSide::imgMMenu.name && i != 15 && i != 17 && i != 21) continue;
            if (e.name == kav::frmPlayerSide::imgPOption.name && i == 5) continue;
            const bool there = std::any_of(found.begin(), found.end(), [&](QObject* o) {
                return !e.IsArray() || o->property("index").toInt() == i;
            });
            EXPECT_TRUE(there) << catalogue.window << " " << e.name << "(" << i << ")";
        }
    }
}

using SetupWindowTest = DialogFixture;

TEST_F(SetupWindowTest, EachWindowHoldsEveryControlOfItsCatalogue)
{
    KeyCounter main;
    frmPlayerSide setup(*g, &main);
    ExpectCatalogue(setup, kav::frmPlayerSide::AllControls());
    g->PlayerSide = SideCode::British;
    frmGLevel scenario(*g);
    ExpectCatalogue(scenario, kav::frmGLevel::AllControls());
    auto* title = new frmKAVTitle(*g, &main);
    ExpectCatalogue(*title, kav::frmKAVTitle::AllControls());
    title->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(SetupWindowTest, ThePanelsAndButtonsStandAtTheirPlaces)
{
    KeyCounter main;
    frmPlayerSide setup(*g, &main);
    setup.ShowAtGameType();
    EXPECT_EQ(setup.size(), QSize(1024, 768));
    EXPECT_EQ(setup.Control(kav::frmPlayerSide::picGtype)->geometry(), QRect(409, 275, 200, 225));
    EXPECT_EQ(setup.Control(kav::frmPlayerSide::picSide)->geometry(), QRect(390, 270, 250, 230));
    EXPECT_EQ(setup.Control(kav::frmPlayerSide::picNgame)->geometry(), QRect(323, 273, 376, 225));
    EXPECT_EQ(setup.Control(kav::frmPlayerSide::imgMMenu[15])->geometry(), QRect(906, 5, 27, 27));
    EXPECT_EQ(setup.Control(kav::frmPlayerSide::imgMMenu[17])->geometry(), QRect(933, 5, 27, 27));
    EXPECT_EQ(setup.Control(kav::frmPlayerSide::imgMMenu[21])->geometry(), QRect(960, 5, 27, 27));
    EXPECT_EQ(setup.Control(kav::frmPlayerSide::imgExit)->geometry(), QRect(990, 5, 27, 27));
    EXPECT_TRUE(setup.Control(kav::frmPlayerSide::picGtype)->isVisible());
    EXPECT_FALSE(setup.Control(kav::frmPlayerSide::picSide)->isVisible());
    EXPECT_FALSE(setup.Control(kav::frmPlayerSide::picNgame)->isVisible());
    // Top to bottom: against the computer, by e-mail, host, join, quit.
    int lastY = -1;
    for (int option : {1, 4, 2, 3, 6}) {
        QWidget* button = setup.Control(kav::frmPlayerSide::imgPOption[option]);
        EXPECT_EQ(button->size(), QSize(160, 28));
        EXPECT_GT(button->y(), lastY);
        lastY = button->y();
    }
    EXPECT_EQ(setup.Control(kav::frmPlayerSide::imgPOption[4])->toolTip(), "Start a Play-by-Email Game ");
    EXPECT_TRUE(setup.Control(kav::frmPlayerSide::imgPOption[6])->toolTip().isEmpty());
}

// A German game against the computer, a new campaign: the side panel, the German faces of
// the new-or-saved panel, the scenario settings, and the main window in place of the set-up.
TEST_F(SetupWindowTest, AClickedRoadEndsOnTheMainWindow)
{
    KeyCounter main;
    frmPlayerSide setup(*g, &main);
    setup.ShowAtGameType();
    QTest::mouseClick(setup.Control(kav::frmPlayerSide::imgPOption[1]), Qt::LeftButton);
    EXPECT_TRUE(setup.Control(kav::frmPlayerSide::picSide)->isVisible());
    EXPECT_FALSE(setup.Control(kav::frmPlayerSide::picGtype)->isVisible());
    QTest::mouseClick(setup.Control(kav::frmPlayerSide::imgside[2]), Qt::LeftButton);
    EXPECT_TRUE(setup.Control(kav::frmPlayerSide::picNgame)->isVisible());
    EXPECT_EQ(setup.Button(kav::frmPlayerSide::imgNGame[1])->pixmap().toImage(), GamePicture(574).toImage());
    QTest::mouseClick(setup.Control(kav::frmPlayerSide::imgNGame[0]), Qt::LeftButton);
    EXPECT_TRUE(fakes.calls.Contains("ShowScenario"));
    EXPECT_TRUE(main.isVisible());
    EXPECT_FALSE(setup.isVisible());
    EXPECT_EQ(g->GamePhase, GamePhaseCode::Planning);
    EXPECT_EQ(g->ComputerSide, ComputerSideCode::British);
}

TEST_F(SetupWindowTest, EscReachesTheMainWindowUnlessExactlyOneOfShiftCtrlAltIsHeld)
{
    KeyCounter main;
    frmPlayerSide setup(*g, &main);
    setup.ShowAtGameType();
    QTest::keyClick(&setup, Qt::Key_Escape, Qt::ShiftModifier);
    QTest::keyClick(&setup, Qt::Key_Escape, Qt::AltModifier);
    QTest::keyClick(&setup, Qt::Key_A);
    EXPECT_EQ(main.keys, 0);
    QTest::keyClick(&setup, Qt::Key_Escape);
    QTest::keyClick(&setup, Qt::Key_Escape, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(main.keys, 2);
}

TEST_F(SetupWindowTest, TheScenarioWindowOfANewGameAsBritish)
{
    g->GameType = GameTypeCode::SinglePlayer;
    g->PlayerSide = SideCode::British;
    g->Week = 1;
    frmGLevel window(*g);
    EXPECT_EQ(window.size(), QSize(390, 252));
    EXPECT_EQ(window.Title()->text(), " Scenario Settings");
    EXPECT_EQ(window.Title()->geometry(), QRect(0, 0, 390, 15));
    const int tops[6] = {40, 64, 88, 112, 136, 160};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(window.List(i)->geometry(), QRect(224, tops[i], 113, 21)) << i;
    EXPECT_EQ(window.List(1)->currentText(), "Easy");
    EXPECT_TRUE(window.List(1)->isEnabled());
    EXPECT_FALSE(window.List(0)->isEnabled());
    EXPECT_EQ(window.List(0)->itemText(2), "Easy ");
    EXPECT_EQ(window.OkButton()->geometry(), QRect(158, 208, 75, 28));
    // Centred on the screen.
    EXPECT_EQ(window.pos(), QPoint((1024 - 390) / 2, (768 - 252) / 2));
}

TEST_F(SetupWindowTest, TheScenarioOkAppliesClosesOnceAndStopsTheTitleMusic)
{
    g->GameType = GameTypeCode::SinglePlayer;
    g->PlayerSide = SideCode::German;
    g->Week = 1;
    frmGLevel window(*g);
    window.show();
    QTest::mouseClick(window.OkButton(), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(fakes.calls.CountStartingWith("StopBuffer 19"), 1);
}

TEST_F(SetupWindowTest, TheSplashShowsTheVersionBelowThePictureAndEscOpensTheSetUpAtOnce)
{
    g->SoundOn = -1;
    KeyCounter main;
    int unloads = 0;
    auto* title = new frmKAVTitle(*g, &main);
    title->onUnload = [&] { ++unloads; };
    title->ShowTitle();
    EXPECT_EQ(title->Picture()->geometry(), QRect(192, 144, 640, 480));
    EXPECT_EQ(title->Version()->pos(), QPoint(192 + 280, 144 + 500));
    EXPECT_TRUE(title->Version()->isVisible());
    EXPECT_EQ(title->SplashTimer()->interval(), 5000);
    EXPECT_TRUE(fakes.calls.Contains("Play_SoundBuffer 19 restart once"));
    QTest::keyClick(title, Qt::Key_Space);
    EXPECT_EQ(unloads, 0);
    QTest::keyClick(title, Qt::Key_Escape);
    EXPECT_EQ(unloads, 1);
    EXPECT_TRUE(fakes.calls.Contains("StopBuffer 19"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The opening video plays over the whole window; when it ends the window stays black until its
// time is up, and then the title closes by itself. (The clip plays nowhere here, for a second of
// the test's clock.)
TEST_F(SetupWindowTest, WithTheOpeningVideoNoVersionShowsAndTheTimeIsTwentySevenSeconds)
{
    g->OpeningVideoOn = -1;
    KeyCounter main;
    int unloads = 0;
    auto* title = new frmKAVTitle(*g, &main);
    title->onUnload = [&] { ++unloads; };
    title->ShowTitle();
    EXPECT_FALSE(title->Version()->isVisible());
    EXPECT_FALSE(title->Picture()->isVisible());
    EXPECT_EQ(title->VideoPanel()->geometry(), QRect(0, 0, 1024, 768));
    EXPECT_EQ(title->SplashTimer()->interval(), 27000);
    ASSERT_NE(title->Video(), nullptr);
    EXPECT_TRUE(title->Video()->IsOpen()) << "the opening clip of the installation";

    ManualClock& clock = *TheManualClock();
    clock.Advance(kav::test::SilentClip::kPlayMs);
    EXPECT_FALSE(title->Video()->IsOpen()) << "the clip's end closes the player";
    EXPECT_FALSE(title->VideoPanel()->isVisible());
    EXPECT_TRUE(title->isVisible());
    clock.Advance(27000 - kav::test::SilentClip::kPlayMs - 1);
    EXPECT_TRUE(title->isVisible());
    EXPECT_EQ(unloads, 0);
    clock.Advance(1);
    EXPECT_FALSE(title->isVisible());
    EXPECT_EQ(unloads, 1) << "the set-up follows the title";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(SetupWindowTest, EscOnTheClosingScreenClosesTheMainWindow)
{
    Windows(*g).ClosingScreen = -1;
    KeyCounter main;
    main.show();
    auto* title = new frmKAVTitle(*g, &main);
    title->ShowClosingPicture();
    EXPECT_EQ(title->Picture()->size(), QSize(1024, 768));
    EXPECT_FALSE(title->Version()->isVisible());
    QTest::keyClick(title, Qt::Key_Escape);
    EXPECT_FALSE(main.isVisible());
    title->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The program as a player starts it, with the game's own windows: the title closed, the set-up
// open.
struct ProgramAtTheSetUp {
    kav::test::ManualClockInUse clock;  // for the game's waits and the main window's timers
    kav::test::StartedWindow s{false};
    GameDialogs dialogs{s.game(), &s.window};
    frmPlayerSide* setup = nullptr;

    ProgramAtTheSetUp()
    {
        s.game().services.dialogs = &dialogs;
        s.window.Form_Load();
        s.window.CloseTitle();
        setup = dialogs.OpenPlayerSide();
    }
    ~ProgramAtTheSetUp() { s.game().services.dialogs = &s.dialogs; }
};

// As a player starts the program: the title closes, the set-up opens, a new game against the
// computer as either side goes through the scenario settings to the planning of week 1.
TEST(GameSetUpFromTheStart, ANewGameAgainstTheComputerReachesThePlanningOfWeekOne)
{
    for (int side : {1, 2}) {
        ProgramAtTheSetUp program;
        kav::test::StartedWindow& s = program.s;
        frmPlayerSide* setup = program.setup;
        ASSERT_NE(setup, nullptr);
        EXPECT_TRUE(setup->isVisible());
        EXPECT_FALSE(s.window.isVisible());
        QTest::mouseClick(setup->Control(kav::frmPlayerSide::imgPOption[1]), Qt::LeftButton);
        QTest::mouseClick(setup->Control(kav::frmPlayerSide::imgside[side]), Qt::LeftButton);
        bool scenarioShown = false;
        QTimer::singleShot(0, [&] {
            auto* scenario = qobject_cast<frmGLevel*>(QApplication::activeModalWidget());
            ASSERT_NE(scenario, nullptr);
            scenarioShown = true;
            QTest::mouseClick(scenario->OkButton(), Qt::LeftButton);
        });
        QTest::mouseClick(setup->Control(kav::frmPlayerSide::imgNGame[0]), Qt::LeftButton);
        EXPECT_TRUE(scenarioShown);
        EXPECT_FALSE(setup->isVisible());
        EXPECT_TRUE(s.window.isVisible());
        Game& g = s.game();
        EXPECT_EQ(g.GamePhase, GamePhaseCode::Planning);
        EXPECT_EQ(g.Week, 1);
        EXPECT_EQ(g.PlayerSide, side);
        EXPECT_EQ(g.ComputerSide, 3 - side);
        EXPECT_EQ(side == 1 ? g.BritishDifficulty : g.GruppeComposition, side == 1 ? 2 : 1);
    }
}

// The load window left by Esc or by the window manager's close, on both roads that open it: the
// set-up's LOAD CAMPAIGN against the computer, and the German player's road by e-mail, which
// goes from his side straight to the load window. As after Cancel, no game begins (no campaign
// played from the start file, no German night without a British turn): the set-up is back at its
// game types.
TEST(GameSetUpFromTheStart, LeavingTheLoadWindowWithoutAFileGoesBackToTheSetUp)
{
    struct Road {
        const char* what;
        int gameType, side;
        bool loadButton;  // the new-or-saved panel's LOAD CAMPAIGN opens the window
    };
    struct Leave {
        const char* what;
        std::function<void(QWidget*)> leave;
    };
    const Road roads[] = {
        {"LOAD CAMPAIGN against the computer", GameTypeCode::SinglePlayer, SideCode::British, true},
        {"the German player by e-mail", GameTypeCode::PlayByEmail, SideCode::German, false}};
    const Leave leaves[] = {
        {"Esc", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }},
        // As the window system brings the window manager's close: to the window's own native
        // window, which hands it on to the widget as a close event of the system.
        {"the window manager's close",
         [](QWidget* w) {
             QCloseEvent close;
             QCoreApplication::sendEvent(w->windowHandle(), &close);
         }},
    };
    for (const Road& road : roads) {
        for (const Leave& leave : leaves) {
            SCOPED_TRACE(std::string(road.what) + ", left by " + leave.what);
            ProgramAtTheSetUp program;
            frmPlayerSide* setup = program.setup;
            ASSERT_NE(setup, nullptr);
            QTest::mouseClick(setup->Control(kav::frmPlayerSide::imgPOption[road.gameType]), Qt::LeftButton);

            // The load window is left as soon as it shows; any window that comes after it (the
            // scenario settings of a game that began) is noted and closed.
            bool left = false;
            std::vector<std::string> after;
            QTimer watch;
            watch.setInterval(0);
            QObject::connect(&watch, &QTimer::timeout, [&] {
                QWidget* modal = QApplication::activeModalWidget();
                if (modal == nullptr || modal->property("seen").toBool()) return;
                modal->setProperty("seen", true);
                if (qobject_cast<frmKAVFile*>(modal) && !left) {
                    left = true;
                    leave.leave(modal);
                } else {
                    after.push_back(modal->metaObject()->className());
                    modal->close();
                }
            });
            watch.start();
            QTest::mouseClick(setup->Control(kav::frmPlayerSide::imgside[road.side]), Qt::LeftButton);
            if (road.loadButton)
                QTest::mouseClick(setup->Control(kav::frmPlayerSide::imgNGame[1]), Qt::LeftButton);
            watch.stop();
            program.clock.Advance(10);  // the main window's way back to the set-up, a timer of its own
            QCoreApplication::processEvents();

            EXPECT_TRUE(left) << "no load window opened";
            EXPECT_EQ(after, std::vector<std::string>{}) << "windows of a game that began";
            EXPECT_TRUE(setup->isVisible()) << "the set-up is not back";
            EXPECT_TRUE(setup->Control(kav::frmPlayerSide::picGtype)->isVisible());
            EXPECT_FALSE(program.s.window.isVisible()) << "a game began";
        }
    }
}

}  // namespace
}  // namespace kav::ui::testing
