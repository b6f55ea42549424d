// The network session's wire (see session_protocol.h).
#include "rules/protocol/session_protocol.h"

#include <sodium.h>

#include <algorithm>

namespace kav::session {
namespace {

// The salt of the session key: fixed, so both computers derive the same key from one password.
constexpr std::array<uint8_t, crypto_pwhash_SALTBYTES> kSessionSalt = {
    'K', 'a', 'v', 'r', 'o', 'l', 'u', 'n', 'd', '-', 's', 'e', 's', 's', 'n', '1'};
// What each side's proof covers besides the two challenges, so that one proof never serves
// as the other.
constexpr std::string_view kJoinLabel = "kav join";
constexpr std::string_view kHostLabel = "kav host";
// Query and answer datagrams start with these prefixes, so a datagram without its prefix is
// rejected before any field is read.
constexpr std::string_view kQueryMagic = "KAVQ";
constexpr std::string_view kAnswerMagic = "KAVA";

void PutU8(std::string& out, uint8_t v) { out.push_back(static_cast<char>(v)); }
// Numbers go out big-endian, high byte first: 0x0102 becomes the bytes 01 02, and PutU32 builds on
// two PutU16 calls the same way.
void PutU16(std::string& out, uint16_t v)
{
    PutU8(out, static_cast<uint8_t>(v >> 8));
    PutU8(out, static_cast<uint8_t>(v));
}
void PutU32(std::string& out, uint32_t v)
{
    PutU16(out, static_cast<uint16_t>(v >> 16));
    PutU16(out, static_cast<uint16_t>(v));
}
void PutBytes(std::string& out, const uint8_t* data, std::size_t n)
{
    out.append(reinterpret_cast<const char*>(data), n);
}
// A name is one length byte followed by its bytes. WireName caps it at kMaxNameBytes, so the
// length always fits a byte. An empty name would write length 0, which BodyReader::Name refuses,
// so callers pass "?" instead of an empty name.
void PutName(std::string& out, std::string_view name)
{
    const std::string wire = WireName(name);
    PutU8(out, static_cast<uint8_t>(wire.size()));
    out += wire;
}

// Reads a body front to back; any read past its end marks it bad and gives zeros.
class BodyReader {
public:
    // A reader keeps a view into the body and a position; once any read fails, every later read
    // also fails and gives zero, so callers read all fields first and trust them only when Whole()
    // holds at the end.
    explicit BodyReader(std::string_view body) : body_(body) {}
    uint8_t U8()
    {
        if (pos_ + 1 > body_.size()) return Fail();
        return static_cast<uint8_t>(body_[pos_++]);
    }
    // Reads two bytes, high first. If the body ends after the first byte, the result is that byte
    // shifted up with a zero low byte, and Whole() then reports the failure.
    uint16_t U16()
    {
        const uint16_t hi = U8();
        return static_cast<uint16_t>((hi << 8) | U8());
    }
    uint32_t U32()
    {
        const uint32_t hi = U16();
        return (hi << 16) | U16();
    }
    // All or nothing: when fewer than N bytes remain, none are taken and the result is N zeros.
    template <std::size_t N>
    std::array<uint8_t, N> Bytes()
    {
        std::array<uint8_t, N> out{};
        if (pos_ + N > body_.size()) {
            Fail();
            return out;
        }
        std::copy_n(reinterpret_cast<const uint8_t*>(body_.data() + pos_), N, out.begin());
        pos_ += N;
        return out;
    }
    // A name of 1..kMaxNameBytes bytes without control characters.
    std::string Name()
    {
        // The length byte is checked against both the name limit and what is left of the body
        // before anything is copied. A name that WireName would change, because it contains a
        // control character, fails.
        const std::size_t n = U8();
        if (n == 0 || n > kMaxNameBytes || pos_ + n > body_.size()) {
            Fail();
            return {};
        }
        std::string name(body_.substr(pos_, n));
        pos_ += n;
        if (WireName(name) != name) Fail();
        return name;
    }
    // True when every read stayed inside the body and the body was read whole.
    bool Whole() const { return ok_ && pos_ == body_.size(); }

private:
    // Moving the position to the end makes every later read fail at once, and ok_ keeps Whole()
    // false even though the position then equals the size.
    uint8_t Fail()
    {
        ok_ = false;
        pos_ = body_.size();
        return 0;
    }
    std::string_view body_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

// sodium_init returns 0 on the first call, 1 when the library is already set up and -1 on failure,
// so it is called before every use.
bool SodiumReady() { return sodium_init() >= 0; }

using Proof = std::array<uint8_t, kProofBytes>;

// HMAC-SHA256 over the label, then the first nonce, then the second. The host's proof uses the
// other label and swaps the nonce order, so a join proof sent back never matches the host proof.
Proof MakeProof(const SessionKey& key, std::string_view label, const Nonce& first, const Nonce& second)
{
    crypto_auth_hmacsha256_state state;
    crypto_auth_hmacsha256_init(&state, key.data(), key.size());
    crypto_auth_hmacsha256_update(&state, reinterpret_cast<const unsigned char*>(label.data()), label.size());
    crypto_auth_hmacsha256_update(&state, first.data(), first.size());
    crypto_auth_hmacsha256_update(&state, second.data(), second.size());
    Proof out{};
    crypto_auth_hmacsha256_final(&state, out.data());
    return out;
}

// sodium_memcmp takes the same time whatever byte differs first.
bool SameProof(const Proof& a, const Proof& b) { return sodium_memcmp(a.data(), b.data(), a.size()) == 0; }

// The body holds a count byte, then for each player a 32-bit id and two names. A count above
// kMaxListedPlayers is refused before the loop. Ids must be positive, and any trailing byte
// refuses the whole list.
std::optional<std::vector<SessionPlayer>> ParsePlayerList(std::string_view body)
{
    BodyReader in(body);
    const std::size_t count = in.U8();
    if (count > kMaxListedPlayers) return std::nullopt;
    std::vector<SessionPlayer> players;
    for (std::size_t i = 0; i < count; ++i) {
        SessionPlayer p;
        p.id = static_cast<int32_t>(in.U32());
        p.shortName = in.Name();
        p.longName = in.Name();
        if (p.id <= 0) return std::nullopt;
        players.push_back(std::move(p));
    }
    if (!in.Whole()) return std::nullopt;
    return players;
}

}  // namespace

// Session kinds are accepted as the contiguous range Hello..Leave; game kinds come from
// IsPeerMessageKind.
bool IsKnownFrameKind(uint32_t kind)
{
    return IsPeerMessageKind(kind) || (kind >= FrameKind::Hello && kind <= FrameKind::Leave);
}

// The body is the reason as a single byte.
std::string RefuseFrame(RefuseReason reason)
{
    std::string body;
    PutU8(body, static_cast<uint8_t>(reason));
    return EncodeFrame(FrameKind::Refuse, body);
}

// The length counts the kind and the body: a 10-byte body gives length 14 and 18 bytes on the
// wire.
std::string EncodeFrame(uint32_t kind, std::string_view body)
{
    std::string out;
    out.reserve(8 + body.size());
    PutU32(out, static_cast<uint32_t>(4 + body.size()));
    PutU32(out, kind);
    out += body;
    return out;
}

void FrameReader::Feed(std::string_view bytes)
{
    if (fault_ != Fault::None) return;
    // Drop what was read already before the buffer grows, so it never holds more than one frame
    // and the bytes that came with it.
    if (start_ > 0) {
        buffer_.erase(0, start_);
        start_ = 0;
    }
    buffer_.append(bytes);
}

// start_ marks the first unread byte. A frame that is taken only advances it, and Feed removes the
// consumed bytes later.
std::optional<Frame> FrameReader::Next()
{
    if (fault_ != Fault::None) return std::nullopt;
    const std::size_t waiting = buffer_.size() - start_;
    if (waiting < 8) {
        // The length alone already tells a frame that is too long or too short.
        if (waiting >= 4) {
            BodyReader in(std::string_view(buffer_).substr(start_, 4));
            const uint32_t length = in.U32();
            if (length < 4) fault_ = Fault::BadLength;
            else if (length - 4 > kMaxFrameBody) fault_ = Fault::Oversized;
        }
        return std::nullopt;
    }
    BodyReader in(std::string_view(buffer_).substr(start_, 8));
    const uint32_t length = in.U32();
    const uint32_t kind = in.U32();
    if (length < 4) {
        fault_ = Fault::BadLength;
        return std::nullopt;
    }
    // length is at least 4 here, so the subtraction cannot wrap.
    const std::size_t bodySize = length - 4;
    if (bodySize > kMaxFrameBody) {
        fault_ = Fault::Oversized;
        return std::nullopt;
    }
    // The kind is checked before the body has arrived, so a frame of unknown kind faults as soon
    // as its 8 header bytes are in.
    if (!IsKnownFrameKind(kind)) {
        fault_ = Fault::UnknownKind;
        return std::nullopt;
    }
    // An incomplete body is not a fault: nothing is returned and the next Feed continues the same
    // frame.
    if (waiting - 8 < bodySize) return std::nullopt;
    Frame frame{kind, buffer_.substr(start_ + 8, bodySize)};
    start_ += 8 + bodySize;
    return frame;
}

// With the fixed salt and libsodium's interactive limits, the same password gives the same key on
// both computers.
std::optional<SessionKey> DeriveSessionKey(std::string_view password)
{
    if (!SodiumReady()) return std::nullopt;
    SessionKey key{};
    if (crypto_pwhash(key.data(), key.size(), password.data(), password.size(), kSessionSalt.data(),
                      crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                      crypto_pwhash_ALG_ARGON2ID13) != 0)
        return std::nullopt;
    return key;
}

// Lower-case hex with the high nibble first: the byte 0xA3 becomes "a3", and 32 bytes become 64
// digits.
std::string KeyToText(const SessionKey& key)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (uint8_t b : key) {
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 0xF]);
    }
    return out;
}

// Only exactly 64 digits are accepted, in either case; any other character refuses the whole text.
std::optional<SessionKey> KeyFromText(std::string_view text)
{
    if (text.size() != 2 * kKeyBytes) return std::nullopt;
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    SessionKey key{};
    for (std::size_t i = 0; i < kKeyBytes; ++i) {
        const int hi = digit(text[2 * i]);
        const int lo = digit(text[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        key[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return key;
}

Nonce FreshNonce()
{
    Nonce n{};
    if (SodiumReady()) randombytes_buf(n.data(), n.size());
    return n;
}

// Bytes below 0x20 and 0x7F are dropped before counting, so the cut counts only kept bytes:
// "An\tn" becomes "Ann".
std::string WireName(std::string_view name)
{
    std::string out;
    for (char c : name) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) continue;
        if (out.size() == kMaxNameBytes) break;
        out.push_back(c);
    }
    return out;
}

// Frames are taken until none is complete or the side has closed, and frames that follow a close
// are left unread. A fault in the reader closes the connection through Drop, once.
ConnectionStep FramedConnection::Feed(std::string_view bytes)
{
    ConnectionStep step;
    if (Closed()) return step;
    reader_.Feed(bytes);
    while (!Closed()) {
        std::optional<Frame> frame = reader_.Next();
        if (!frame) break;
        Take(*frame, step);
    }
    if (reader_.fault() != FrameReader::Fault::None && !Closed()) Drop(step);
    return step;
}

// A game kind is delivered under the given sender and name. A leave must have an empty body and
// closes the connection. Any other frame returns false, so the side decides, as the client does
// for a player list.
bool FramedConnection::TakeFromJoined(const Frame& frame, ConnectionStep& step, int32_t sender,
                                      const std::string& senderName)
{
    if (IsPeerMessageKind(frame.kind)) {
        step.messages.push_back({sender, static_cast<int>(frame.kind), senderName, frame.body});
        return true;
    }
    if (frame.kind == FrameKind::Leave && frame.body.empty()) {
        step.left = true;
        Drop(step);
        return true;
    }
    return false;
}

// --- Host ---

HostConnection::HostConnection(const SessionKey& key, SessionPlayer hostPlayer, std::function<bool()> sessionHasRoom)
    : key_(key), host_(std::move(hostPlayer)), sessionHasRoom_(std::move(sessionHasRoom))
{
}

// The states run AwaitHello, then AwaitProof, then Joined. An unexpected or malformed frame closes
// the connection without a reply, while a wrong version, a full session or a wrong proof sends a
// Refuse frame first.
void HostConnection::Take(const Frame& frame, ConnectionStep& step)
{
    switch (state_) {
    case State::AwaitHello: {
        if (frame.kind != FrameKind::Hello) return Drop(step);
        BodyReader in(frame.body);
        const uint16_t version = in.U16();
        // Elements of a braced list are evaluated left to right, so the short name is read before
        // the long one, in the order Hello writes them. The joining peer always gets
        // kJoinedPlayerId.
        SessionPlayer peer{kJoinedPlayerId, in.Name(), in.Name()};
        clientNonce_ = in.Bytes<kNonceBytes>();
        // The body must be well formed before its version is judged: a broken hello is dropped,
        // not refused.
        if (!in.Whole()) return Drop(step);
        if (version != kProtocolVersion) return Refuse(RefuseReason::WrongVersion, step);
        if (!sessionHasRoom_()) return Refuse(RefuseReason::SessionFull, step);
        peer_ = std::move(peer);
        hostNonce_ = FreshNonce();
        // The challenge body is the host nonce alone, raw bytes.
        step.reply += EncodeFrame(FrameKind::Challenge,
                                  std::string_view(reinterpret_cast<const char*>(hostNonce_.data()), hostNonce_.size()));
        state_ = State::AwaitProof;
        return;
    }
    case State::AwaitProof: {
        if (frame.kind != FrameKind::Proof) return Drop(step);
        BodyReader in(frame.body);
        const Proof proof = in.Bytes<kProofBytes>();
        if (!in.Whole()) return Drop(step);
        if (!SameProof(proof, MakeProof(key_, kJoinLabel, hostNonce_, clientNonce_)))
            return Refuse(RefuseReason::WrongPassword, step);
        // The room callback is asked again here as well as at the hello.
        if (!sessionHasRoom_()) return Refuse(RefuseReason::SessionFull, step);
        std::string body;
        // The Accept body is the peer's id followed by the host's proof; the client requires that
        // id to be kJoinedPlayerId.
        PutU32(body, static_cast<uint32_t>(peer_.id));
        const Proof hostProof = MakeProof(key_, kHostLabel, clientNonce_, hostNonce_);
        PutBytes(body, hostProof.data(), hostProof.size());
        step.reply += EncodeFrame(FrameKind::Accept, body);
        state_ = State::Joined;
        step.joined = true;
        return;
    }
    case State::Joined:
        if (TakeFromJoined(frame, step, peer_.id, peer_.shortName)) return;
        return Drop(step);
    case State::Closed: return;
    }
}

// Unlike Drop, this queues a Refuse frame and reports the reason, but it also closes; the step's
// reply still goes out before the close.
void HostConnection::Refuse(RefuseReason reason, ConnectionStep& step)
{
    step.reply += RefuseFrame(reason);
    step.refused = reason;
    state_ = State::Closed;
    step.close = true;
}

void HostConnection::Drop(ConnectionStep& step)
{
    state_ = State::Closed;
    step.close = true;
}

// At most kMaxListedPlayers are listed, and any players beyond that are left out. Empty names
// become "?" so that ParsePlayerList accepts the frame.
std::string HostConnection::PlayerListFrame(const std::vector<SessionPlayer>& players)
{
    std::string body;
    const std::size_t count = std::min(players.size(), kMaxListedPlayers);
    PutU8(body, static_cast<uint8_t>(count));
    for (std::size_t i = 0; i < count; ++i) {
        PutU32(body, static_cast<uint32_t>(players[i].id));
        PutName(body, players[i].shortName.empty() ? "?" : players[i].shortName);
        PutName(body, players[i].longName.empty() ? "?" : players[i].longName);
    }
    return EncodeFrame(FrameKind::PlayerList, body);
}

// --- Client ---

ClientConnection::ClientConnection(const SessionKey& key, SessionPlayer self) : key_(key), self_(std::move(self)) {}

// The client nonce made here is used by both proofs later, so Hello must be sent before any frame
// is fed. The field order matches the host's reading: version, short name, long name, nonce.
std::string ClientConnection::Hello()
{
    clientNonce_ = FreshNonce();
    std::string body;
    PutU16(body, kProtocolVersion);
    PutName(body, self_.shortName.empty() ? "?" : self_.shortName);
    PutName(body, self_.longName.empty() ? "?" : self_.longName);
    PutBytes(body, clientNonce_.data(), clientNonce_.size());
    return EncodeFrame(FrameKind::Hello, body);
}

void ClientConnection::Take(const Frame& frame, ConnectionStep& step)
{
    // A refusal is honoured in any state before the join. Once joined, a Refuse frame reaches the
    // Joined case and closes the connection as an unexpected frame.
    if (frame.kind == FrameKind::Refuse && state_ != State::Joined) {
        BodyReader in(frame.body);
        const uint8_t reason = in.U8();
        const bool known = reason >= 1 && reason <= 3;
        // A reason outside 1..3, or a body of any length but one byte, is reported as
        // WrongVersion.
        step.refused = in.Whole() && known ? static_cast<RefuseReason>(reason) : RefuseReason::WrongVersion;
        return Drop(step);
    }
    switch (state_) {
    case State::AwaitChallenge: {
        if (frame.kind != FrameKind::Challenge) return Drop(step);
        BodyReader in(frame.body);
        hostNonce_ = in.Bytes<kNonceBytes>();
        if (!in.Whole()) return Drop(step);
        // Join label, host nonce, then client nonce: the same inputs the host uses to check the
        // proof.
        const Proof proof = MakeProof(key_, kJoinLabel, hostNonce_, clientNonce_);
        step.reply += EncodeFrame(FrameKind::Proof, std::string_view(reinterpret_cast<const char*>(proof.data()), proof.size()));
        state_ = State::AwaitAccept;
        return;
    }
    case State::AwaitAccept: {
        if (frame.kind != FrameKind::Accept) return Drop(step);
        BodyReader in(frame.body);
        const uint32_t id = in.U32();
        const Proof hostProof = in.Bytes<kProofBytes>();
        if (!in.Whole() || id != static_cast<uint32_t>(kJoinedPlayerId)) return Drop(step);
        // HostUnproven sets this close apart from the other drops, for the caller to report.
        if (!SameProof(hostProof, MakeProof(key_, kHostLabel, clientNonce_, hostNonce_))) {
            hostUnproven_ = true;
            return Drop(step);
        }
        self_.id = kJoinedPlayerId;
        state_ = State::Joined;
        step.joined = true;
        return;
    }
    case State::Joined:
        // The host's messages carry the name from the last player list, which is empty until a
        // list names kHostPlayerId.
        if (TakeFromJoined(frame, step, kHostPlayerId, HostName())) return;
        if (frame.kind == FrameKind::PlayerList) {
            std::optional<std::vector<SessionPlayer>> players = ParsePlayerList(frame.body);
            if (!players) return Drop(step);
            players_ = std::move(*players);
            step.playersChanged = true;
            return;
        }
        return Drop(step);
    case State::Closed: return;
    }
}

std::string ClientConnection::HostName() const
{
    for (const SessionPlayer& p : players_)
        if (p.id == kHostPlayerId) return p.shortName;
    return {};
}

void ClientConnection::Drop(ConnectionStep& step)
{
    state_ = State::Closed;
    step.close = true;
}

// --- Search ---

std::string SearchQuery()
{
    // The query is the magic followed by the version. IsSearchQuery compares the whole datagram,
    // so a query of another version or with extra bytes is not answered.
    std::string out(kQueryMagic);
    PutU16(out, kProtocolVersion);
    return out;
}

bool IsSearchQuery(std::string_view datagram) { return datagram == SearchQuery(); }

std::string EncodeSessionAnswer(const SessionAnswer& answer)
{
    std::string out(kAnswerMagic);
    PutU16(out, kProtocolVersion);
    PutU32(out, answer.flags);
    // Counts are clamped to fit one byte: 300 is sent as 255 and -1 as 0.
    PutU8(out, static_cast<uint8_t>(std::clamp(answer.players, 0, 255)));
    PutU8(out, static_cast<uint8_t>(std::clamp(answer.maxPlayers, 0, 255)));
    PutU16(out, answer.tcpPort);
    PutName(out, answer.name.empty() ? "?" : answer.name);
    return out;
}

std::optional<SessionAnswer> ParseSessionAnswer(std::string_view datagram)
{
    if (datagram.substr(0, kAnswerMagic.size()) != kAnswerMagic) return std::nullopt;
    BodyReader in(datagram.substr(kAnswerMagic.size()));
    if (in.U16() != kProtocolVersion) return std::nullopt;
    SessionAnswer a;
    a.flags = in.U32();
    a.players = in.U8();
    a.maxPlayers = in.U8();
    a.tcpPort = in.U16();
    a.name = in.Name();
    // A port of 0, more than kSessionPlayers players or any trailing byte rejects the answer;
    // maxPlayers is taken as sent.
    if (!in.Whole() || a.tcpPort == 0 || a.players > kSessionPlayers) return std::nullopt;
    return a;
}

}  // namespace kav::session
