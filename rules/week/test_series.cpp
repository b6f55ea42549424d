// The developers' computer-against-computer test series (see test_series.h).
#include "rules/week/test_series.h"

#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "rules/savegame/game_file.h"
#include "rules/savegame/program_log.h"

namespace kav {

namespace {

bool SeriesRuns(const Game& g)
{
    // Any other run returns from Test_Series_Roll_Over at once, touching nothing.
    return g.LogLevel == LogLevelCode::Developer && g.ComputerSide == ComputerSideCode::Both;
}

}  // namespace

std::string TestGameFilePath(Game& g, int n)
{
    return g.services.platform->InstallationFolder() + "/Saved Games/Test Game " + std::to_string(n) + ".btl";
}

void Test_Series_Roll_Over(Game& g)
{
    if (!SeriesRuns(g)) return;
    // Before the campaign's end only the next night is asked for; nothing is saved or counted.
    if (g.Week < kFirstWeekAfterCampaign) {
        g.services.notifications->TestNightDue(g);
        return;
    }
    // The count rises before the path is built, so the file carries this game's number, not the
    // one before.
    ++g.TestGamesPlayed;
    SetGameFilePath(g, TestGameFilePath(g, g.TestGamesPlayed));
    Game_File(g, GameFileMode::Save);
    Program_Log(g, "Test game" + Str(g.TestGamesPlayed) + " of" + Str(g.TestGamesWanted) + " saved: " +
                       TestGameFilePath(g, g.TestGamesPlayed));
    // Once TestGamesPlayed reaches TestGamesWanted no further game is asked for and the series
    // stops.
    if (g.TestGamesPlayed < g.TestGamesWanted) g.services.notifications->TestGameDue(g);
}

}  // namespace kav
