// The session as a whole (see session_layer.h).
#include "rules/protocol/session_layer.h"

#include "ports/controls/answer_box.h"
#include "ports/game.h"

namespace kav {

void Exit_Network(Game& g)
{
    g.InSession = false;
    // No copy of the host's campaign can come any more.
    g.AwaitingHostCopy = false;
    g.services.notifications->WaitBegan(g);
    g.services.network->Leave();
    g.services.notifications->WaitEnded(g);
}

void ShowPeerQuitBox(Game& g)
{
    if (g.PeerGoneTold) return;
    // Noted before the box opens: the box is modal and its loop must not tell it again.
    g.PeerGoneTold = true;
    const std::string text =
        g.GameType == GameTypeCode::NetworkHost ? "The other player has quit the game!" : "The host has quit the game!";
    ShowAnswerBox(g, "  Kavrolund Multiplayer", text, "OK", 1);
}

std::string CheckPeerQuit(const Game& g, const ReceivedFields&)
{
    return g.PeerGoneTold ? "PlayerQuit: the player was told already that the other computer is gone" : std::string();
}

}  // namespace kav
