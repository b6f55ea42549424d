// The main window's panels by game phase and player side, the game-type caption, and the
// closing picture the program shows while it ends.
#pragma once

#include <optional>
#include <string>

namespace kav {

struct Game;

// The left edge of the side panel's menu buttons.
inline constexpr int kMenuButtonLeft = 10;

// Lays the window out for GamePhase and PlayerSide: the planning or night layout and its side
// table, the planning buttons while the campaign runs, and the game-type caption. Changes no
// game state; a control it does not set keeps what it had.
void Setup_GUI(Game& g);

// The game type and difficulty caption, as "Single-player - Hard": the player's own difficulty
// when the opponent plays historically, otherwise the opponent's seen from the player's side.
// No caption when GameType names no game; no difficulty text for an unknown side or difficulty.
std::optional<std::string> GameTypeCaption(const Game& g);

// Stops the sounds, sets ClosingScreen, shows the hourglass and starts the five-second closing
// timer that ends the program, with the closing picture shown meanwhile.
void Closing_Screen(Game& g);

}  // namespace kav
