// The program's one way out: what the unload handler tells the peer, closes and leaves alone.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QTimer>

#include "ports/controls/controls.h"
#include "ports/controls/frmKAV_controls.h"
#include "ports/game.h"
#include "ports/records/war_diary_file.h"
#include "rules/protocol/message_codec.h"
#include "rules/reports/war_diary.h"
#include "tests/ui/started_window.h"
#include "ui/platform.h"

namespace {

using kav::test::InstallationCopy;
using kav::test::StartedWindow;

// A quit from a network game tells the peer exactly once; other games send nothing. Closing the
// window again after the unload does nothing more.
TEST(ShutDown, TellsANetworkPeerOnceAndOthersNothing)
{
    struct Case {
        int16_t gameType;
        std::vector<std::string> sent;
    };
    const Case cases[] = {
        {kav::GameTypeCode::NetworkHost, {"500\xA6"}},  {kav::GameTypeCode::NetworkClient, {"500\xA6"}},
        {kav::GameTypeCode::SinglePlayer, {}},          {kav::GameTypeCode::PlayByEmail, {}},
    };
    for (const Case& c : cases) {
        StartedWindow s;
        s.window.CloseTitle();
        s.game().GameType = c.gameType;
        s.network.sent.clear();
        s.window.close();
        s.window.close();
        s.window.Form_Unload();
        EXPECT_EQ(s.network.Texts(kav::kLiveMessage), c.sent) << c.gameType;
        EXPECT_EQ(s.network.sent.size(), c.sent.size()) << c.gameType;
        EXPECT_EQ(s.processEnds, 1) << c.gameType;
    }
}

// A quit in the middle of a night closes the war diary with every line written so far; no
// timer of the window runs on, and nothing is saved.
TEST(ShutDown, ANightCutShortKeepsItsDiaryAndNothingIsSaved)
{
    InstallationCopy copy;
    StartedWindow s;
    s.window.CloseTitle();
    kav::Game& g = s.game();
    const QByteArray startFile = [&] {
        QFile f(copy.Path("start.kav"));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    g.GamePhase = kav::GamePhaseCode::BetweenPulses;
    ASSERT_TRUE(g.warDiary->Open(kav::WarDiaryPath(g)));
    g.warDiary->WriteLine("2200 hrs: the main force crosses the coast");
    g.warDiary->WriteLine("2210 hrs: a Gruppe is scrambled");
    kav::WindowControls(s.window).SetTimerInterval(kav::frmKAV::tmrGame, 1000);
    kav::WindowControls(s.window).SetTimerEnabled(kav::frmKAV::tmrGame, true);

    QCloseEvent close;
    QCoreApplication::sendEvent(&s.window, &close);

    EXPECT_FALSE(g.warDiary->IsOpen());
    QFile diary(copy.Path("data/Radio.txt"));
    ASSERT_TRUE(diary.open(QIODevice::ReadOnly));
    EXPECT_EQ(diary.readAll(), "2200 hrs: the main force crosses the coast\r\n2210 hrs: a Gruppe is scrambled\r\n");
    ASSERT_NE(kav::ui::TheManualClock(), nullptr);
    EXPECT_FALSE(kav::ui::TheManualClock()->Runs(qobject_cast<QTimer*>(s.window.FindControl(kav::frmKAV::tmrGame))));
    EXPECT_EQ(g.gameFilesSaved, 0);
    EXPECT_TRUE(QDir(copy.Path("Saved Games")).isEmpty());
    QFile start(copy.Path("start.kav"));
    ASSERT_TRUE(start.open(QIODevice::ReadOnly));
    EXPECT_EQ(start.readAll(), startFile);
    EXPECT_EQ(s.processEnds, 1);
}

}  // namespace
