// Two games in one process joined as a network session: what one sends, the other receives, in
// order, with the sender's player id and name, exactly as a real session delivers it. The tests of
// network play run a host and a client side by side on it; its ends keep their arrived messages
// in a PeerInbox (rules/protocol/peer_inbox.h), as a real transport does.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ports/services/network_service.h"
#include "rules/protocol/peer_inbox.h"

namespace kav {

// One end of the pair.
class InMemoryNetwork : public NetworkService {
public:
    InMemoryNetwork(int32_t playerId, std::string playerName, InboxLimits limits = {})
        : playerId_(playerId), playerName_(std::move(playerName)), inbox_(limits)
    {
    }
    ~InMemoryNetwork() override { Leave(); }
    InMemoryNetwork(const InMemoryNetwork&) = delete;
    InMemoryNetwork& operator=(const InMemoryNetwork&) = delete;

    // Joins the two ends; each learns from the session that the other player is there.
    static void Connect(InMemoryNetwork& a, InMemoryNetwork& b);
    // This end leaves the session: the other is told (PeerLeft), and nothing more travels either
    // way.
    void Leave() override;
    std::vector<std::string> PlayerNames() const override;

    // Delivered to the other end, if one is connected; lost otherwise, as a send without a
    // session is. A message that the other end's inbox cannot take drops this end from the
    // session, as a real host drops a peer that floods it: both are told the connection was lost.
    void Send(int kind, const std::string& text) override;
    std::optional<PeerDelivery> Receive() override { return inbox_.Take(); }

    PeerInbox& Inbox() { return inbox_; }
    int32_t PlayerId() const { return playerId_; }

private:
    int32_t playerId_;
    std::string playerName_;
    InMemoryNetwork* peer_ = nullptr;
    PeerInbox inbox_;
};

// A host ("Host", player 1) and a client ("Player", player 2), connected.
struct InMemoryNetworkPair {
    InMemoryNetworkPair() { InMemoryNetwork::Connect(host, client); }
    InMemoryNetwork host{1, "Host"};
    InMemoryNetwork client{2, "Player"};
};

}  // namespace kav
