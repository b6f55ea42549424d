// The in-memory session of two games in one process (see in_memory_network.h).
#include "rules/protocol/in_memory_network.h"

#include <utility>

#include "rules/protocol/message_codec.h"

namespace kav {

// Each end first leaves any session it was in, so an end still linked to either one is told its
// peer left; then both inboxes get a join notice sent as player id 0, not as either end.
void InMemoryNetwork::Connect(InMemoryNetwork& a, InMemoryNetwork& b)
{
    a.Leave();
    b.Leave();
    a.peer_ = &b;
    b.peer_ = &a;
    a.inbox_.Arrive({0, kPlayerJoinedNotice, {}, {}});
    b.inbox_.Arrive({0, kPlayerJoinedNotice, {}, {}});
}

void InMemoryNetwork::Leave()
{
    // Without a peer there is nobody to tell, so a second Leave, such as the one the destructor
    // makes, does nothing.
    if (peer_ == nullptr) return;
    peer_->inbox_.PeerLeft(false);
    peer_->peer_ = nullptr;
    peer_ = nullptr;
}

std::vector<std::string> InMemoryNetwork::PlayerNames() const
{
    // Names come host first, the lower id first: with ids 1 and 2 from InMemoryNetworkPair, both
    // ends return {"Host", "Player"}.
    if (peer_ == nullptr) return {};
    // The host's player has the lower id.
    if (playerId_ < peer_->playerId_) return {playerName_, peer_->playerName_};
    return {peer_->playerName_, playerName_};
}

void InMemoryNetwork::Send(int kind, const std::string& text)
{
    if (peer_ == nullptr) return;
    // When Arrive refuses, the link is cut on both sides, the peer's inbox drops it, and this end
    // gets a player-left notice marked connectionLost.
    if (peer_->inbox_.Arrive({playerId_, kind, playerName_, text})) return;
    InMemoryNetwork* receiver = std::exchange(peer_, nullptr);
    receiver->peer_ = nullptr;
    receiver->inbox_.DropPeer();
    PeerDelivery lost{0, kPlayerLeftNotice, {}, {}};
    lost.connectionLost = true;
    inbox_.Arrive(std::move(lost));
}

}  // namespace kav
