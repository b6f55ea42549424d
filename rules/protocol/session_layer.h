// What the game does with its network session as a whole: counting its players, leaving it, and
// telling the player when the other computer is lost. The transport is the NetworkService.
#pragma once

namespace kav {

struct Game;

// Leaves the session: InSession false, the hourglass while the transport lets go, then the
// normal pointer. Harmless when no session was ever opened.
void Exit_Network(Game& g);

// The connection to the other computer broke without its player leaving: the same box as when
// the other player quits.
void ShowPeerQuitBox(Game& g);

}  // namespace kav
