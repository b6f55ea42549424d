// The messages that arrived from the peer and wait for the game to take them, bounded so that a
// peer cannot make this computer hold more than it can, and emptied of what a peer that has gone
// sent. The real connection and the in-memory pair of the tests both keep one.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>

#include "ports/services/network_service.h"

namespace kav {

// How much of what the peer sent may wait for the game at once. The game takes nothing while a
// modal window, a wait or another message runs, so this is what a peer can make a computer hold
// by sending faster than it is taken. The largest game file the game loads, sent as a transfer,
// fits with room to spare; a peer that passes either limit is dropped like a cut connection.
struct InboxLimits {
    std::size_t messages = 100'000;
    std::size_t bytes = std::size_t{16} << 20;  // the texts and the senders' names
};

// The messages that arrived for this computer and wait to be taken, oldest first.
class PeerInbox {
public:
    explicit PeerInbox(InboxLimits limits = {}) : limits_(limits) {}

    // Adds a message. The session's notices (sender 0) always fit; a peer's message that would
    // take the waiting messages past a limit is not added, and the result is false: the
    // transport then drops the peer (DropPeer).
    bool Arrive(PeerDelivery message);
    // The peer is dropped for passing a limit: what it sent and the game has not taken goes, and
    // the game is told that the connection was lost.
    void DropPeer();
    // The peer has left the session, or its connection was lost: what it sent and the game has
    // not taken goes with it, save its farewell (the first quit of the game or of the program
    // among them, which tells this computer what its leaving means), and the game is told.
    // Nothing else of a computer that has gone is carried out, and the next one's messages do
    // not wait behind what it left.
    void PeerLeft(bool connectionLost);
    std::optional<PeerDelivery> Take();
    bool Empty() const { return waiting_.empty(); }
    std::size_t Size() const { return waiting_.size(); }
    std::size_t Bytes() const { return bytes_; }

private:
    static std::size_t BytesOf(const PeerDelivery& m) { return m.text.size() + m.senderName.size(); }
    // Drops what the peer sent and the game has not taken, save its first farewell when
    // `keepFarewell`, and tells the game that the peer has gone.
    void ForgetPeer(bool keepFarewell, bool connectionLost);

    InboxLimits limits_;
    std::deque<PeerDelivery> waiting_;
    std::size_t bytes_ = 0;
};

}  // namespace kav
