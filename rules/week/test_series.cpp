// The developers' computer-against-computer test series (see test_series.h).
#include "rules/week/test_series.h"

#include "ports/controls/main_window.h"
#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "rules/savegame/game_file.h"
#include "rules/savegame/program_log.h"

namespace kav {

namespace {

constexpr int16_t kFirstWeekAfterCampaign = CampaignWeeks + 1;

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
    ++g.TestGamesPlayed;
    SetGameFilePath(g, TestGameFilePath(g, g.TestGamesPlayed));
    Game_File(g, GameFileMode::Save);
    Program_Log(g, "Test game" + Str(g.TestGamesPlayed) + " of" + Str(g.TestGamesWanted) + " saved: " +
                       TestGameFilePath(g, g.TestGamesPlayed));
    if (g.TestGamesPlayed < g.TestGamesWanted) Arm(g, frmKAV::tmrNewGame, kTestNewGameDelayMs);
}

void tmrTest_Timer(Game& g)
{
    MainWindow(g).SetTimerEnabled(frmKAV::tmrTest, false);
    g.services.panels->Start_Execution(g);
}

}  // namespace kav
