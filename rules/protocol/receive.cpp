// Receiving: see receive.h.
#include "rules/protocol/receive.h"

#include "ports/game.h"
#include "ports/services/network_service.h"
#include "rules/protocol/message_codec.h"
#include "rules/protocol/send.h"
#include "rules/protocol/session_layer.h"
#include "rules/protocol/status_list.h"
#include "rules/protocol/wait.h"

namespace kav {

bool Receive_Net_Message(Game& g)
{
    // What comes while the player is busy stays in the network's bounded queue, so that a modal
    // box held open cannot make this computer keep more than that queue takes.
    if (PeerMessagesWait(g)) return false;
    std::optional<PeerDelivery> m = g.services.network->Receive();
    if (!m) return false;
    if (m->sender == 0) {
        // A computer that joins is a new peer: its going will be told.
        if (m->kind == kPlayerJoinedNotice) g.PeerGoneTold = false;
        // A game file on its way when a peer comes or goes will never be finished.
        if (m->kind == kPlayerJoinedNotice || m->kind == kPlayerLeftNotice) DropReceivedFile(g);
        if (m->kind == kPlayerJoinedNotice || m->kind == kPlayerLeftNotice) List_Players(g);
        // A cut connection is told like a quit; a player who left through the game has said so.
        if (m->kind == kPlayerLeftNotice && m->connectionLost && g.InSession) ShowPeerQuitBox(g);
        return true;
    }
    if (m->kind == kStatusLineMessage) {
        AddStatusLine(g, m->senderName + ">" + m->text);
        return true;
    }
    if (m->kind != kLiveMessage && m->kind != kRecordedMessage) return true;
    const std::string text = std::move(m->text);
    RunGatedHandler(g, GatedHandler::PeerMessage, 0, [&g, text] {
        AddStatusLine(g, text);
        Process_Net_Message(g, text);  // a failure is the message's own; the next one still comes
        if (g.GameType == GameTypeCode::NetworkClient) Record_Message(g, text);
    });
    return true;
}

}  // namespace kav
