// The developers' computer-against-computer test series. It runs only in a developer run
// (LogLevel 0) with the computer on both sides: after every week's roll-over the next night
// starts by itself five seconds later, and at a campaign's end its final game file is saved,
// the game is counted and, while fewer games than TestGamesWanted have been played, a new
// campaign follows a second later.
#pragma once

#include <string>

namespace kav {

struct Game;

inline constexpr int kTestNightDelayMs = 5000;
inline constexpr int kTestNewGameDelayMs = 1000;

// The weekly turn's last step: below week 45 the next night is due (TestNightDue); at the end
// of the campaign saves the final file, counts the game and, while more games are wanted, the
// next game is due (TestGameDue). The windows' timers wait the delays above.
void Test_Series_Roll_Over(Game& g);

// The final game file of test game `n` under the installation folder.
std::string TestGameFilePath(Game& g, int n);

}  // namespace kav
