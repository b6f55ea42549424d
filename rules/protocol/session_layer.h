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
// the host it is done or, when the host was done first, that both are;
// the host tells the client it is done unless the client was first. What is left for the
// windows to show is returned; on StartNight (the host second, or no network game) the night
// begins.
enum class PlanningHandoverStep { StartNight, BothDone, WaitForHost, WaitForClient };
PlanningHandoverStep Hand_Over_Planning(Game& g);

// A game is over, however it ended (Quit This Game on either computer, the session left, a new
// campaign): nothing of its dealings with the peer is left to the next game in this program, in
// which the last game's end of planning would start a night at once or answer "both done". The
// planning's hand-over, the start of the game and its settings taken once, a game file on its
// way and one received to be loaded, the host's week draw, the digests awaiting their answers,
// the wait for the host's copy and the host's scenario go. The files the peer has had written
// and those awaiting their receipt belong to the session and go when it is left (Exit_Network).
void ForgetNetworkGame(Game& g);

// The arrival of a game file from the peer is over, whole or not: the status label stops saying
// "Receiving Game Data..." and the pointer is the normal one again. Nothing when its arrival was
// not shown.
void EndFileArrival(Game& g);
// A game file on its way that will never be finished (the computer that sent it came or went, or
// the game is over): it is dropped, and what showed its arrival goes with it.
void DropReceivedFile(Game& g);

// Why a quit notice is refused: the player was told already that the other computer is gone.
std::string CheckPeerQuit(const Game& g, const ReceivedFields&);

}  // namespace kav
