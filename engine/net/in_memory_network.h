// Two games in one process joined as a network session: what one sends, the other receives, in
// order, with the sender's player id and name, exactly as a real session delivers it. The tests of
// network play run a host and a client side by side on it; a real transport keeps its arrived
// messages in the same PeerInbox.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "engine/services/network_service.h"

namespace kav {

// The messages that arrived for this computer and wait to be taken, oldest first.
class PeerInbox {
public:
    void Arrive(PeerDelivery message) { waiting_.push_back(std::move(message)); }
    std::optional<PeerDelivery> Take();
    bool Empty() const { return waiting_.empty(); }
    std::size_t Size() const { return waiting_.size(); }

private:
    std::deque<PeerDelivery> waiting_;
};

// One end of the pair.
class InMemoryNetwork : public NetworkService {
public:
    InMemoryNetwork(int32_t playerId, std::string playerName)
        : playerId_(playerId), playerName_(std::move(playerName))
    {
    }
    ~InMemoryNetwork() override { Leave(); }
    InMemoryNetwork(const InMemoryNetwork&) = delete;
    InMemoryNetwork& operator=(const InMemoryNetwork&) = delete;

    // Joins the two ends; each learns from the session that the other player is there.
    static void Connect(InMemoryNetwork& a, InMemoryNetwork& b);
    // This end leaves the session: the other is told, and nothing more travels either way.
    void Leave() override;
    std::vector<std::string> PlayerNames() const override;

    // Delivered to the other end, if one is connected; lost otherwise, as a send without a
    // session is.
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
