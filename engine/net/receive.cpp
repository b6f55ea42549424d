// Receiving: see receive.h.
#include "engine/net/receive.h"

#include "engine/core/fixed_text.h"
#include "engine/game.h"
#include "engine/windows/session_windows_controls.h"
#include "engine/net/message_codec.h"
#include "engine/net/send.h"
#include "engine/net/session_layer.h"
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

void List_Players(Game& g)
{
    const std::vector<std::string> names = g.services.network->PlayerNames();
    g.PlayerCount = static_cast<int16_t>(names.size());
    // The host window names the first two players in its side step; a third has no label.
    if (MainWindowService* host = g.services.dialogs->OpenHostWindow()) {
        WindowControls window(*host);
        for (std::size_t i = 0; i < names.size() && i < 2; ++i)
            window.SetCaption(frmKAVHost::lblPlayer[static_cast<int>(i) + 1], std::string(Trim(names[i])));
    }
    // Placeholder until "The game transfer, and the chat and status windows" lands: the names go
    // into the status window's player list here.
}

bool Receive_Net_Message(Game& g)
{
    std::optional<PeerDelivery> m = g.services.network->Receive();
    if (!m) return false;
    if (m->sender == 0) {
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
