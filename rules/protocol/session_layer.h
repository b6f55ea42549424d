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

// What a computer of a network game does when its player ends the planning: the client tells
// the host it is done (handover 1) or, when the host was done first (handover 2), that both are;
// the host tells the client it is done unless the client was first. What is left for the
// windows to show is returned; on StartNight (the host second, or no network game) the night
// begins.
enum class PlanningHandoverStep { StartNight, BothDone, WaitForHost, WaitForClient };
PlanningHandoverStep Hand_Over_Planning(Game& g);

// Why a quit notice is refused: the player was told already that the other computer is gone.
std::string CheckPeerQuit(const Game& g, const ReceivedFields&);

}  // namespace kav
