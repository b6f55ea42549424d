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

// The weekly turn's last step: arms tmrTest below week 45; at the end of the campaign saves the
// final file, counts the game and arms tmrNewGame while more games are wanted.
void Test_Series_Roll_Over(Game& g);

// tmrTest: one shot; the next night starts.
void tmrTest_Timer(Game& g);

// The final game file of test game `n` under the installation folder.
std::string TestGameFilePath(Game& g, int n);

}  // namespace kav
