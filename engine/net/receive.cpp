// Receiving: see receive.h.
#include "engine/net/receive.h"

#include "engine/game.h"
#include "engine/net/message_codec.h"
#include "engine/net/message_parse.h"
#include "engine/net/send.h"
#include "engine/night/wait.h"
#include "engine/services/network_service.h"

namespace kav {
namespace {

void AddStatusLine(Game& g, const std::string& line)
{
    if (g.peerStatusLines.size() > kStatusListLimit) g.peerStatusLines.clear();
    g.peerStatusLines.push_back(line);
}

}  // namespace

std::string Process_Net_Message(Game&, const std::string& text)
{
    // Placeholder until "The message dispatcher: set-up, control and night messages, and the
    // checks on every peer message" lands.
    const NetParseResult parsed = ParseNetMessage(text);
    return parsed.message ? "not carried out" : parsed.error;
}

void List_Players(Game&)
{
    // Placeholder until the status window of the later network issues lands.
}

void Receive_Net_Message(Game& g)
{
    std::optional<PeerDelivery> m = g.services.network->Receive();
    if (!m) return;
    if (m->sender == 0) {
        if (m->kind == kStatusLineMessage || m->kind == kLiveMessage) List_Players(g);
        return;
    }
    if (m->kind == kStatusLineMessage) {
        AddStatusLine(g, m->senderName + ">" + m->text);
        return;
    }
    if (m->kind != kLiveMessage && m->kind != kRecordedMessage) return;
    const std::string text = std::move(m->text);
    RunGatedHandler(g, GatedHandler::PeerMessage, 0, [&g, text] {
        AddStatusLine(g, text);
        Process_Net_Message(g, text);  // a failure is the message's own; the next one still comes
        if (g.GameType == GameTypeCode::NetworkClient) Record_Message(g, text);
    });
}

}  // namespace kav
