// What the rules ask of the network transport (rules/protocol/: sending, receiving, leaving the
// session, the list of players, which the session window reads too): delivering a message text
// to every other player. Which messages are sent and recorded is the rules' business.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kav {

// One message taken off the network. Sender 0 is the session itself: kind 3 tells that a player
// joined, kind 5 that one left, and the text is empty.
struct PeerDelivery {
    int32_t sender = 0;
    int kind = 0;
    std::string senderName;
    std::string text;
    // On a player-left notice: the connection was cut without the player leaving the session.
    bool connectionLost = false;
};

// The kinds of a player's message: 3 is a line for the peer's status list, 5 goes to the peer
// only, 6 is also part of the recorded night. No other kind is sent or accepted; a session's
// frames carry these kinds as they stand.
inline constexpr int kStatusLineMessage = 3;
inline constexpr int kLiveMessage = 5;
inline constexpr int kRecordedMessage = 6;

constexpr bool IsPeerMessageKind(int64_t kind)
{
    return kind == kStatusLineMessage || kind == kLiveMessage || kind == kRecordedMessage;
}

// The session's notices (sender 0): a player joined, a player left.
inline constexpr int kPlayerJoinedNotice = 3;
inline constexpr int kPlayerLeftNotice = 5;

class NetworkService {
public:
    virtual ~NetworkService() = default;

    // Sends `text` with its kind (5 live only, 6 live and recorded) to all players, with
    // guaranteed delivery. Errors of the transport are the transport's; there is no result.
    virtual void Send(int kind, const std::string& text) = 0;

    // The next waiting message, in the order of arrival; empty when none waits.
    virtual std::optional<PeerDelivery> Receive() = 0;

    // The short names of the session's players, the host first; empty without a session.
    virtual std::vector<std::string> PlayerNames() const = 0;

    // Leaves the session: the peer is told, and nothing more travels. Without a session it does
    // nothing.
    virtual void Leave() = 0;
};

}  // namespace kav
