// What the game does with its network session as a whole: counting its players, leaving it, and
// telling the player when the other computer is lost. The transport is the NetworkService.
#pragma once

#include <string>

namespace kav {

struct Game;
class ReceivedFields;

// Leaves the session: InSession false, the hourglass while the transport lets go, then the
// normal pointer. Harmless when no session was ever opened.
void Exit_Network(Game& g);

// The other player quit, or the connection to his computer broke without his leaving: the box
// that tells it. It is shown once for each computer that joined; a further quit notice or the
// loss of the connection that follows it shows nothing.
void ShowPeerQuitBox(Game& g);

// Why a quit notice is refused: the player was told already that the other computer is gone.
std::string CheckPeerQuit(const Game& g, const ReceivedFields&);

}  // namespace kav
