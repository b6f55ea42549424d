// The developers' computer-against-computer test series (see test_series.h).
#include "engine/campaign/test_series.h"

#include "engine/files/game_file.h"
#include "engine/core/numeric.h"
#include "engine/files/program_log.h"
#include "engine/game.h"
#include "engine/windows/main_window.h"

namespace kav {

namespace {

// Weeks below this are still in the campaign; there roll-over only arms the night timer again.
constexpr int16_t kFirstWeekAfterCampaign = 45;

// Both conditions must hold; otherwise Test_Series_Roll_Over does nothing.
bool SeriesRuns(const Game& g)
{
    return g.LogLevel == LogLevelCode::Developer && g.ComputerSide == ComputerSideCode::Both;
}

void Arm(Game& g, Control<ControlKind::Timer> timer, int intervalMs)
{
    WindowControls window = MainWindow(g);
    window.SetTimerInterval(timer, intervalMs);
    window.SetTimerEnabled(timer, true);
}

}  // namespace

std::string TestGameFilePath(Game& g, int n)
{
    return g.services.platform->InstallationFolder() + "/Saved Games/Test Game " + std::to_string(n) + ".btl";
}

void Test_Series_Roll_Over(Game& g)
{
    if (!SeriesRuns(g)) return;
    if (g.Week < kFirstWeekAfterCampaign) {
        Arm(g, frmKAV::tmrTest, kTestNightDelayMs);
        return;
    }
    // Counted before the path is built, so the first save is "Test Game 1.btl"; Str's leading
    // blank makes the log read "Test game 1 of 3".
    ++g.TestGamesPlayed;
    SetGameFilePath(g, TestGameFilePath(g, g.TestGamesPlayed));
    Game_File(g, GameFileMode::Save);
    Program_Log(g, "Test game" + Str(g.TestGamesPlayed) + " of" + Str(g.TestGamesWanted) + " saved: " +
                       TestGameFilePath(g, g.TestGamesPlayed));
    // With 3 wanted, the third save arms no timer and the series ends.
    if (g.TestGamesPlayed < g.TestGamesWanted) Arm(g, frmKAV::tmrNewGame, kTestNewGameDelayMs);
}

void tmrTest_Timer(Game& g)
{
    // Disabled first, so that one arming starts one execution.
    MainWindow(g).SetTimerEnabled(frmKAV::tmrTest, false);
    g.services.panels->Start_Execution(g);
}

}  // namespace kav
