// Where the game's windows open: on a screen larger than the game, the game does not stand at
// the screen's corner (the display mode centres it), and every window must open where it would
// on the game's own screen, relative to the game and never to the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryFile>
#include <QTimer>
#include <cmath>

#include "tests/ui/manual_clock_in_use.h"
#include "tests/ui/started_window.h"
#include "ui/dialogs/frmAMessage.h"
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

namespace {

using namespace kav::ui;

// The game at (130, 70) on the screen, as on a screen larger than 1024 x 768.
constexpr QPoint kGameAt{130, 70};

TEST(WindowPlacement, EveryWindowOpensWhereItsPlaceOnTheGameIsWhereverTheGameStands)
{
    kav::test::ManualClockInUse clock;  // for the game's waits
    kav::test::StartedWindow s;
    frmKAV& w = s.window;
    w.CloseTitle();
    w.show();
    QCoreApplication::processEvents();  // the start-up's last steps, which lay the window out at the corner
    w.setWindowState(Qt::WindowNoState);
    w.move(kGameAt);
    QCoreApplication::processEvents();  // the screen's answer to the move
    ASSERT_EQ(w.mapToGlobal(QPoint(0, 0)), kGameAt);
    const QRect game(kGameAt, QSize(1024, 768));
    kav::Game& g = w.game();
    GameDialogs dialogs(g, &w);

    // The windows the game opens centred: their middle is the game's middle.
    auto expectCentred = [&](QWidget& window, const char* name) {
        const QPoint middle = window.geometry().center();
        EXPECT_LE(std::abs(middle.x() - game.center().x()), 1) << name << " at " << window.x() << ", " << window.y();
        EXPECT_LE(std::abs(middle.y() - game.center().y()), 1) << name << " at " << window.x() << ", " << window.y();
    };
    frmKAVOptions options(g, &w);
    expectCentred(options, "the options window");
    frmKAVAbout about(g, &w);
    expectCentred(about, "the About box");
    frmGLevel scenario(g, &w);
    expectCentred(scenario, "the scenario settings");
    QTemporaryFile diary;
    ASSERT_TRUE(diary.open());
    frmKAVReport report(g, diary.fileName(), &w);
    expectCentred(report, "the war diary");
    frmKAVFile file(g, &w);
    expectCentred(file, "the file window");
    bool noticeShown = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* notice = qobject_cast<frmNAircraft*>(top); notice && notice->isVisible()) {
                noticeShown = true;
                expectCentred(*notice, "the new-aircraft notice");
                notice->done(0);
            }
    });
    poll.start(0);  // at every pass of the notice's event loop
    dialogs.ShowNewAircraft(kav::SideCode::British, {"Lancaster III"});
    poll.stop();
    EXPECT_TRUE(noticeShown);

    // The windows with a place of their own on the game.
    frmKAVCP research(g, &w);
    EXPECT_EQ(research.pos(), kGameAt + QPoint(420, 300));
    g.Week = 1;
    g.BritishDifficulty = 1;
    dialogs.ShowPlanningAssistant();
    ASSERT_NE(dialogs.OpenPlanningAssistant(), nullptr);
    EXPECT_EQ(dialogs.OpenPlanningAssistant()->pos(), kGameAt + frmPopUp::kPlace);
    dialogs.ClosePlanningAssistant();
    frmPlayerSide setup(g, &w);
    setup.ShowAtGameType();
    EXPECT_EQ(setup.pos(), kGameAt);
    setup.hide();

    // The boxes the rules place in twips from the game's corner.
    kav::NoticeBox notice;
    notice.title = "  Kavrolund";
    notice.text = "New squadrons join Bomber Command this week:";
    notice.left = 5550;
    notice.top = 1600;
    notice.modal = false;
    dialogs.ShowNotice(notice);
    ASSERT_NE(dialogs.OpenNotice(), nullptr);
    EXPECT_EQ(dialogs.OpenNotice()->pos(), kGameAt + QPoint(370, 106));
    dialogs.OpenNotice()->close();
}

}  // namespace
