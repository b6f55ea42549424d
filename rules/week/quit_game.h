// Quitting a game for the game set-up: what it does to the game, whoever quits. The command bar's
// "Quit This Game", the peer's quit, the host and join windows' quit buttons and the headless
// runs all leave a game through these, so that each of them leaves it the same way.
#pragma once

namespace kav {

struct Game;

// Leaves the game at once, asking nothing: the night's sounds, its timers and any pause end, the
// phase is the planning's again and the windows close what the player had open. In a network
// game the peer is told (also when it was the peer that quit: it has left already), the network
// windows close and the session is left. Then the set-up shows with a fresh campaign in memory.
// Nothing refuses it: a raid being worked on in the raid planner is left with the game.
void Quit_Game(Game& g);

// The game set-up window in place of the main window, and a fresh campaign in memory for the
// next choice.
void Return_To_Game_Setup(Game& g);

}  // namespace kav
