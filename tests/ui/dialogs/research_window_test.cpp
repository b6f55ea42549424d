// The research window on screen: its place and size, the player's panel in front, a widget for
// every control of its catalogue, clicks reaching its rules, and the receive gate held while it
// is open.
#include <QApplication>
#include <QTest>
#include <QTimer>

#include "ports/controls/frmKAVCP_controls.h"
#include "ports/records/handler_gate.h"
#include "tests/ui/dialogs/dialog_fixture.h"
#include "ui/dialogs/frmKAVCP.h"

namespace kav::ui::testing {
namespace {

using ResearchWindowOnScreen = DialogFixture;

// The German player with three points to spend; the window stands at 420,300 and is 346 by 258.
TEST_F(ResearchWindowOnScreen, StandsAtItsPlaceWithEveryControlAndAnswersTheMouse)
{
    g->PlayerSide = SideCode::German;
    g->GermanCP = 3;
    frmKAVCP window(*g);
    window.show();
    EXPECT_EQ(window.geometry(), QRect(420, 300, 346, 258));
    for (const CatalogueEntry& e : kav::frmKAVCP::AllControls().controls) {
        // lblValue is checked only at the twelve indices listed below.
        if (e.name == kav::frmKAVCP::lblValue.name) continue;  // only the labels the two panels use exist
        // A plain control is checked once, at kNoIndex; an array control at each index from first
        // to last.
        for (int i = e.IsArray() ? e.first : kNoIndex; i <= (e.IsArray() ? e.last : kNoIndex); ++i)
            if (e.name != kav::frmKAVCP::imgExit.name || i == 0 || i == 8) {
                EXPECT_NE(window.Control(e.name, i), nullptr) << e.name << " " << i;
            }
    }
    for (int label : {1, 3, 11, 14, 21, 24, 31, 33, 41, 44, 51, 54})
        EXPECT_NE(window.Control(kav::frmKAVCP::lblValue[label]), nullptr);
    QWidget* luftwaffe = window.Control(kav::frmKAVCP::picLuftwaffe);
    QWidget* raf = window.Control(kav::frmKAVCP::picRAF);
    EXPECT_EQ(luftwaffe->geometry(), raf->geometry());
    // The two panels have the same geometry, and Qt paints later siblings over earlier ones, so
    // the Luftwaffe panel comes after the RAF panel in the children list and is drawn on top.
    EXPECT_GT(window.children().indexOf(luftwaffe), window.children().indexOf(raf));

    // imgMore[2] spends one point, taking GermanCP from 3 to 2, puts it on AreaPoints(3), and
    // enables imgLess[2].
    QTest::mouseClick(window.Control(kav::frmKAVCP::imgMore[2]), Qt::LeftButton);
    EXPECT_EQ(g->GermanCP, 2);
    EXPECT_EQ(window.Rules().AreaPoints(3), 1);
    EXPECT_TRUE(window.Control(kav::frmKAVCP::imgLess[2])->isEnabled());
}

TEST_F(ResearchWindowOnScreen, PeerMessagesWaitWhileItIsOpenAndCancelGivesPointsBack)
{
    g->PlayerSide = SideCode::British;
    g->BritishCP = 4;
    int openWhileShown = -1;
    // ShowResearchWindow blocks in the window's modal loop, so the clicks run from a zero timer
    // inside that loop; the gate must count one open window then, and none after it returns.
    QTimer::singleShot(0, [&] {
        auto* window = dynamic_cast<frmKAVCP*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        openWhileShown = g->gate->modalWindowsOpen;
        QTest::mouseClick(window->Control(kav::frmKAVCP::imgMore[4]), Qt::LeftButton);
        // After imgButton[1], BritishCP is back to 4 and no research points are kept, so the point
        // spent through imgMore[4] is handed back.
        QTest::mouseClick(window->Control(kav::frmKAVCP::imgButton[1]), Qt::LeftButton);
    });
    ShowResearchWindow(*g, nullptr);
    EXPECT_EQ(openWhileShown, 1);
    EXPECT_EQ(g->gate->modalWindowsOpen, 0);
    EXPECT_EQ(g->BritishCP, 4);
    EXPECT_EQ(g->BritishResearchPoints, 0);
}

}  // namespace
}  // namespace kav::ui::testing
