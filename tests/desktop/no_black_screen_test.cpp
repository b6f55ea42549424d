// The game under a real window manager. The other Qt tests run on the offscreen platform, which
// has no window manager; but it is the window manager that keeps a window over the window it
// belongs to, hands the keyboard to another window when the active one closes, and raises the
// window it hands it to. With the game on a full screen that window could be the black screen
// behind the game, left in front of everything. So this test starts an X server (Xvfb) and a
// window manager (openbox) of its own, which scripts/setup installs for the tests, plays to the
// windows the game opens over another and closes each as the player does; then the window it
// opened over must be the active window and the screen must show the game, not black. It waits
// on the window manager in real time (CTest label realtime), for as long as a busy machine needs.
#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>

#include "ports/controls/setup_windows_controls.h"
#include "tests/desktop/desktop.h"
#include "tests/shots/shot_game.h"
#include "tests/ui/started_window.h"
#include "ui/controls/window_look.h"
#include "ui/core_entry.h"
#include "ui/dialogs/frmGLevel.h"
#include "ui/dialogs/frmKAVAbout.h"
#include "ui/dialogs/frmKAVOptions.h"
#include "ui/dialogs/frmKAVReport.h"
#include "ui/dialogs/frmPlayerSide.h"

namespace kav::test {
namespace {

constexpr int kPatienceMs = Desktop::kPatienceMs;

std::string Name(const QWidget* w) { return w ? w->objectName().toStdString() : "no window"; }

// Runs the event loop until `done` holds, or the window manager has had its time.
bool WaitFor(const std::function<bool()>& done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > kPatienceMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

// The share of the game's 1024 x 768 area of the screen that is black, as the player sees it.
double BlackShare(const QWidget& game)
{
    const QRect area = ui::GameArea(&game);
    const QImage seen = QGuiApplication::primaryScreen()
                            ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    if (seen.isNull()) return 1.0;
    qint64 black = 0;
    for (int y = 0; y < seen.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(seen.constScanLine(y));
        for (int x = 0; x < seen.width(); ++x) black += qGray(line[x]) < 8;
    }
    return double(black) / (double(seen.width()) * seen.height());
}

// The window that has the keyboard on the X server, which the window manager gives it to.
xcb_window_t KeyboardWindow()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) return XCB_NONE;
    xcb_connection_t* connection = x11->connection();
    xcb_get_input_focus_reply_t* reply = xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    const xcb_window_t focus = reply ? reply->focus : XCB_NONE;
    free(reply);
    return focus;
}

// `w` is the active window for the game and has the keyboard on the X server.
bool HasKeyboard(const QWidget* w)
{
    return QApplication::activeWindow() == w && w->windowHandle() && KeyboardWindow() == w->windowHandle()->winId();
}

// A click on a window makes it the active one, as the window manager does; the player's next
// click comes after the window manager has done so.
void Activate(QWidget* w)
{
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(WaitFor([w] { return w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed(); }))
        << Name(w) << " never came on the screen";
    w->activateWindow();
    EXPECT_TRUE(WaitFor([w] { return HasKeyboard(w); })) << "the window manager did not make " << Name(w) << " active";
}

void Click(QWidget* w)
{
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// The modal window shown next, made active and clicked on `button` as the player does.
template <class W>
void AnswerNextModal(std::function<QWidget*(W*)> button)
{
    QTimer::singleShot(0, [button] {
        W* window = nullptr;
        ASSERT_TRUE(WaitFor([&] { return (window = qobject_cast<W*>(QApplication::activeModalWidget())) != nullptr; }))
            << "no " << W::staticMetaObject.className() << " opened";
        Activate(window);
        Click(button(window));
    });
}

// After a window over `front` has closed: `front` is the active window and has the keyboard, and
// the screen shows the game; all of it stays so once the window manager has settled.
void ExpectInFront(ui::frmKAV& game, QWidget* front, const std::string& after)
{
    const auto inFront = [&] { return HasKeyboard(front) && BlackShare(game) < 0.5; };
    const bool came = WaitFor(inFront);
    if (came) {
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 500) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_TRUE(came && inFront()) << "after " << after << ": " << Name(QApplication::activeWindow())
                                   << " is active, not " << Name(front) << ", and "
                                   << int(100 * BlackShare(game)) << "% of the game's screen is black";
}

// The windows reported to leave the screen black, and the others on the way: the About box and
// the options over the set-up, the scenario settings that start a game, and the war diary that
// opens over the set-up when the German e-mail player has saved his turn (the hand-over shows the
// set-up and then the diary, as here).
TEST(NoWindowLeftBlack, EachWindowClosedGivesTheWindowItOpenedOverBack)
{
    InstallationCopy installation;
    shots::ShotGame g(qPrintable(installation.Path(".")));
    ASSERT_TRUE(g.displayMode.IsFullScreen());
    QWidget* title = g.window.TitleWindow();
    Activate(title);
    QTest::keyClick(title, Qt::Key_Escape);
    ui::frmPlayerSide* setup = g.dialogs.OpenPlayerSide();
    ASSERT_NE(setup, nullptr);
    ExpectInFront(g.window, setup, "the title");

    Click(setup->Control(kav::frmPlayerSide::imgMMenu[21]));
    ui::frmKAVAbout* about = g.dialogs.OpenAbout();
    Activate(about);
    Click(about->OkButton());
    ExpectInFront(g.window, setup, "the About box closed with OK");

    AnswerNextModal<ui::frmKAVOptions>([](ui::frmKAVOptions* w) { return w->OkButton(); });
    Click(setup->Control(kav::frmPlayerSide::imgMMenu[15]));
    ExpectInFront(g.window, setup, "the options closed with OK");

    Click(setup->Control(kav::frmPlayerSide::imgPOption[1]));
    Click(setup->Control(kav::frmPlayerSide::imgside[SideCode::German]));
    AnswerNextModal<ui::frmGLevel>([](ui::frmGLevel* w) { return w->OkButton(); });
    Click(setup->Control(kav::frmPlayerSide::imgNGame[0]));
    ExpectInFront(g.window, &g.window, "the scenario settings closed with OK");

    g.dialogs.ShowPlayerSide();
    g.dialogs.ShowWarDiary(installation.Path("data/radio.txt").toStdString());
    ui::frmKAVReport* diary = g.dialogs.OpenWarDiary();
    Activate(diary);
    Click(diary->CloseMark());
    ExpectInFront(g.window, setup, "the war diary closed with its x");
}

}  // namespace
}  // namespace kav::test

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    kav::test::Desktop desktop;
    std::string why;
    if (!desktop.Start(why)) {
        std::cerr << "no desktop for the test: " << why << "\n";
        return 1;
    }
    qputenv("DISPLAY", desktop.Display().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    kav::ui::GameApplication app(argc, argv);
    kav::ui::SetUpApplication(app);
    return RUN_ALL_TESTS();
}
