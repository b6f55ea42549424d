// The panels' close and size buttons on the real window: each in its panel with its tooltip,
// and the mouse on them (pressed picture, then the click on release).
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QTest>

#include "ports/controls/controls.h"
#include "ports/controls/frmKAV_controls.h"
#include "tests/support/layout_only_controls.h"
#include "tests/ui/started_window.h"
#include "ui/assets.h"
#include "ui/main/frmKAV.h"
#include "windows/display/window_state.h"

namespace {

using kav::ui::frmKAV;

// Each case names a close or size button by its index in imgExit, the panel that must be its
// parent, and the tooltip it must carry; index 1 is found through the layout-only control list
// rather than frmKAV's own.
TEST(CloseButtonsOnWindow, EachButtonSitsInItsPanelWithItsTooltip)
{
    kav::test::StartedWindow s;
    frmKAV& w = s.window;
    using namespace kav::frmKAV;
    struct Case {
        int index;
        kav::ControlId panel;
        const char* toolTip;
    };
    for (const Case& c :
         {Case{0, picMenu1, "Close Developer Tool"},
          Case{1, kav::test::frmKAVLayoutOnly::picMenu3, "End Kavrolund"},
          Case{3, picPlanning, "Exit Planning Phase"}, Case{5, picMessages, "Reduce Report Window"},
          Case{6, picBMission, "Exit Raid Planning"}, Case{11, picInfo, "Close Information Window"},
          Case{12, picVStatus, "Close Campaign Status"},
          Case{13, picPlaneData, "Close Information Window"}}) {
        QWidget* button = w.FindWidget(kav::frmKAV::imgExit[c.index]);
        ASSERT_NE(button, nullptr) << c.index;
        EXPECT_EQ(button->parentWidget(), w.FindWidget(c.panel)) << c.index;
        EXPECT_EQ(button->toolTip(), c.toolTip) << c.index;
        // geometry() is in the parent's coordinates and rect() starts at the parent's origin, so
        // this holds only when no edge of the button is cut off by its panel.
        EXPECT_TRUE(button->parentWidget()->rect().contains(button->geometry())) << c.index;
    }
}

// Uses size button 4 of the report window: the press alone swaps in the pressed picture while the
// panel keeps its height of 75; only the release restores the picture and enlarges the panel to
// 141, with its list at 121.
TEST(CloseButtonsOnWindow, PressShowsThePressedPictureAndTheReleaseClicks)
{
    kav::test::StartedWindow s;
    frmKAV& w = s.window;
    QWidget* messages = w.FindWidget(kav::frmKAV::picMessages);
    messages->show();
    w.show();
    auto* enlarge = static_cast<QLabel*>(w.FindWidget(kav::frmKAV::imgExit[4]));
    QTest::mousePress(enlarge, Qt::LeftButton);
    EXPECT_EQ(enlarge->pixmap().toImage(), kav::ui::GamePicture(361).toImage());
    EXPECT_EQ(messages->height(), 75);
    QTest::mouseRelease(enlarge, Qt::LeftButton);
    EXPECT_EQ(enlarge->pixmap().toImage(), kav::ui::GamePicture(360).toImage());
    EXPECT_EQ(messages->height(), 141);
    EXPECT_EQ(w.FindWidget(kav::frmKAV::lstMessages)->height(), 121);
    // The reduce button now lies over the enlarge button.
    const QObjectList& stack = messages->children();
    EXPECT_GT(stack.indexOf(w.FindWidget(kav::frmKAV::imgExit[5])), stack.indexOf(enlarge));
}

// The night's list shows its newest line, selected as each message comes; enlarging and reducing
// the report window leaves that line in view rather than the first lines of the night.
TEST(CloseButtonsOnWindow, TheReportWindowKeepsTheNewestMessageInViewWhenResized)
{
    kav::test::StartedWindow s;
    frmKAV& w = s.window;
    w.show();
    w.FindWidget(kav::frmKAV::picMessages)->show();
    auto* list = static_cast<QListWidget*>(w.FindWidget(kav::frmKAV::lstMessages));
    kav::WindowControls controls(w);
    controls.ListClear(kav::frmKAV::lstMessages);
    for (int line = 0; line < 40; ++line) {
        controls.ListAddItem(kav::frmKAV::lstMessages, "Message " + std::to_string(line));
        controls.ListSelect(kav::frmKAV::lstMessages, line);
    }
    // Pending events run first so that scrolling and resizing have taken effect before the newest
    // row's rectangle is tested against the visible viewport.
    const auto newestInView = [&] {
        QCoreApplication::processEvents();
        return list->viewport()->rect().contains(list->visualItemRect(list->item(39)));
    };
    ASSERT_TRUE(newestInView());
    // Button 4 enlarges and then button 5 reduces, so the list ends back at its reduced height of
    // 56.
    for (int mark : {4, 5}) {
        QTest::mouseClick(w.FindWidget(kav::frmKAV::imgExit[mark]), Qt::LeftButton);
        EXPECT_TRUE(newestInView()) << (mark == 4 ? "enlarged" : "reduced");
    }
    EXPECT_EQ(list->height(), 56);
}

TEST(CloseButtonsOnWindow, TheQuitButtonAsksAndNoKeepsTheProgram)
{
    kav::test::StartedWindow s;
    frmKAV& w = s.window;
    // The single queued answer "No" is given to the quit question, so the window must neither
    // start its closing screen nor end the process.
    s.dialogs.answers = {"No"};
    QWidget* quit = w.FindWidget(kav::frmKAV::imgExit[1]);
    QTest::mouseClick(quit, Qt::LeftButton);
    ASSERT_EQ(s.dialogs.answerBoxes.size(), 1u);
    EXPECT_EQ(s.dialogs.answerBoxes[0].text, "Are you sure you want to quit Kavrolund?");
    EXPECT_EQ(Windows(s.game()).ClosingScreen, 0);
    EXPECT_EQ(s.processEnds, 0);
}

}  // namespace
