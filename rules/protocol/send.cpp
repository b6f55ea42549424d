// Which computer sends and which records: a game without a network only records, a host sends
// and records, a client sends and leaves the recording to its receiver.
#include "rules/protocol/send.h"

#include "ports/game.h"
#include "ports/services/network_service.h"

namespace kav {

void Send_Net_Message(Game& g, int kind, const std::string& text)
{
    const bool recordable = kind == kRecordedMessage && g.ReplayActive == 0;
    switch (g.GameType) {
    case GameTypeCode::SinglePlayer:
    case GameTypeCode::PlayByEmail:
        if (recordable) Record_Message(g, text);
        break;
    case GameTypeCode::NetworkHost:
    case GameTypeCode::NetworkClient:
        // Only the game's own kinds leave the computer, whatever the transport.
        if (!IsPeerMessageKind(kind)) break;
        g.services.network->Send(kind, text);
        if (recordable && g.GameType == GameTypeCode::NetworkHost) Record_Message(g, text);
        break;
    default:  // no game type chosen yet: nothing to send to and nothing to record
        break;
    }
}

void SendToPeer(Game& g, int kind, const NetMessage& message)
{
    Send_Net_Message(g, kind, message.Finish());
}

void Record_Message(Game& g, const std::string& text)
{
    const long long count = static_cast<long long>(g.TranscriptCount) + 1;
    ResizeTurnTranscript(g, count);
    g.TurnTranscript[static_cast<std::size_t>(count)] = text;
}

}  // namespace kav
