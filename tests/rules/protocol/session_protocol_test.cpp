// The session's wire without sockets: the join handshake, the framing that a hostile peer may
// break, and the search answer.
#include "rules/protocol/session_protocol.h"

#include <gtest/gtest.h>

#include <string>

namespace kav::session {
namespace {

// Every byte of the key equals fill, so KeyOf(7) and KeyOf(8) differ in every byte; the tests use
// equal fills for a matching password and unequal ones for a wrong one.
SessionKey KeyOf(uint8_t fill)
{
    SessionKey k{};
    k.fill(fill);
    return k;
}

// Wires a host and a client together in memory, feeding each side's reply to the other. The host's
// room callback reads the room field through this at each check, so a test can change room after
// construction. The client offers id 0, and on joining the host knows it as kJoinedPlayerId.
struct Handshake {
    explicit Handshake(SessionKey hostKey = KeyOf(7), SessionKey clientKey = KeyOf(7))
        : host(hostKey, {kHostPlayerId, "Hoster", "Host"}, [this] { return room; }),
          client(clientKey, {0, "Joiner", "Player"})
    {
    }
    // Runs the exchange until neither side has anything more to say.
    void Run()
    {
        // The client opens with its hello. Each round hands the latest client reply to the host
        // and the host's reply back to the client, and the loop ends once the client has nothing
        // left to send. The cap of four rounds ends it even if both sides kept answering.
        std::string toHost = client.Hello();
        for (int i = 0; i < 4 && !toHost.empty(); ++i) {
            hostStep = host.Feed(toHost);
            clientStep = client.Feed(hostStep.reply);
            toHost = clientStep.reply;
        }
    }
    // Declared before host, so it is initialised before the host's callback can read it; setting
    // it false makes the session look full from the host's next check on.
    bool room = true;
    HostConnection host;
    ClientConnection client;
    // Only the last step of each side survives Run; earlier steps are overwritten round by round.
    ConnectionStep hostStep, clientStep;
};

TEST(SessionHandshake, TheRightPasswordJoinsAndMessagesTravelBothWaysAfterIt)
{
    Handshake h;
    h.Run();
    ASSERT_TRUE(h.host.Joined());
    ASSERT_TRUE(h.client.Joined());
    EXPECT_EQ(h.host.Peer(), (SessionPlayer{kJoinedPlayerId, "Joiner", "Player"}));

    // The frame is built directly rather than by the client. Its kind arrives as message kind 6,
    // and the sender is the id the host assigned rather than the 0 the client offered.
    const ConnectionStep atHost = h.host.Feed(EncodeFrame(kRecordedMessage, "150\xA6 1\xA6"));
    ASSERT_EQ(atHost.messages.size(), 1u);
    EXPECT_EQ(atHost.messages[0].sender, kJoinedPlayerId);
    EXPECT_EQ(atHost.messages[0].kind, 6);
    EXPECT_EQ(atHost.messages[0].text, "150\xA6 1\xA6");
    EXPECT_FALSE(atHost.close);

    // Once the client has taken the list, a later message from kHostPlayerId can carry the sender
    // name Hoster.
    const ConnectionStep list = h.client.Feed(HostConnection::PlayerListFrame(
        {{kHostPlayerId, "Hoster", "Host"}, {kJoinedPlayerId, "Joiner", "Player"}}));
    EXPECT_TRUE(list.playersChanged);
    ASSERT_EQ(h.client.Players().size(), 2u);
    const ConnectionStep atClient = h.client.Feed(EncodeFrame(kLiveMessage, "7\xA6"));
    ASSERT_EQ(atClient.messages.size(), 1u);
    EXPECT_EQ(atClient.messages[0].sender, kHostPlayerId);
    EXPECT_EQ(atClient.messages[0].senderName, "Hoster");
}

TEST(SessionHandshake, AWrongPasswordIsRefusedAndNothingOfItsPeerIsDelivered)
{
    // Different keys stand for different passwords: both sides report WrongPassword, and a message
    // fed to the host after the refusal yields nothing.
    Handshake h(KeyOf(7), KeyOf(8));
    h.Run();
    EXPECT_FALSE(h.host.Joined());
    EXPECT_EQ(h.hostStep.refused, RefuseReason::WrongPassword);
    EXPECT_TRUE(h.hostStep.close);
    EXPECT_EQ(h.clientStep.refused, RefuseReason::WrongPassword);
    EXPECT_TRUE(h.client.Closed());
    EXPECT_TRUE(h.host.Feed(EncodeFrame(kLiveMessage, "7\xA6")).messages.empty());
}

TEST(SessionHandshake, AFullSessionRefusesAtTheHelloAndAtTheProof)
{
    Handshake atHello;
    atHello.room = false;
    atHello.Run();
    EXPECT_EQ(atHello.clientStep.refused, RefuseReason::SessionFull);

    // Two joiners may both pass the hello; the one that proves second finds the session full.
    Handshake atProof;
    // The steps are driven by hand so that room can be turned off after the challenge but before
    // the proof. The host checks room again at the proof and refuses there.
    const std::string hello = atProof.client.Hello();
    const ConnectionStep challenge = atProof.host.Feed(hello);
    const ConnectionStep proof = atProof.client.Feed(challenge.reply);
    atProof.room = false;
    const ConnectionStep refused = atProof.host.Feed(proof.reply);
    EXPECT_EQ(refused.refused, RefuseReason::SessionFull);
    EXPECT_FALSE(atProof.host.Joined());
}

TEST(SessionHandshake, AHostThatCannotProveThePasswordIsLeft)
{
    // Something that answers as a host without knowing the password: its accept carries no
    // valid proof, and the joining side must not take it for the session.
    ClientConnection client(KeyOf(7), {0, "Joiner", "Player"});
    client.Hello();
    // A challenge of kNonceBytes filler bytes still draws a proof from the client, which the next
    // check confirms.
    const ConnectionStep proof = client.Feed(EncodeFrame(FrameKind::Challenge, std::string(kNonceBytes, 'c')));
    EXPECT_FALSE(proof.reply.empty());
    // The accept body holds the four-byte id with kJoinedPlayerId in its last byte, then
    // kProofBytes of filler that proves no key. The client must close, mark the host unproven and
    // not join.
    std::string body(4, '\0');
    body[3] = static_cast<char>(kJoinedPlayerId);
    body += std::string(kProofBytes, 'x');
    const ConnectionStep accepted = client.Feed(EncodeFrame(FrameKind::Accept, body));
    EXPECT_TRUE(accepted.close);
    EXPECT_TRUE(client.HostUnproven());
    EXPECT_FALSE(client.Joined());
}

// Most significant byte first: for 0x01020304, i = 0 shifts by 24 and gives 01, and the bytes come
// out as 01 02 03 04.
std::string BigEndian(uint32_t v)
{
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) s[static_cast<std::size_t>(i)] = static_cast<char>(v >> (24 - 8 * i));
    return s;
}

// Each row is sent by a peer that has joined (or, where the row says, one that has only said
// hello); the connection must be closed and nothing delivered.
TEST(SessionFraming, HostileFramesCloseTheConnectionAndDeliverNothing)
{
    struct Row {
        const char* what;
        bool afterJoin;
        std::string bytes;
    };
    // The first four rows break the length prefix: one past kMaxFrameBody plus the four kind
    // bytes, the largest length with no body after it, a length of 3 too short for the kind, and
    // zero. The lone oversized length must close at once, without waiting for a body.
    const std::vector<Row> rows = {
        {"an oversized frame", true, BigEndian(4 + kMaxFrameBody + 1) + BigEndian(kLiveMessage)},
        {"an oversized length alone", true, BigEndian(0xFFFFFFFF)},
        {"a length shorter than the kind", true, BigEndian(3) + "abc"},
        {"a zero length", true, BigEndian(0) + BigEndian(kLiveMessage)},
        {"an unknown frame kind", true, EncodeFrame(4, "x")},
        {"a kind just past the session's own", true, EncodeFrame(FrameKind::Leave + 1, "")},
        {"a second hello", true, EncodeFrame(FrameKind::Hello, "")},
        {"a challenge from the joined peer", true, EncodeFrame(FrameKind::Challenge, std::string(32, 'c'))},
        {"a leave with a body", true, EncodeFrame(FrameKind::Leave, "x")},
        {"a message frame before the hello", false, EncodeFrame(kRecordedMessage, "150\xA6 1\xA6")},
        {"a proof before the hello", false, EncodeFrame(FrameKind::Proof, std::string(32, 'p'))},
        {"a hello cut short", false, EncodeFrame(FrameKind::Hello, std::string("\0\1\4Jo", 5))},
        {"a hello with a name of 200 bytes", false,
         EncodeFrame(FrameKind::Hello, std::string("\0\1\xC8", 3) + std::string(200, 'a'))},
        {"a hello with a control character in a name", false,
         EncodeFrame(FrameKind::Hello, std::string("\0\1\2J\n\1P", 7) + std::string(32, 'n'))},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A fresh Handshake for each row, so one row's closed host cannot make the next row pass.
        Handshake h;
        if (row.afterJoin) {
            h.Run();
            ASSERT_TRUE(h.host.Joined());
        }
        const ConnectionStep step = h.host.Feed(row.bytes);
        EXPECT_TRUE(step.close);
        EXPECT_TRUE(step.messages.empty());
        EXPECT_TRUE(h.host.Closed());
        // Once closed, even a well-formed message frame delivers nothing.
        EXPECT_TRUE(h.host.Feed(EncodeFrame(kLiveMessage, "7\xA6")).messages.empty());
    }
}

TEST(SessionFraming, AMessageFrameBetweenHelloAndProofIsRefused)
{
    Handshake h;
    // The hello is accepted but no proof follows; in that state a message frame closes the
    // connection.
    h.host.Feed(h.client.Hello());
    const ConnectionStep step = h.host.Feed(EncodeFrame(kLiveMessage, "7\xA6"));
    EXPECT_TRUE(step.close);
    EXPECT_TRUE(step.messages.empty());
}

TEST(SessionFraming, FramesArrivingByteByByteOrManyAtOnceComeOutWholeAndInOrder)
{
    // The empty second body checks that a frame may carry nothing after its kind; the 3000-byte
    // third is far longer than the 1- and 7-byte chunks.
    const std::string bytes = EncodeFrame(kLiveMessage, "first") + EncodeFrame(kRecordedMessage, "") +
                              EncodeFrame(kStatusLineMessage, std::string(3000, 'z'));
    for (std::size_t chunk : {std::size_t{1}, std::size_t{7}, bytes.size()}) {
        FrameReader reader;
        std::vector<Frame> frames;
        for (std::size_t i = 0; i < bytes.size(); i += chunk) {
            // Next is drained after every Feed, so a frame split across feeds comes out only once
            // it is complete, and never twice.
            reader.Feed(std::string_view(bytes).substr(i, chunk));
            while (std::optional<Frame> f = reader.Next()) frames.push_back(*f);
        }
        ASSERT_EQ(frames.size(), 3u) << chunk;
        EXPECT_EQ(frames[0].body, "first");
        EXPECT_EQ(frames[1].kind, static_cast<uint32_t>(kRecordedMessage));
        EXPECT_EQ(frames[2].body.size(), 3000u);
        EXPECT_EQ(reader.fault(), FrameReader::Fault::None);
    }
}

TEST(SessionSearch, AnAnswerRoundTripsAndBrokenOnesAreIgnored)
{
    const SessionAnswer answer{"ALPHA-PC", kNewPlayersDisabled, 2, 4, 47301};
    const std::string bytes = EncodeSessionAnswer(answer);
    EXPECT_EQ(ParseSessionAnswer(bytes), answer);
    EXPECT_TRUE(IsSearchQuery(SearchQuery()));
    EXPECT_FALSE(IsSearchQuery(SearchQuery() + "x"));
    // Every strict prefix is refused, from the empty string up to one byte short, so a truncated
    // answer is never taken for a session.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut)
        EXPECT_FALSE(ParseSessionAnswer(bytes.substr(0, cut))) << cut;
    EXPECT_FALSE(ParseSessionAnswer(bytes + "x"));
    std::string noPort = bytes;
    noPort[12] = noPort[13] = '\0';
    EXPECT_FALSE(ParseSessionAnswer(noPort));
}

TEST(SessionKeys, BothComputersDeriveTheSameKeyAndItsTextRoundTrips)
{
    // The derivation is deterministic and case-sensitive: the same password gives equal keys, and
    // changing one letter's case gives a different key.
    const std::optional<SessionKey> a = DeriveSessionKey("moonless");
    const std::optional<SessionKey> b = DeriveSessionKey("moonless");
    const std::optional<SessionKey> c = DeriveSessionKey("moonlesS");
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(*a, *b);
    // The built-in key is the one the default password gives: both versions of the game agree.
    EXPECT_EQ(KeyFromText(kDefaultSessionKeyText), a);
    EXPECT_NE(*a, *c);
    EXPECT_EQ(KeyFromText(KeyToText(*a)), a);
    // KeyFromText returns an empty optional for text it cannot take: one character short, or 64
    // 'g' characters.
    EXPECT_FALSE(KeyFromText(KeyToText(*a).substr(1)));
    EXPECT_FALSE(KeyFromText(std::string(64, 'g')));
}

}  // namespace
}  // namespace kav::session
