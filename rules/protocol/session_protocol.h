// The network session's wire: the frames two computers exchange over TCP, the join handshake
// that proves the session password without sending it, and the search query and answer over
// UDP. Everything here is fed bytes and returns bytes, so it runs without sockets (the fuzz build
// has no Qt); ui/net/tcp_session.h moves the bytes. docs/network-session.md describes the wire.
//
// Every length and count read from a peer is checked before use; a connection that breaks the
// framing or the handshake is closed, and nothing it sent is delivered to the game.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ports/services/network_service.h"

namespace kav::session {

inline constexpr uint16_t kProtocolVersion = 1;

// The largest frame body taken from a peer. The longest game message, a line of a recorded night
// inside a transferred game file, is a few hundred bytes; anything near this is not a message.
inline constexpr std::size_t kMaxFrameBody = 64 * 1024;
// A player or session name on the wire: 1 to 32 bytes, no control characters.
inline constexpr std::size_t kMaxNameBytes = 32;
// The most players a player-list frame may name.
inline constexpr std::size_t kMaxListedPlayers = 8;

inline constexpr std::size_t kKeyBytes = 32;
inline constexpr std::size_t kNonceBytes = 32;
inline constexpr std::size_t kProofBytes = 32;
using SessionKey = std::array<uint8_t, kKeyBytes>;
using Nonce = std::array<uint8_t, kNonceBytes>;

// The player ids of a session: the host's player and the one joining player.
inline constexpr int32_t kHostPlayerId = 1;
inline constexpr int32_t kJoinedPlayerId = 2;
// A session takes exactly two players, whatever its maximum says: the host and one other.
inline constexpr int kSessionPlayers = 2;

// The session flag that a full session shows in a search answer: no new players.
inline constexpr uint32_t kNewPlayersDisabled = 0x1;
// The flag of a session whose host refuses joins.
inline constexpr uint32_t kJoinDisabled = 0x20;

// Frame kinds. 3, 5 and 6 carry a game message of that kind; the rest are the session's own.
namespace FrameKind {
inline constexpr uint32_t StatusLine = 3;
inline constexpr uint32_t Live = 5;
inline constexpr uint32_t Recorded = 6;
inline constexpr uint32_t Hello = 0x4B560001;
inline constexpr uint32_t Challenge = 0x4B560002;
inline constexpr uint32_t Proof = 0x4B560003;
inline constexpr uint32_t Accept = 0x4B560004;
inline constexpr uint32_t Refuse = 0x4B560005;
inline constexpr uint32_t PlayerList = 0x4B560006;
inline constexpr uint32_t Leave = 0x4B560007;
}  // namespace FrameKind

bool IsMessageKind(uint32_t kind);
bool IsKnownFrameKind(uint32_t kind);

// Why a host refused a join.
enum class RefuseReason : uint8_t {
    None = 0,
    SessionFull = 1,
    WrongPassword = 2,
    WrongVersion = 3,
};

// The frame that refuses a join for the reason.
std::string RefuseFrame(RefuseReason reason);

struct Frame {
    uint32_t kind = 0;
    std::string body;
};

// A frame as bytes: the 32-bit length of what follows it (the kind and the body), the 32-bit
// kind, the body; numbers big-endian.
std::string EncodeFrame(uint32_t kind, std::string_view body);

// Cuts the bytes of one connection into frames. After a fault it takes nothing more.
class FrameReader {
public:
    enum class Fault { None, BadLength, Oversized, UnknownKind };

    void Feed(std::string_view bytes);
    // The next whole frame, or nothing when it has not all arrived or a fault was found.
    std::optional<Frame> Next();
    Fault fault() const { return fault_; }

private:
    std::string buffer_;
    std::size_t start_ = 0;
    Fault fault_ = Fault::None;
};

// --- The session password ---

// The session key made from a password: Argon2id with our fixed salt, so that both computers
// derive the same key from the same password. Nothing when the library cannot compute it.
std::optional<SessionKey> DeriveSessionKey(std::string_view password);
// The key as 64 hexadecimal digits, as the settings keep it, and back (nothing for any other text).
std::string KeyToText(const SessionKey& key);
std::optional<SessionKey> KeyFromText(std::string_view text);
// The key of the built-in session password, which both computers hold until a player sets
// another (docs/network-session.md says how): only the derived key is kept, never the word.
inline constexpr std::string_view kDefaultSessionKeyText =
    "81e5f5fb302ac173e67f12ff35d5ca48fd06580f6cd0571fef900d93d10112a4";

// A fresh random challenge.
Nonce FreshNonce();

// --- The handshake ---

struct SessionPlayer {
    int32_t id = 0;
    std::string shortName;
    std::string longName;
    bool operator==(const SessionPlayer&) const = default;
};

// A name as the wire takes it: cut to kMaxNameBytes, control characters dropped.
std::string WireName(std::string_view name);

// What one batch of bytes from the peer produced.
struct ConnectionStep {
    std::string reply;                  // bytes to send back, in order
    std::vector<PeerDelivery> messages; // game messages, only from a proven peer
    bool joined = false;                // the handshake completed in this step
    bool left = false;                  // the peer said it leaves
    bool close = false;                 // close the connection now (after sending `reply`)
    RefuseReason refused = RefuseReason::None;
    bool playersChanged = false;        // a player list arrived (client side)
};

// One side of a connection: cuts the peer's bytes into frames and hands each to the side's
// rules until the connection closes; bytes that break the framing close it.
class FramedConnection {
public:
    virtual ~FramedConnection() = default;
    ConnectionStep Feed(std::string_view bytes);
    virtual bool Closed() const = 0;

protected:
    virtual void Take(const Frame& frame, ConnectionStep& step) = 0;
    // Closes the connection.
    virtual void Drop(ConnectionStep& step) = 0;
    // What a joined peer may send: a game message, delivered from `sender`, or its leave. False
    // for any other frame.
    bool TakeFromJoined(const Frame& frame, ConnectionStep& step, int32_t sender, const std::string& senderName);

private:
    FrameReader reader_;
};

// The host's side of one incoming connection.
class HostConnection : public FramedConnection {
public:
    // `hostPlayer` names the host; `sessionHasRoom` tells at the hello and again at the proof
    // whether the session still takes a player.
    HostConnection(const SessionKey& key, SessionPlayer hostPlayer, std::function<bool()> sessionHasRoom);

    bool Joined() const { return state_ == State::Joined; }
    bool Closed() const override { return state_ == State::Closed; }
    // True once the peer's hello has been answered: its join is under way, not merely connected.
    bool Greeted() const { return state_ == State::AwaitProof || state_ == State::Joined; }
    const SessionPlayer& Peer() const { return peer_; }
    // The player-list frame that tells the peer who is in the session.
    static std::string PlayerListFrame(const std::vector<SessionPlayer>& players);

protected:
    void Take(const Frame& frame, ConnectionStep& step) override;
    void Drop(ConnectionStep& step) override;

private:
    enum class State { AwaitHello, AwaitProof, Joined, Closed };
    void Refuse(RefuseReason reason, ConnectionStep& step);

    SessionKey key_;
    SessionPlayer host_;
    std::function<bool()> sessionHasRoom_;
    State state_ = State::AwaitHello;
    SessionPlayer peer_;
    Nonce hostNonce_{};
    Nonce clientNonce_{};
};

// The joining side of the connection to a host.
class ClientConnection : public FramedConnection {
public:
    ClientConnection(const SessionKey& key, SessionPlayer self);

    // The hello to send once connected.
    std::string Hello();
    bool Joined() const { return state_ == State::Joined; }
    bool Closed() const override { return state_ == State::Closed; }
    // The session's players as the host listed them last.
    const std::vector<SessionPlayer>& Players() const { return players_; }
    // True when the host could not prove that it knows the password.
    bool HostUnproven() const { return hostUnproven_; }

protected:
    void Take(const Frame& frame, ConnectionStep& step) override;
    void Drop(ConnectionStep& step) override;

private:
    enum class State { AwaitChallenge, AwaitAccept, Joined, Closed };
    std::string HostName() const;

    SessionKey key_;
    SessionPlayer self_;
    State state_ = State::AwaitChallenge;
    Nonce clientNonce_{};
    Nonce hostNonce_{};
    std::vector<SessionPlayer> players_;
    bool hostUnproven_ = false;
};

// --- The search ---

struct SessionAnswer {
    std::string name;
    uint32_t flags = 0;
    int players = 0;
    int maxPlayers = 0;
    uint16_t tcpPort = 0;
    bool operator==(const SessionAnswer&) const = default;
};

std::string SearchQuery();
bool IsSearchQuery(std::string_view datagram);
std::string EncodeSessionAnswer(const SessionAnswer& answer);
std::optional<SessionAnswer> ParseSessionAnswer(std::string_view datagram);

}  // namespace kav::session
