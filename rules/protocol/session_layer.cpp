// The session as a whole (see session_layer.h).
#include "rules/protocol/session_layer.h"

#include <utility>

#include "ports/controls/answer_box.h"
#include "ports/game.h"
#include "rules/protocol/message_codec.h"

namespace kav {

void Exit_Network(Game& g)
{
    g.InSession = false;
    // No copy of the host's campaign can come any more, and the next session's peer has had no
    // file written yet and owes no answer.
    g.AwaitingHostCopy = false;
    g.peerFiles = {};
    g.peerAnswers = {};
    g.services.notifications->WaitBegan(g);
    g.services.network->Leave();
    g.services.notifications->WaitEnded(g);
}

void EndFileArrival(Game& g)
{
    if (!std::exchange(g.receivedFile.announced, false)) return;
    g.services.notifications->WaitEnded(g);
    g.services.notifications->PeerWaitOver(g);
}

void DropReceivedFile(Game& g)
{
    EndFileArrival(g);
    g.receivedFile = {};
}

void ForgetNetworkGame(Game& g)
{
    g.PlanningHandover = PlanningHandoverCode::None;
    g.peerAnswers.settingsClosedTaken = false;
    g.peerAnswers.gameStartTaken = false;
    DropReceivedFile(g);
    g.weekDraw = {};
    g.sentDigests = {};
    g.AwaitingHostCopy = false;
    g.ScenarioFromHost = false;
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

namespace {

void SendSessionControl(Game& g, int sub)
{
    SendToPeer(g, kLiveMessage, Outgoing<MessageCode::SessionControl>().SubCode(Bare(sub)));
}

}  // namespace

PlanningHandoverStep Hand_Over_Planning(Game& g)
{
    if (g.GameType == GameTypeCode::NetworkClient) {
        if (g.PlanningHandover == PlanningHandoverCode::HostDone) {
            SendSessionControl(g, SessionControlCode::BothPlanningDone);
            return PlanningHandoverStep::BothDone;
        }
        SendSessionControl(g, SessionControlCode::ClientPlanningDone);
        g.PlanningHandover = PlanningHandoverCode::ClientDone;
        return PlanningHandoverStep::WaitForHost;
    }
    if (g.GameType == GameTypeCode::NetworkHost && g.PlanningHandover != PlanningHandoverCode::ClientDone) {
        SendSessionControl(g, SessionControlCode::HostPlanningDone);
        g.PlanningHandover = PlanningHandoverCode::HostDone;
        return PlanningHandoverStep::WaitForClient;
    }
    return PlanningHandoverStep::StartNight;
}

std::string CheckPeerQuit(const Game& g, const ReceivedFields&)
{
    return g.PeerGoneTold ? "PlayerQuit: the player was told already that the other computer is gone" : std::string();
}

}  // namespace kav
