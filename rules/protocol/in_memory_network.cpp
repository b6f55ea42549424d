// The in-memory session of two games in one process (see in_memory_network.h).
#include "rules/protocol/in_memory_network.h"

#include <algorithm>
#include <utility>

#include "rules/protocol/message_codec.h"
#include "rules/protocol/message_parse.h"

namespace kav {

namespace {

// What a computer says as it leaves: that its player quit the game (both go back to the set-up)
// or the program.
bool IsFarewell(const PeerDelivery& m)
{
    if (m.sender == 0 || (m.kind != kLiveMessage && m.kind != kRecordedMessage)) return false;
    const NetParseResult parsed = ParseNetMessage(m.text);
    if (!parsed.message) return false;
    const ParsedNetMessage& p = *parsed.message;
    if (p.code == static_cast<int16_t>(MessageCode::PlayerQuit)) return true;
    return p.code == static_cast<int16_t>(MessageCode::SessionControl) && p.numbers[1] == SessionControlCode::QuitGame;
}

}  // namespace

bool PeerInbox::Arrive(PeerDelivery message)
{
    const std::size_t bytes = BytesOf(message);
    if (message.sender != 0 &&
        (waiting_.size() >= limits_.messages || bytes > limits_.bytes || bytes_ > limits_.bytes - bytes))
        return false;
    bytes_ += bytes;
    waiting_.push_back(std::move(message));
    return true;
}

void PeerInbox::DropPeer() { ForgetPeer(false, true); }

void PeerInbox::PeerLeft(bool connectionLost) { ForgetPeer(true, connectionLost); }

void PeerInbox::ForgetPeer(bool keepFarewell, bool connectionLost)
{
    bool farewellKept = !keepFarewell;
    std::erase_if(waiting_, [&farewellKept](const PeerDelivery& m) {
        if (m.sender == 0) return false;
        if (farewellKept || !IsFarewell(m)) return true;
        farewellKept = true;
        return false;
    });
    bytes_ = 0;
    for (const PeerDelivery& m : waiting_) bytes_ += BytesOf(m);
    PeerDelivery gone{0, kPlayerLeftNotice, {}, {}};
    gone.connectionLost = connectionLost;
    waiting_.push_back(std::move(gone));
}

std::optional<PeerDelivery> PeerInbox::Take()
{
    if (waiting_.empty()) return std::nullopt;
    PeerDelivery next = std::move(waiting_.front());
    waiting_.pop_front();
    bytes_ -= BytesOf(next);
    return next;
}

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
    if (peer_ == nullptr) return;
    peer_->inbox_.PeerLeft(false);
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
    if (peer_->inbox_.Arrive({playerId_, kind, playerName_, text})) return;
    InMemoryNetwork* receiver = std::exchange(peer_, nullptr);
    receiver->peer_ = nullptr;
    receiver->inbox_.DropPeer();
    PeerDelivery lost{0, kPlayerLeftNotice, {}, {}};
    lost.connectionLost = true;
    inbox_.Arrive(std::move(lost));
}

}  // namespace kav
