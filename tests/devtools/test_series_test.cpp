// The computer-against-computer test series of a developer run: the next night five seconds
// after each roll-over, and at a campaign's end the final file saved and, while more games are
// wanted, a new campaign a second later. Timers are driven by hand.
#include "rules/week/test_series.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "devtools/rules/developer_tool_bar.h"
#include "ports/controls/frmKAV_controls.h"
#include "rules/week/weekly_turn.h"
#include "tests/devtools/developer_run.h"
#include "windows/main/week_windows.h"

namespace kav {
namespace {

struct TestSeries : ::testing::Test, test::DeveloperRun {
    TestSeries()
    {
        WithStartFile();
        g().GameType = GameTypeCode::SinglePlayer;
        g().ComputerSide = ComputerSideCode::Both;
        g().PlayerSide = SideCode::British;
        g().GamePhase = GamePhaseCode::BetweenPulses;
    }
    const fakes::TimerState& Timer(Control<ControlKind::Timer> t) { return fakes.mainWindow.Timer(t); }
    int NightsStarted() { return fakes.calls.CountStartingWith("Start_Execution"); }
};

TEST_F(TestSeries, ARollOverStartsTheNextNightFiveSecondsLater)
{
    g().Week = 10;
    New_Turn(g());
    EXPECT_EQ(g().Week, 11);
    EXPECT_EQ(Timer(frmKAV::tmrTest).enabled, true);
    EXPECT_EQ(Timer(frmKAV::tmrTest).intervalMs, 5000);
    EXPECT_EQ(NightsStarted(), 0);
    tmrTest_Timer(g());  // the five seconds are up
    EXPECT_EQ(NightsStarted(), 1);
    EXPECT_EQ(Timer(frmKAV::tmrTest).enabled, false);  // one shot
}

TEST_F(TestSeries, OnlyADeveloperRunWithTheComputerOnBothSides)
{
    struct Case {
        int16_t logLevel;
        int16_t computerSide;
    };
    for (const Case c : {Case{LogLevelCode::Play, ComputerSideCode::Both}, Case{LogLevelCode::Developer, 2}}) {
        g().LogLevel = c.logLevel;
        g().ComputerSide = c.computerSide;
        g().Week = 10;
        New_Turn(g());
        EXPECT_FALSE(Timer(frmKAV::tmrTest).enabled.value_or(false)) << c.logLevel << " " << c.computerSide;
    }
}

TEST_F(TestSeries, TwoGamesWantedPlaysASecondCampaignAndStopsAfterIt)
{
    g().TestGamesWanted = 2;
    g().Week = 44;
    New_Turn(g());
    EXPECT_TRUE(std::filesystem::exists(TestGameFilePath(g(), 1)));
    EXPECT_EQ(g().TestGamesPlayed, 1);
    EXPECT_EQ(Timer(frmKAV::tmrNewGame).enabled, true);
    EXPECT_EQ(Timer(frmKAV::tmrNewGame).intervalMs, 1000);
    EXPECT_FALSE(Timer(frmKAV::tmrTest).enabled.value_or(false));

    tmrNewGame_Timer(g());  // a second later
    EXPECT_EQ(Timer(frmKAV::tmrNewGame).enabled, false);
    EXPECT_EQ(g().Week, 1);
    EXPECT_EQ(g().ComputerSide, ComputerSideCode::Both);
    EXPECT_EQ(g().TestGamesWanted, 2);
    EXPECT_EQ(Timer(frmKAV::tmrTest).enabled, true);

    g().Week = 44;
    New_Turn(g());
    EXPECT_TRUE(std::filesystem::exists(TestGameFilePath(g(), 2)));
    EXPECT_EQ(g().TestGamesPlayed, 2);
    EXPECT_EQ(Timer(frmKAV::tmrNewGame).enabled, false);
}

}  // namespace
}  // namespace kav
