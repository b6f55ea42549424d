// Which window stands in front as the game's windows open over one another and close. The
// windows here are built as the game builds its own: the main window and the black screen of the
// display mode are windows of their own, the set-up is a borderless tool window with no parent,
// and every box is a tool window whose parent is the main window, shown or hidden. The game's
// own windows are played through in played_through_test.cpp.
//
// The desktop keeps a window over the window it belongs to and, when the active window closes,
// hands the keyboard to some other window: if the game has not made its window in front the
// active one by then, the desktop may pick the black screen and show it over the game.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>
#include <string>

#include "ui/media/display_mode.h"

namespace {

using kav::ui::DisplayMode;

// A screen the size of the game, so that the display mode puts the black screen behind it.
class GameSizedScreen : public kav::ui::DisplayScreen {
public:
    QRect Geometry() override { return {0, 0, 1024, 768}; }
    void ShowBox(const QString&, const QString&) override {}
};

// The activations the desktop (here the offscreen platform) carries out come as events.
void Settle() { QCoreApplication::processEvents(); }

QWindow* Owner(const QWidget& w) { return w.windowHandle() ? w.windowHandle()->transientParent() : nullptr; }

std::string Title(const QWidget* w) { return w ? w->windowTitle().toStdString() : "no window"; }

class WindowStacking : public ::testing::Test {
protected:
    WindowStacking()
    {
        main.setWindowTitle("main window");
        main.resize(1024, 766);
        setup.setWindowTitle("set-up");
        setup.resize(1024, 768);
        mode.Init_DirectDraw(main);
    }
    ~WindowStacking() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) w->hide();
    }

    // Between games the set-up stands in the main window's place, as the game shows it.
    void ShowSetup()
    {
        setup.show();
        setup.raise();
        setup.activateWindow();
        main.hide();
        Settle();
    }
    void ShowMain()
    {
        main.show();
        main.raise();
        main.activateWindow();
        setup.hide();
        Settle();
    }
    // A box as the game's dialogs make them: its parent is the main window.
    std::unique_ptr<QDialog> Box(const char* title, Qt::WindowType kind = Qt::Tool)
    {
        auto box = std::make_unique<QDialog>(&main, kind | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        box->setWindowTitle(title);
        box->resize(390, 235);
        return box;
    }
    // A click on a window makes it the active one, as the desktop does.
    static void ClickOn(QWidget& w)
    {
        w.activateWindow();
        Settle();
    }

    // After a window closed: `front` is shown and is the active window.
    static void ExpectActive(const QWidget& front, const std::string& after)
    {
        Settle();
        EXPECT_TRUE(front.isVisible()) << after;
        EXPECT_EQ(QApplication::activeWindow(), &front)
            << Title(QApplication::activeWindow()) << " is active after " << after << ", not " << Title(&front);
    }

    GameSizedScreen screen;
    QWidget main{nullptr, Qt::Window | Qt::FramelessWindowHint};
    QWidget setup{nullptr, Qt::Tool | Qt::FramelessWindowHint};
    DisplayMode mode{screen};
};

// A box opened over the set-up or over the main window, modal or not, of the kinds the game
// shows (its small windows are tool windows, the system's boxes dialogs): it belongs to the
// window it opened over, and that window is the active one again when the box closes, whether
// it was the active window or the box was.
TEST_F(WindowStacking, ABoxBelongsToTheWindowItOpensOverWhichIsActiveAgainWhenItCloses)
{
    struct Case {
        const char* what;
        bool overSetup;
        Qt::WindowType kind;
        bool modal;
    };
    const Case cases[] = {
        {"the About box over the set-up", true, Qt::Tool, false},
        {"the options over the set-up", true, Qt::Tool, true},
        {"the war diary over the set-up", true, Qt::Tool, false},
        {"a system box over the set-up", true, Qt::Dialog, true},
        {"the options over the main window", false, Qt::Tool, true},
        {"a notice over the main window", false, Qt::Tool, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.overSetup) ShowSetup();
        else ShowMain();
        QWidget& front = c.overSetup ? setup : main;
        std::unique_ptr<QDialog> box = Box(c.what, c.kind);
        if (c.modal) {
            QTimer::singleShot(0, box.get(), [&] {
                EXPECT_EQ(Owner(*box), front.windowHandle()) << c.what << " belongs to another window";
                ClickOn(*box);
                box->accept();
            });
            box->exec();
        } else {
            box->show();
            Settle();
            EXPECT_EQ(Owner(*box), front.windowHandle()) << c.what << " belongs to another window";
            ClickOn(*box);
            box->close();
        }
        ExpectActive(front, std::string("closing ") + c.what);
    }
}

// A question over the About box belongs to the box; closing one after the other gives the
// keyboard back a step at a time, to the box and then to the set-up. A box that closes while the
// player works in another window leaves that window active.
TEST_F(WindowStacking, WindowsOverWindowsCloseBackAStepAtATime)
{
    ShowSetup();
    std::unique_ptr<QDialog> about = Box("About box");
    about->show();
    ClickOn(*about);
    std::unique_ptr<QDialog> question = Box("question", Qt::Tool);
    question->show();
    Settle();
    EXPECT_EQ(Owner(*question), about->windowHandle());
    question->close();
    ExpectActive(*about, "the question closed");
    about->close();
    ExpectActive(setup, "the About box closed");

    std::unique_ptr<QDialog> notice = Box("notice");
    notice->show();
    ClickOn(setup);
    notice->close();
    ExpectActive(setup, "a notice closed while the set-up was active");
}

// The game goes on under a box that stays open: a box opened over the set-up, then a game
// started and quit again while it stands. The set-up, shown again under the box, must not come
// to belong to the box that belongs to it: windows that own each other in a circle keep the
// desktop and the toolkit looking for the window in front for ever.
TEST_F(WindowStacking, WindowsNeverOwnEachOtherInACircle)
{
    ShowSetup();
    std::unique_ptr<QDialog> about = Box("About box");
    about->show();
    ClickOn(*about);
    ShowMain();
    ClickOn(*about);
    ShowSetup();
    for (const QWidget* w : {static_cast<const QWidget*>(&setup), static_cast<const QWidget*>(about.get())}) {
        const QWindow* owner = Owner(*w);
        int steps = 0;
        while (owner && steps < 10) {
            owner = owner->transientParent();
            ++steps;
        }
        EXPECT_EQ(owner, nullptr) << Title(w) << " belongs to a circle of windows";
    }
    EXPECT_EQ(Owner(*about), setup.windowHandle());
}

// A window never belongs to a window that has closed. The set-up opens over the title, which then
// closes; a box opened over the set-up stays open while a game hides the set-up, and the set-up
// comes back. Each belongs meanwhile to the shown window its owner had opened over, else to the
// black screen, or, in a developer run, which has no black screen, to nobody; the box belongs to
// the set-up again once the set-up is shown.
TEST_F(WindowStacking, AWindowNeverBelongsToOneThatHasClosed)
{
    for (const bool developerRun : {false, true}) {
        SCOPED_TRACE(developerRun ? "a developer run" : "a run on the black screen");
        if (developerRun) mode.Restore_DisplayMode();
        QWindow* nobody = developerRun ? nullptr : mode.Backdrop()->windowHandle();
        QWidget title{nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint};
        title.setWindowTitle("title");
        title.show();
        Settle();
        ShowSetup();
        ASSERT_EQ(Owner(setup), title.windowHandle());
        title.close();
        Settle();
        EXPECT_EQ(Owner(setup), nobody) << "the set-up belongs to the closed title";

        std::unique_ptr<QDialog> about = Box("About box");
        about->show();
        ClickOn(*about);
        ShowMain();
        EXPECT_EQ(Owner(*about), nobody) << "the About box belongs to the hidden set-up";
        ShowSetup();
        EXPECT_EQ(Owner(*about), setup.windowHandle());
        EXPECT_EQ(Owner(setup), nobody) << "the set-up belongs to the hidden main window";
        about->close();
        setup.hide();
    }
}

// A window in the middle, between a box and the shown window under it, is deleted: the join
// window, which the Network Radio opened over, is closed as the game starts and deleted after; the
// chat window, which a box may open over, deletes itself as it closes; the network windows are
// deleted while shown when a game is quit. The box still belongs to the shown window below, also
// once the next window has opened and closed (the client's scenario settings, whose OK once left
// the radio belonging to the black screen, which the desktop then raised over the main window), and
// the window below is the active one when the box closes.
TEST_F(WindowStacking, AWindowDeletedUnderABoxLeavesItWithTheWindowBelow)
{
    struct Case {
        const char* what;
        bool deletedWhileShown;
    };
    const Case cases[] = {
        {"closed, then deleted", false},
        {"deleted while shown", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShowMain();
        QDialog* middle = Box("join window").release();
        middle->setAttribute(Qt::WA_DeleteOnClose);
        middle->show();
        ClickOn(*middle);
        std::unique_ptr<QDialog> radio = Box("Network Radio");
        radio->show();
        Settle();
        ASSERT_EQ(Owner(*radio), middle->windowHandle());
        if (c.deletedWhileShown) delete middle;
        else middle->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(Owner(*radio), main.windowHandle()) << "as the window under the radio went";

        std::unique_ptr<QDialog> settings = Box("scenario settings");
        settings->show();
        ClickOn(*settings);
        settings->close();
        Settle();
        EXPECT_EQ(Owner(*radio), main.windowHandle())
            << "after the scenario settings closed, the radio belongs to "
            << (Owner(*radio) == mode.Backdrop()->windowHandle() ? "the black screen" : "another window");
        ClickOn(*radio);
        radio->close();
        ExpectActive(main, "the radio closed");
    }
}

// A drop-down list is never the window in front: a box that opens while the player has a list
// open (the night goes on under the main window's lists) belongs to the window under the list,
// and closing the list and the box gives that window back.
TEST_F(WindowStacking, ADropDownListIsNeverTheWindowInFront)
{
    ShowSetup();
    std::unique_ptr<QDialog> settings = Box("scenario settings");
    auto* list = new QComboBox(settings.get());
    list->addItems({"Historical", "Easy", "Hard"});
    settings->show();
    ClickOn(*settings);
    list->showPopup();
    Settle();
    ASSERT_TRUE(list->view()->isVisible());
    std::unique_ptr<QDialog> notice = Box("notice");
    notice->show();
    Settle();
    EXPECT_EQ(Owner(*notice), settings->windowHandle());
    list->hidePopup();
    notice->close();
    ExpectActive(*settings, "the notice closed");
    settings->close();
    ExpectActive(setup, "the scenario settings closed");
}

// The black screen takes no keyboard: the desktop's attempt to make it active leaves the set-up
// active, and a click on it (the player looking for the game) gives the set-up back, not the main
// window hidden behind it.
TEST_F(WindowStacking, TheBlackScreenGivesTheWindowInFrontBack)
{
    ShowSetup();
    QWidget* black = mode.Backdrop();
    ASSERT_NE(black, nullptr);
    black->activateWindow();
    ExpectActive(setup, "the black screen was asked to be active");
    std::unique_ptr<QDialog> about = Box("About box");
    about->show();
    ClickOn(*about);
    QTest::mouseClick(black, Qt::LeftButton, {}, QPoint(5, 5));
    ExpectActive(*about, "a click on the black screen");
    about->close();
    QTest::mouseClick(black, Qt::LeftButton, {}, QPoint(5, 5));
    ExpectActive(setup, "a click on the black screen");
    EXPECT_FALSE(main.isVisible()) << "the click showed the main window behind the set-up";
}

}  // namespace
