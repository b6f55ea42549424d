// The in-memory session of two games in one process (see in_memory_network.h).
#include "engine/net/in_memory_network.h"

namespace kav {

std::optional<PeerDelivery> PeerInbox::Take()
{
    if (waiting_.empty()) return std::nullopt;
    PeerDelivery next = std::move(waiting_.front());
    waiting_.pop_front();
    return next;
}

void InMemoryNetwork::Connect(InMemoryNetwork& a, InMemoryNetwork& b)
{
    // Leaving first breaks any earlier pairing of either end, so their old peers are told they
    // left and no end is linked to two peers at once.
    a.Leave();
    b.Leave();
    a.peer_ = &b;
    b.peer_ = &a;
    // Sender 0 marks a notice from the session itself, not a message from a player; each end
    // learns the other joined.
    a.inbox_.Arrive({0, kPlayerJoinedNotice, {}, {}});
    b.inbox_.Arrive({0, kPlayerJoinedNotice, {}, {}});
}

void InMemoryNetwork::Leave()
{
    if (peer_ == nullptr) return;
    peer_->inbox_.Arrive({0, kPlayerLeftNotice, {}, {}});
    // Both links are cut, so a later Send from either end is lost.
    peer_->peer_ = nullptr;
    peer_ = nullptr;
}

std::vector<std::string> InMemoryNetwork::PlayerNames() const
{
    if (peer_ == nullptr) return {};
    // The host's player has the lower id.
    if (playerId_ < peer_->playerId_) return {playerName_, peer_->playerName_};
    return {peer_->playerName_, playerName_};
}

void InMemoryNetwork::Send(int kind, const std::string& text)
{
    if (peer_ == nullptr) return;
    peer_->inbox_.Arrive({playerId_, kind, playerName_, text});
}

}  // namespace kav
