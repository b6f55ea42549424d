// The side look, the command bar, the planning menu and the timers on the real main window:
// the pictures a press and a release give, the speed button's tooltip, the auto-repeat of a
// held button, the clicks and keys given while a peer's message waits, and the game timer
// ticking through the core. With KAV_SCREENSHOT_DIR set, the last test writes screenshots of
// both sides' planning and of a night with the command bar.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ports/controls/controls.h"
#include "ports/controls/frmKAV_controls.h"
#include "ports/controls/window_layout.h"
#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/mission.h"
#include "ports/records/unit.h"
#include "rules/campaign/unit_rules.h"
#include "rules/protocol/message_codec.h"
#include "rules/protocol/wait.h"
#include "rules/reference/binary_data_files.h"
#include "rules/week/new_game.h"
#include "tests/fakes/recording_services.h"
#include "tests/support/own_installation.h"
#include "tests/ui/manual_clock_in_use.h"
#include "ui/application.h"
#include "ui/assets.h"
#include "ui/main/frmKAV.h"
#include "ui/platform.h"
#include "windows/display/airfield_display.h"
#include "windows/display/map_scrolling.h"
#include "windows/display/map_click_codes.h"
#include "windows/display/map_views.h"
#include "windows/display/mission_panels.h"
#include "windows/display/side_look.h"
#include "windows/display/window_state.h"
#include "windows/main/command_bar.h"
#include "windows/main/situation_display.h"
#include "windows/panels/game_panels.h"
#include "windows/panels/raid_planner.h"

namespace {

using kav::Game;
using kav::ui::frmKAV;

class CommandBarOnWindow : public ::testing::Test {
protected:
    CommandBarOnWindow()
    {
        kav::ui::SetInstallationFolder(QString::fromStdString(kav::testing::OwnInstallation()));
        g.services = fakes.AsServices();
        g.services.mainWindow = window.get();
        g.services.platform = &kav::ui::ThePlatform();
        g.services.display = &display;
        fakes.platform.installationFolder = kav::testing::OwnInstallation();
        g.AircraftFilePath = std::string(KAV_STAGE_DIR) + "/data/aircraft.dat";
        window->LayOut();
        window->show();
    }

    void StartCampaign(int16_t side)
    {
        kav::Binary_Data_Files(g, kav::BinaryDataOperation::LoadAircraft);
        g.GameType = kav::GameTypeCode::SinglePlayer;
        g.dice.Seed(3);
        kav::New_Game(g);
        g.PlayerSide = side;
        g.DayNightText = "Day";
        kav::Load_Map(g);
        // Where the closing set-up leaves it.
        kav::WindowControls(*window).Move(kav::frmKAV::picMainMenu, 770, 5);
        kav::Select_Side(g);
    }

    // The German player's night, running, between two pulses.
    void StartGermanNight()
    {
        StartCampaign(kav::SideCode::German);
        g.GamePhase = kav::GamePhaseCode::BetweenPulses;
        g.Running = kav::kRunning;
        kav::Select_Side(g);
    }

    // The German night, and the Gruppen the key X steps to from the one shown, once and twice,
    // with nothing else running; the Gruppe shown is left two on.
    struct Steps {
        int16_t first, oneOn, twoOn;
    };
    Steps StartGermanNightAndStepTwice()
    {
        StartGermanNight();
        Steps s{g.SelectedUnit, 0, 0};
        EXPECT_GT(s.first, 0);
        window->Form_KeyDown('X', 0);
        s.oneOn = g.SelectedUnit;
        window->Form_KeyDown('X', 0);
        s.twoOn = g.SelectedUnit;
        EXPECT_NE(s.oneOn, s.first);
        EXPECT_NE(s.twoOn, s.oneOn);
        EXPECT_NE(s.twoOn, s.first);
        return s;
    }

    QLabel* Label(kav::ControlId control) const { return static_cast<QLabel*>(window->FindWidget(control)); }
    // Where a click at `at` on `w` (its middle by default) lands on the window, which must show
    // `w` (or a part of it) uppermost there.
    QPoint OnTheWindow(QWidget* w, std::optional<QPoint> at = std::nullopt) const
    {
        const QPoint p = w->mapTo(window.get(), at.value_or(w->rect().center()));
        QWidget* top = window->childAt(p);
        EXPECT_TRUE(top == w || w->isAncestorOf(top)) << w->objectName().toStdString() << " is covered";
        return p;
    }
    // A click as the screen gives it: to the window, which finds what lies at its point.
    void ClickOnTheScreen(QWidget* w, std::optional<QPoint> at = std::nullopt) const
    {
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, OnTheWindow(w, at));
    }
    static bool Shows(QLabel* l, int picture)
    {
        return l->pixmap().toImage() == kav::ui::GamePicture(picture).toImage();
    }
    // The picture fitted into the label's box, as the title strip shows it.
    static bool ShowsFitted(QLabel* l, int picture)
    {
        const QPixmap fitted =
            kav::ui::GamePicture(picture).scaled(l->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return l->pixmap().toImage() == fitted.toImage();
    }

    // The window's timers and the platform's waits run on it.
    kav::test::ManualClockInUse clock;
    kav::fakes::FakeServices fakes;
    std::unique_ptr<Game> game = std::make_unique<Game>();
    Game& g = *game;
    std::unique_ptr<frmKAV> window = std::make_unique<frmKAV>(g);
    kav::SituationDisplay display;
};

TEST_F(CommandBarOnWindow, EachSideHasItsLook)
{
    StartCampaign(kav::SideCode::British);
    EXPECT_TRUE(ShowsFitted(Label(kav::frmKAV::imgTitle), 108));
    EXPECT_EQ(Label(kav::frmKAV::imgTitle)->pos(), QPoint(190, 15));
    EXPECT_TRUE(Shows(Label(kav::frmKAV::imgPoster), 187));
    EXPECT_TRUE(Shows(Label(kav::frmKAV::picPlane), 230));
    EXPECT_EQ(Label(kav::frmKAV::lblMenu[5])->text(), "Squadron Status");
    EXPECT_TRUE(Label(kav::frmKAV::imgPButton[2])->isEnabled());

    g.PlayerSide = kav::SideCode::German;
    kav::Select_Side(g);
    EXPECT_TRUE(ShowsFitted(Label(kav::frmKAV::imgTitle), 109));
    EXPECT_EQ(Label(kav::frmKAV::imgTitle)->pos(), QPoint(190, 13));
    EXPECT_TRUE(Shows(Label(kav::frmKAV::imgPoster), 116));
    EXPECT_TRUE(Shows(Label(kav::frmKAV::picPlane), 231));
    EXPECT_FALSE(Label(kav::frmKAV::imgPButton[2])->isEnabled());
    EXPECT_EQ(Label(kav::frmKAV::lblPlanning)->palette().color(QPalette::Window), QColor(Qt::black));
}

// Zoomed out and in again by the command bar's zoom button, the large map keeps its view, and
// the world map's frame stands again over the part of the map in view, not at its top left.
TEST_F(CommandBarOnWindow, ZoomedOutAndInTheWorldMapFrameShowsTheViewAgain)
{
    StartCampaign(kav::SideCode::British);
    QWidget* zoom = window->FindWidget(kav::frmKAV::imgMMenu[2]);
    QWidget* world = window->FindWidget(kav::frmKAV::picWorld);
    QWidget* frame = window->FindWidget(kav::frmKAV::shpWorld);
    QWidget* map = window->FindWidget(kav::frmKAV::picMap);
    QTest::mouseClick(zoom, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(Windows(g).MapShown, 1);
    QTest::mouseClick(world, Qt::LeftButton, {}, QPoint(70, 60));  // a view to the south-east
    const QPoint view = -map->pos();
    const QPoint framed = frame->pos();
    ASSERT_GT(view.x(), 0);
    ASSERT_GT(view.y(), 0);
    ASSERT_GT(framed.x(), 1);
    ASSERT_GT(framed.y(), 1);

    QTest::mouseClick(zoom, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(Windows(g).MapShown, 0);
    QTest::mouseClick(zoom, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(Windows(g).MapShown, 1);
    EXPECT_EQ(-map->pos(), view) << "the large map keeps its view";
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->pos(), framed) << "the world map's frame is not over the view";
}

TEST_F(CommandBarOnWindow, PressAndReleaseGiveTheButtonsPictures)
{
    StartCampaign(kav::SideCode::German);
    QLabel* units = Label(kav::frmKAV::imgPButton[5]);
    QTest::mousePress(units, Qt::LeftButton);
    EXPECT_TRUE(Shows(units, 383));
    QTest::mouseRelease(units, Qt::LeftButton);
    EXPECT_TRUE(Shows(units, 382));
    EXPECT_EQ(Windows(g).InfoListKind, 3);  // the release over the button is its click

    QLabel* save = Label(kav::frmKAV::imgMMenu[1]);
    QTest::mousePress(save, Qt::LeftButton);
    EXPECT_TRUE(Shows(save, 337));
    QTest::mouseRelease(save, Qt::LeftButton, {}, QPoint(-5, -5));  // let go beside it: no click
    EXPECT_TRUE(Shows(save, 336));
    EXPECT_FALSE(fakes.dialogs.calls.Contains("ShowFileWindow save"));
}

// The role the staged picture manifest gives bitmap n, the last column of its line.
std::string PictureRole(int n)
{
    QFile manifest(QDir(KAV_STAGE_DIR).filePath("data/assets/pictures.tsv"));
    if (!manifest.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    const QString file = QString("bitmaps/%1.png").arg(n);
    while (!manifest.atEnd()) {
        const QStringList columns = QString::fromUtf8(manifest.readLine()).trimmed().split('\t');
        if (columns.size() >= 7 && columns[0] == file) return columns.last().toStdString();
    }
    return {};
}

// "Quit This Game" shows, released and pressed, the faces drawn for leaving the game for the
// set-up (on either side), not a symbol drawn for another command.
TEST_F(CommandBarOnWindow, TheQuitButtonShowsTheFacesDrawnForQuittingTheGame)
{
    for (int16_t side : {kav::SideCode::British, kav::SideCode::German}) {
        StartCampaign(side);
        QLabel* quit = Label(kav::frmKAV::imgMMenu[13]);
        EXPECT_EQ(quit->toolTip(), "Quit This Game");
        for (bool pressed : {false, true}) {
            const std::optional<int> face = kav::CommandBarPicture(g, 13, pressed);
            ASSERT_TRUE(face.has_value());
            EXPECT_TRUE(PictureRole(*face).starts_with("quit this game")) << *face << ": " << PictureRole(*face);
            if (!pressed) {
                EXPECT_TRUE(Shows(quit, *face));
                EXPECT_FALSE(Shows(quit, 633)) << "the program's own quit button";
            }
        }
    }
}

// A network player who has ended his planning waits for the other under the cover "STAND BY":
// it lies over every button of the planning menu, each side's, on the client (whose whole menu
// is shut) and on the host, and shows its picture whole; a click on a button's place meets the
// cover. The menu's title and close mark stay above it.
TEST_F(CommandBarOnWindow, TheWaitingCoverLiesOverEveryPlanningButton)
{
    for (const int16_t side : {kav::SideCode::British, kav::SideCode::German}) {
        for (const int16_t type : {kav::GameTypeCode::NetworkClient, kav::GameTypeCode::NetworkHost}) {
            SCOPED_TRACE(std::string(side == kav::SideCode::British ? "British" : "German") +
                         (type == kav::GameTypeCode::NetworkClient ? " client" : " host"));
            StartCampaign(side);
            g.GameType = type;
            g.PlanningHandover = 0;
            fakes.dialogs.answers = {"Yes"};
            kav::Exit_Planning(g);
            QLabel* cover = Label(kav::frmKAV::imgMenuOff);
            QWidget* menu = window->FindWidget(kav::frmKAV::picPlanning);
            ASSERT_TRUE(cover->isVisible());
            EXPECT_EQ(cover->pixmap().size(), cover->size()) << "the picture whole";
            EXPECT_TRUE(menu->rect().contains(cover->geometry())) << "the menu does not cut it";
            int buttons = 0;
            for (int i = 0; i <= 7; ++i) {
                QLabel* button = Label(kav::frmKAV::imgPButton[i]);
                if (!button->isVisibleTo(menu)) continue;
                ++buttons;
                EXPECT_TRUE(cover->geometry().contains(button->geometry())) << "button " << i;
                EXPECT_EQ(menu->childAt(button->geometry().center()), cover) << "button " << i;
            }
            EXPECT_GE(buttons, 7);
            EXPECT_FALSE(cover->geometry().intersects(Label(kav::frmKAV::lblPlanning)->geometry()));
            EXPECT_FALSE(cover->geometry().intersects(window->FindWidget(kav::frmKAV::imgExit[3])->geometry()));
            kav::WindowControls(*window).SetVisible(kav::frmKAV::imgMenuOff, false);
        }
    }
}

TEST_F(CommandBarOnWindow, SpeedButtonToolTipFollowsTheSpeed)
{
    StartCampaign(kav::SideCode::British);
    QLabel* speed = Label(kav::frmKAV::imgMMenu[18]);
    g.Running = kav::kRunning;
    g.TickInterval = 1000;
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(speed, &enter);
    EXPECT_EQ(speed->toolTip(), "Change to Accelerated Game Speed (Click or Press 'D')");
    g.Running = kav::kPaused;
    QCoreApplication::sendEvent(speed, &enter);
    EXPECT_EQ(speed->toolTip(), "Game Paused");
}

// Holding Next Gruppe steps on every tick of the repeat timer, with a click each; the release
// stops the repeat and its click steps once more.
TEST_F(CommandBarOnWindow, HeldNextGruppeRepeats)
{
    StartCampaign(kav::SideCode::German);
    g.GamePhase = kav::GamePhaseCode::BetweenPulses;
    kav::Select_Side(g);
    const int first = g.SelectedUnit;
    ASSERT_GT(first, 0);
    QLabel* next = Label(kav::frmKAV::imgMMenu[6]);
    QTest::mousePress(next, Qt::LeftButton);
    EXPECT_TRUE(Shows(next, 471));
    auto* repeat = qobject_cast<QTimer*>(window->FindControl(kav::frmKAV::tmrButtonP));
    EXPECT_TRUE(clock.clock.Runs(repeat));
    EXPECT_EQ(repeat->interval(), 300);
    EXPECT_EQ(g.SelectedUnit, first);
    clock.Advance(300);
    EXPECT_NE(g.SelectedUnit, first);
    const int held = g.SelectedUnit;
    QTest::mouseRelease(next, Qt::LeftButton);
    EXPECT_FALSE(clock.clock.Runs(repeat));
    EXPECT_TRUE(Shows(next, 470));
    EXPECT_NE(g.SelectedUnit, held);
}

// Two clicks on Next Gruppe step two Gruppen, as two presses of X do, however quickly the
// second click follows the first: while the first click's release still waits, or as the
// second half of a double click, whose press shows the pressed picture as every press does. A
// click that comes while another button's wait runs (the pause's) steps as well.
TEST_F(CommandBarOnWindow, EveryQuickClickOnNextGruppeSteps)
{
    const auto [first, oneStep, twoSteps] = StartGermanNightAndStepTwice();
    ASSERT_FALSE(HasFailure());

    QLabel* next = Label(kav::frmKAV::imgMMenu[6]);
    auto mouse = [](QWidget* w, QEvent::Type type) {
        const QPointF at = w->rect().center();
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        return new QMouseEvent(type, at, w->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    };
    auto send = [&](QWidget* w, QEvent::Type type) {
        std::unique_ptr<QMouseEvent> e(mouse(w, type));
        QCoreApplication::sendEvent(w, e.get());
    };
    // Events that reach the window while it is busy with those sent after them.
    auto postClick = [&](QWidget* w, QEvent::Type press) {
        QCoreApplication::postEvent(w, mouse(w, press));
        QCoreApplication::postEvent(w, mouse(w, QEvent::MouseButtonRelease));
    };

    // The second click while the first one's release waits.
    g.SelectedUnit = first;
    postClick(next, QEvent::MouseButtonDblClick);
    send(next, QEvent::MouseButtonPress);
    send(next, QEvent::MouseButtonRelease);
    QCoreApplication::processEvents();
    EXPECT_EQ(g.SelectedUnit, twoSteps) << "a click during the release's wait";

    // A double click after the first release's wait.
    g.SelectedUnit = first;
    send(next, QEvent::MouseButtonPress);
    send(next, QEvent::MouseButtonRelease);
    send(next, QEvent::MouseButtonDblClick);
    EXPECT_TRUE(Shows(next, 471)) << "the double click's press";
    send(next, QEvent::MouseButtonRelease);
    EXPECT_TRUE(Shows(next, 470));
    EXPECT_EQ(g.SelectedUnit, twoSteps) << "a double click";

    // Next clicked while the pause button waits.
    g.SelectedUnit = first;
    QLabel* pause = Label(kav::frmKAV::imgMMenu[16]);
    ASSERT_TRUE(pause->isEnabled());
    postClick(next, QEvent::MouseButtonPress);
    send(pause, QEvent::MouseButtonPress);
    send(pause, QEvent::MouseButtonRelease);
    QCoreApplication::processEvents();
    EXPECT_EQ(g.Running, kav::kPaused) << "the pause";
    EXPECT_EQ(g.SelectedUnit, oneStep) << "a click during the pause's wait";
}

// A peer's message may wait a second on its sound. What the player gives meanwhile, keys and
// clicks alike, waits for the message and is then carried out press by press, in the order given:
// the zoom button clicked two, three or four times shows the map those clicks make, Right moves
// the view only where they left the large map, and X, Z and Next Gruppe step as often as pressed.
TEST_F(CommandBarOnWindow, WhatThePlayerGivesDuringAPeerMessageFollowsItPressByPress)
{
    StartGermanNight();
    // Two steps on, by the keys with nothing else running.
    const int16_t first = g.SelectedUnit;
    window->Form_KeyDown('X', 0);
    window->Form_KeyDown('X', 0);
    const int16_t twoOn = g.SelectedUnit;
    ASSERT_NE(twoOn, first);

    QLabel* zoom = Label(kav::frmKAV::imgMMenu[2]);
    QLabel* next = Label(kav::frmKAV::imgMMenu[6]);
    for (int zooms : {2, 3, 4}) {
        SCOPED_TRACE("the zoom button clicked " + std::to_string(zooms) + " times");
        g.SelectedUnit = first;
        if (kav::Windows(g).MapShown == 1) QTest::mouseClick(zoom, Qt::LeftButton);
        ASSERT_EQ(kav::Windows(g).MapShown, 0);
        const float view = kav::Windows(g).ViewCentreX;
        struct Shown {
            int map;
            float view;
            int16_t unit;
        } duringTheMessage{};
        kav::RunGatedHandler(g, kav::GatedHandler::PeerMessage, 0, [&] {
            QTimer::singleShot(0, [&] {
                for (int k = 0; k < zooms; ++k) QTest::mouseClick(zoom, Qt::LeftButton);
                QTest::keyClick(window.get(), Qt::Key_Right);
                QTest::keyClick(window.get(), Qt::Key_X);
                QTest::keyClick(window.get(), Qt::Key_Z);
                QTest::mouseClick(next, Qt::LeftButton);
                QTest::keyClick(window.get(), Qt::Key_X);
            });
            kav::Wait_Ms(g, 1000);  // the message's sound
            duringTheMessage = {kav::Windows(g).MapShown, kav::Windows(g).ViewCentreX, g.SelectedUnit};
        });
        EXPECT_EQ(duringTheMessage.map, 0) << "a zoom inside the message";
        EXPECT_EQ(duringTheMessage.view, view) << "a view move inside the message";
        EXPECT_EQ(duringTheMessage.unit, first) << "a Gruppe step inside the message";
        const int map = zooms % 2;
        EXPECT_EQ(kav::Windows(g).MapShown, map);
        EXPECT_EQ(kav::Windows(g).ViewCentreX, map == 1 ? view + 5 : view);
        EXPECT_EQ(g.SelectedUnit, twoOn);
    }
}

// A peer's message waits on its sound while the German player clicks the unit panel's "Available
// Gruppe" counter, Next Gruppe twice, the patrol order and a point of the small map. None of it
// is carried out inside the message; after it each click is, once and in the order given: the
// second Gruppe of the available ones (as the counter and two clicks on Next lead with nothing
// else running) is sent to patrol the point.
TEST_F(CommandBarOnWindow, ClicksOnThePanelsAndTheMapDuringAPeerMessageFollowItInTurn)
{
    StartGermanNight();
    std::vector<int> ready;
    for (int u = 1; u <= 30; ++u)
        if (kav::Unit_Is_Available(g, u, kav::SideCode::German) && kav::Sortie_Class(g, u) == 0) ready.push_back(u);
    ASSERT_GE(ready.size(), 4u);
    // A Gruppe out on a sortie is shown, which makes "committed" the filter.
    const auto committed = static_cast<int16_t>(ready[1]);
    g.Units[committed].Status = kav::StatusCode::Committed;
    g.Missions[committed].Activity = kav::ActivityCode::Flying;
    auto showCommitted = [&] {
        g.SelectedUnit = committed;
        kav::Get_Unit(g, committed);
        ASSERT_EQ(g.UnitFilter, 1);
    };
    QLabel* available = Label(kav::frmKAV::lblAlert[0]);
    QLabel* next = Label(kav::frmKAV::imgMMenu[6]);
    QLabel* patrol = Label(kav::frmKAV::imgMMenu[9]);
    QWidget* map = window->FindWidget(kav::frmKAV::picMap2);
    const QPoint point(350, 210);
    auto clicks = [&] {
        ClickOnTheScreen(available);
        ClickOnTheScreen(next);
        ClickOnTheScreen(next);
        ClickOnTheScreen(patrol);
        ClickOnTheScreen(map, point);
    };

    // Where the counter and two steps lead with nothing else running.
    showCommitted();
    ClickOnTheScreen(available);
    ClickOnTheScreen(next);
    ClickOnTheScreen(next);
    const int16_t twoOn = g.SelectedUnit;
    ASSERT_NE(std::find(ready.begin(), ready.end(), twoOn), ready.end());
    ASSERT_NE(g.Missions[twoOn].DestX, 2 * point.x());

    showCommitted();
    struct Shown {
        int16_t unit, filter, mode;
    } duringTheMessage{};
    kav::RunGatedHandler(g, kav::GatedHandler::PeerMessage, 0, [&] {
        QTimer::singleShot(0, clicks);
        kav::Wait_Ms(g, 1000);  // the message's sound
        duringTheMessage = {g.SelectedUnit, g.UnitFilter, kav::Windows(g).MapClickMode};
    });
    EXPECT_EQ(duringTheMessage.unit, committed) << "a Gruppe step inside the message";
    EXPECT_EQ(duringTheMessage.filter, 1) << "the counter's click inside the message";
    EXPECT_EQ(duringTheMessage.mode, kav::MapClickCode::None) << "the patrol order inside the message";
    EXPECT_EQ(g.SelectedUnit, twoOn);
    EXPECT_EQ(g.Missions[twoOn].DestX, 2 * point.x());
    EXPECT_EQ(g.Missions[twoOn].DestY, 2 * point.y());
    EXPECT_EQ(kav::Windows(g).MapClickMode, kav::MapClickCode::None);
}

// In his Gruppen list the German player picks a Gruppe and the status command, and opens the
// status box. A peer's message starts to wait on its sound, and he picks "Rest" in the box's
// drop-down list: the pick waits for the message, as his clicks on the window do, and then rests
// the Gruppe picked in the list.
TEST_F(CommandBarOnWindow, APickInAnOpenDropDownListDuringAPeerMessageFollowsIt)
{
    kav::GamePanels panels;
    g.services.panels = &panels;
    StartCampaign(kav::SideCode::German);
    ClickOnTheScreen(Label(kav::frmKAV::imgPButton[5]));  // the Gruppen list
    auto* list = qobject_cast<QListWidget*>(window->FindWidget(kav::frmKAV::lstInfo));
    ASSERT_GE(list->count(), 2);
    ClickOnTheScreen(list->viewport(), list->visualItemRect(list->item(1)).center());
    const int16_t unit = g.SelectedUnit;
    ASSERT_EQ(g.Units[unit].Status, kav::StatusCode::Alert);
    ClickOnTheScreen(window->FindWidget(kav::frmKAV::imgUnitS[2]), QPoint(5, 5));  // the status command
    auto* status = qobject_cast<QComboBox*>(window->FindWidget(kav::frmKAV::cboUStatus));
    ASSERT_TRUE(status->isVisible());
    ClickOnTheScreen(status);
    QWidget* dropDown = QApplication::activePopupWidget();
    ASSERT_NE(dropDown, nullptr) << "the drop-down list did not open";
    QAbstractItemView* rows = status->view();
    const QPoint rest =
        rows->viewport()->mapTo(dropDown, rows->visualRect(status->model()->index(kav::StatusCode::Rest, 0)).center());
    int16_t duringTheMessage = -1;
    kav::RunGatedHandler(g, kav::GatedHandler::PeerMessage, 0, [&] {
        QTimer::singleShot(0, [&] { QTest::mouseClick(dropDown->windowHandle(), Qt::LeftButton, {}, rest); });
        kav::Wait_Ms(g, 1000);  // the message's sound
        duringTheMessage = g.Units[unit].Status;
    });
    EXPECT_EQ(duringTheMessage, kav::StatusCode::Alert) << "the pick inside the message";
    EXPECT_EQ(g.Units[unit].Status, kav::StatusCode::Rest);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// Next Gruppe held down while a peer's message waits on its sound: its repeat does not step
// inside the message, and after it steps once, however many of its ticks the message lasted, in
// its turn with the release. Held through the message, the button steps once after it and once
// more on its release; let go before the repeat's first tick, it steps as one click; let go
// after it, it steps for that tick and for the release.
TEST_F(CommandBarOnWindow, AButtonHeldThroughAPeerMessageRepeatsOnceAfterIt)
{
    const auto [first, oneOn, twoOn] = StartGermanNightAndStepTwice();
    ASSERT_FALSE(HasFailure());
    const QPoint next = OnTheWindow(Label(kav::frmKAV::imgMMenu[6]));
    auto release = [&] { QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, next); };
    const struct {
        std::optional<int> letGoAtMs;  // into the message; none: after it
        int16_t afterTheMessage;
    } cases[] = {{std::nullopt, oneOn}, {150, oneOn}, {450, twoOn}};  // the repeat ticks every 300 ms
    for (const auto& c : cases) {
        SCOPED_TRACE(c.letGoAtMs ? "let go " + std::to_string(*c.letGoAtMs) + " ms into the message"
                                 : "let go after it");
        g.SelectedUnit = first;
        QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, next);
        int16_t duringTheMessage = 0;
        kav::RunGatedHandler(g, kav::GatedHandler::PeerMessage, 0, [&] {
            if (c.letGoAtMs) kav::ui::SingleShot(*c.letGoAtMs, window.get(), release);
            kav::Wait_Ms(g, 1000);  // the message's sound
            duringTheMessage = g.SelectedUnit;
        });
        EXPECT_EQ(duringTheMessage, first) << "a step inside the message";
        EXPECT_EQ(g.SelectedUnit, c.afterTheMessage);
        if (!c.letGoAtMs) {
            release();
            EXPECT_EQ(g.SelectedUnit, twoOn);
        }
    }
}

// Two clicks on END PLANNING while a peer's message waits on its sound are two clicks. Once the
// message is over the first asks, and the answer Yes ends the host's planning, which covers the
// menu while the peer plans on; the second then falls on the cover, as it would have without the
// message, and neither asks nor tells the peer again: whether the clicks came from the screen to
// the window, or straight to the button.
TEST_F(CommandBarOnWindow, ASecondClickOnEndPlanningThatWaitedFallsOnTheCover)
{
    kav::GamePanels panels;
    g.services.panels = &panels;
    const std::string hostDone = kav::NetMessage(kav::MessageCode::SessionControl)
                                     .BareNumber(kav::SessionControlCode::HostPlanningDone)
                                     .Finish();
    for (bool throughTheScreen : {true, false}) {
        SCOPED_TRACE(throughTheScreen ? "through the screen" : "straight to the button");
        StartCampaign(kav::SideCode::British);
        g.GameType = kav::GameTypeCode::NetworkHost;
        g.PlanningHandover = 0;
        fakes.dialogs.answers = {"Yes", "Yes"};
        fakes.dialogs.answerBoxes.clear();
        fakes.network.sent.clear();
        QLabel* endPlanning = Label(kav::frmKAV::imgPButton[6]);
        ASSERT_TRUE(endPlanning->isVisible());
        kav::RunGatedHandler(g, kav::GatedHandler::PeerMessage, 0, [&] {
            QTimer::singleShot(0, [&] {
                for (int k = 0; k < 2; ++k) {
                    if (throughTheScreen) ClickOnTheScreen(endPlanning);
                    else QTest::mouseClick(endPlanning, Qt::LeftButton);
                }
            });
            kav::Wait_Ms(g, 1000);  // the message's sound
        });
        int asked = 0;
        for (const kav::AnswerBox& box : fakes.dialogs.answerBoxes)
            asked += box.text == "Are you sure you want to quit the planning phase?";
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(g.PlanningHandover, 2);
        const std::vector<std::string> sent = fakes.network.Texts();
        EXPECT_EQ(std::count(sent.begin(), sent.end(), hostDone), 1);
    }
}

// The three counters of the German unit panel choose which Gruppen Next and Previous Gruppe
// step through: a click on one makes its class the filter and shows the filter's picture,
// whatever Gruppe the panel shows (a patrol order leaves it on the committed ones).
TEST_F(CommandBarOnWindow, GruppeCountersChooseWhatNextAndPreviousStepThrough)
{
    StartCampaign(kav::SideCode::German);
    g.GamePhase = kav::GamePhaseCode::BetweenPulses;
    kav::Select_Side(g);
    // Two Gruppen out on a sortie, two on their way home; the others wait on the ground.
    std::vector<int> ready;
    for (int u = 1; u <= 30; ++u)
        if (kav::Unit_Is_Available(g, u, kav::SideCode::German) && kav::Sortie_Class(g, u) == 0) ready.push_back(u);
    ASSERT_GE(ready.size(), 7u);
    const struct {
        int unit;
        int16_t status, activity;
    } sorties[] = {{ready[1], kav::StatusCode::Committed, kav::ActivityCode::Flying},
                   {ready[4], kav::StatusCode::Committed, kav::ActivityCode::Patrolling},
                   {ready[2], kav::StatusCode::ReturningToBase, kav::ActivityCode::Returning},
                   {ready[5], kav::StatusCode::ReturningToBase, kav::ActivityCode::Landed}};
    for (const auto& s : sorties) {
        g.Units[s.unit].Status = s.status;
        g.Missions[s.unit].Activity = s.activity;
    }
    auto classMembers = [&](int sortieClass) {
        std::set<int> members;
        for (int u = 1; u <= 30; ++u)
            if (kav::Unit_Is_Available(g, u, kav::SideCode::German) && kav::Sortie_Class(g, u) == sortieClass)
                members.insert(u);
        return members;
    };
    QLabel* filterPicture = Label(kav::frmKAV::picAlert);
    for (int sortieClass : {0, 2, 1}) {
        SCOPED_TRACE("counter " + std::to_string(sortieClass));
        // The panel shows a committed Gruppe, which makes "committed" the filter.
        g.SelectedUnit = static_cast<int16_t>(ready[1]);
        kav::Get_Unit(g, g.SelectedUnit);
        ASSERT_EQ(g.UnitFilter, 1);

        QLabel* counter = Label(kav::frmKAV::lblAlert[sortieClass]);
        const QPoint middle = counter->mapTo(window.get(), counter->rect().center());
        ASSERT_EQ(window->childAt(middle), counter) << "the counter is covered";
        QTest::mouseClick(counter, Qt::LeftButton);
        EXPECT_EQ(g.UnitFilter, sortieClass);
        EXPECT_TRUE(Shows(filterPicture, 584 + sortieClass));

        // Next Gruppe goes round every Gruppe of the class and only those; Previous goes back.
        const std::set<int> members = classMembers(sortieClass);
        std::set<int> shown;
        for (size_t k = 0; k < members.size(); ++k) {
            window->imgMMenu_Click(6);
            shown.insert(g.SelectedUnit);
            EXPECT_EQ(Label(kav::frmKAV::lblUName)->text().toStdString(), g.Units[g.SelectedUnit].Name.Trimmed());
        }
        EXPECT_EQ(shown, members);
        const int16_t last = g.SelectedUnit;
        window->imgMMenu_Click(6);
        window->imgMMenu_Click(7);
        EXPECT_EQ(g.SelectedUnit, last);
        EXPECT_EQ(g.UnitFilter, sortieClass);
    }
}

// While paused the game timer only tells the peer, on every tick.
TEST_F(CommandBarOnWindow, PausedGameTimerTellsThePeerOnEveryTick)
{
    g.GameType = kav::GameTypeCode::NetworkHost;
    g.Running = kav::kPaused;
    kav::WindowControls(*window).SetTimerInterval(kav::frmKAV::tmrGame, 20);
    kav::WindowControls(*window).SetTimerEnabled(kav::frmKAV::tmrGame, true);
    const std::string paused = std::string("12") + kav::kFieldSeparator + "2" + kav::kFieldSeparator;
    clock.Advance(3 * 20);
    EXPECT_GE(fakes.network.Texts(kav::kLiveMessage).size(), 3u);
    kav::WindowControls(*window).SetTimerEnabled(kav::frmKAV::tmrGame, false);
    for (const std::string& text : fakes.network.Texts(kav::kLiveMessage)) EXPECT_EQ(text, paused);
    EXPECT_EQ(Label(kav::frmKAV::lblMPStatus)->text(), "Game Paused");
}

// Both sides' planning look and a night with the command bar and the blinking speed button.
// Written only when KAV_SCREENSHOT_DIR names a folder.
TEST_F(CommandBarOnWindow, Screenshots)
{
    const QString out = qEnvironmentVariable("KAV_SCREENSHOT_DIR");
    if (out.isEmpty()) GTEST_SKIP() << "KAV_SCREENSHOT_DIR not set";
    QDir().mkpath(out);
    auto shoot = [&](const char* name) {
        window->repaint();
        EXPECT_TRUE(window->grab().save(QDir(out).filePath(name))) << name;
    };
    for (int16_t side : {kav::SideCode::British, kav::SideCode::German}) {
        StartCampaign(side);
        kav::Update_Airfield_Icons(g);
        shoot(side == kav::SideCode::British ? "side-look-british-planning.png" : "side-look-german-planning.png");
    }
    // A German night at accelerated speed: the speed button blinks.
    g.GamePhase = kav::GamePhaseCode::BetweenPulses;
    g.DayNightText = "Night";
    g.Running = kav::kRunning;
    g.TickInterval = 1000;
    kav::Load_Map(g);
    kav::Select_Side(g);
    window->imgMMenu_Click(18);
    auto* blink = qobject_cast<QTimer*>(window->FindControl(kav::frmKAV::tmrGSpeed));
    ASSERT_TRUE(clock.clock.Runs(blink));
    clock.Advance(1100);
    shoot("command-bar-german-night.png");
}

}  // namespace

namespace {

// The large map scrolled to its top-left and bottom-right ends by clicks on the small world map.
// Written only when KAV_SCREENSHOT_DIR names a folder.
TEST_F(CommandBarOnWindow, MapEdgeScreenshots)
{
    const QString out = qEnvironmentVariable("KAV_SCREENSHOT_DIR");
    if (out.isEmpty()) GTEST_SKIP() << "KAV_SCREENSHOT_DIR not set";
    QDir().mkpath(out);
    StartCampaign(kav::SideCode::German);
    kav::Update_Airfield_Icons(g);
    window->imgMMenu_Click(2);  // the zoom button: the large map
    ASSERT_EQ(Windows(g).MapShown, 1);
    struct Shot {
        float x, y;
        const char* name;
    };
    for (const Shot& s : {Shot{5, 5, "map-view-top-left.png"}, Shot{95, 85, "map-view-bottom-right.png"}}) {
        kav::picWorld_MouseUp(g, 1, 0, s.x, s.y);
        window->repaint();
        EXPECT_TRUE(window->grab().save(QDir(out).filePath(s.name))) << s.name;
    }
    EXPECT_EQ(Windows(g).MapScrollX, 978);
    EXPECT_EQ(Windows(g).MapScrollY, 898);
}

}  // namespace
