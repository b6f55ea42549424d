// The inbox of what the peer sent (see peer_inbox.h).
#include "rules/protocol/peer_inbox.h"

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
    // The inbox's own notices (sender 0) and other kinds are never farewells, and a message that
    // does not parse is not one either.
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
    // Only peer deliveries are limited; the subtraction is reached only once bytes is at most
    // limits_.bytes, so it cannot wrap.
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
    // With keepFarewell false every peer delivery is erased; otherwise the first farewell stays in
    // its place and later ones go.
    bool farewellKept = !keepFarewell;
    std::erase_if(waiting_, [&farewellKept](const PeerDelivery& m) {
        if (m.sender == 0) return false;
        if (farewellKept || !IsFarewell(m)) return true;
        farewellKept = true;
        return false;
    });
    // The byte count is recounted from the deliveries left after the erase.
    bytes_ = 0;
    for (const PeerDelivery& m : waiting_) bytes_ += BytesOf(m);
    PeerDelivery gone{0, kPlayerLeftNotice, {}, {}};
    gone.connectionLost = connectionLost;
    waiting_.push_back(std::move(gone));
}

std::optional<PeerDelivery> PeerInbox::Take()
{
    if (waiting_.empty()) return std::nullopt;
    // Deliveries come out in arrival order, so the notice of a departed peer comes after
    // everything kept before it.
    PeerDelivery next = std::move(waiting_.front());
    waiting_.pop_front();
    bytes_ -= BytesOf(next);
    return next;
}

}  // namespace kav
