// The network session over real sockets, host and joining computer in one process on 127.0.0.1
// (the search broadcasts to 127.255.255.255): finding and joining a session, messages both ways,
// the refusals, and what a hostile connection can and cannot do to a running session.
#include "tests/ui/net/loopback_session.h"
#include "ui/net/tcp_session.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTcpSocket>

#include <algorithm>
#include <iostream>
#include <utility>

#include "rules/net/chat.h"
#include "rules/protocol/dispatcher.h"
#include "rules/protocol/message_codec.h"
#include "rules/protocol/receive.h"
#include "rules/protocol/send.h"
#include "rules/protocol/wait.h"
#include "tests/rules/net/hostile_rows.h"
#include "tests/rules/net/network_pair_fixture.h"
#include "tests/support/sample_campaign.h"
#include "tests/ui/manual_clock_in_use.h"

namespace kav::testing {
namespace {

namespace FrameKind = session::FrameKind;
using session::SessionKey;
using ui::TcpSession;

constexpr int kSessionWaitMs = 3000;

SessionKey KeyOf(uint8_t fill)
{
    SessionKey k{};
    k.fill(fill);
    return k;
}


// Everything that waits in a session's inbox.
std::vector<PeerDelivery> Drain(TcpSession& s)
{
    std::vector<PeerDelivery> out;
    while (std::optional<PeerDelivery> m = s.Receive()) out.push_back(*m);
    return out;
}

// A raw socket that joins the host properly, through the real handshake.
std::unique_ptr<QTcpSocket> RawJoin(TcpSession& host, SessionKey key)
{
    auto raw = std::make_unique<QTcpSocket>();
    raw->connectToHost(QHostAddress::LocalHost, host.TcpPort());
    if (!raw->waitForConnected(kSessionWaitMs)) return nullptr;
    session::ClientConnection handshake(key, {0, "Raw", "Player"});
    const std::string hello = handshake.Hello();
    raw->write(hello.data(), static_cast<qint64>(hello.size()));
    (void)UntilEvents([&] {
        if (raw->bytesAvailable() > 0) {
            const QByteArray b = raw->readAll();
            const session::ConnectionStep step = handshake.Feed(std::string_view(b.constData(), static_cast<std::size_t>(b.size())));
            raw->write(step.reply.data(), static_cast<qint64>(step.reply.size()));
        }
        return handshake.Joined();
    }, kSessionWaitMs);
    return handshake.Joined() ? std::move(raw) : nullptr;
}

class TcpSessionTest : public ::testing::Test {
protected:
    TcpSessionTest()
    {
        EXPECT_TRUE(host.Create("ALPHA", KeyOf(1), "Alpha", "Host", 4));
        client = std::make_unique<TcpSession>(LoopbackPorts(host.SearchPort()));
    }

    // Searches the loopback network and returns the session found.
    ui::FoundSession Find(TcpSession& joiner, const QString& address = {})
    {
        EXPECT_TRUE(joiner.Search(address));
        EXPECT_TRUE(UntilEvents([&] { return !joiner.FoundSessions().empty(); }, kSessionWaitMs));
        return joiner.FoundSessions().empty() ? ui::FoundSession{} : joiner.FoundSessions().front();
    }

    void JoinClient(SessionKey key = KeyOf(1))
    {
        client->Join(Find(*client), key, "Bravo", "Player");
        ASSERT_TRUE(UntilEvents([&] { return client->State() != TcpSession::JoinState::Connecting; }, kSessionWaitMs));
    }

    // Sends from one side and waits for it on the other.
    std::optional<PeerDelivery> Travel(TcpSession& from, TcpSession& to, int kind, const std::string& text)
    {
        from.Send(kind, text);
        std::optional<PeerDelivery> got;
        (void)UntilEvents([&] { return (got = to.Receive()).has_value(); }, kSessionWaitMs);
        return got;
    }

    TcpSession host{LoopbackPorts()};
    std::unique_ptr<TcpSession> client;
};

TEST_F(TcpSessionTest, ASearchFindsTheSessionAndAJoinListsTwoPlayersOnBothSidesWithinASecond)
{
    const ui::FoundSession found = Find(*client);
    EXPECT_EQ(found.answer.name, "ALPHA");
    EXPECT_EQ(found.answer.flags, 0u);
    EXPECT_EQ(found.answer.players, 1);
    EXPECT_EQ(found.answer.tcpPort, host.TcpPort());

    client->Join(found, KeyOf(1), "Bravo", "Player");
    const bool listed = UntilEvents([&] { return host.PlayerNames().size() == 2 && client->PlayerNames().size() == 2; }, 1000);
    ASSERT_TRUE(listed);
    EXPECT_EQ(host.PlayerNames(), (std::vector<std::string>{"Alpha", "Bravo"}));
    EXPECT_EQ(client->PlayerNames(), host.PlayerNames());
    EXPECT_EQ(client->PlayerId(), session::kJoinedPlayerId);

    // Each side is told that the other joined, then the game's texts travel unchanged both ways.
    ASSERT_FALSE(Drain(host).empty());
    ASSERT_FALSE(Drain(*client).empty());
    const std::string text = "150\xA6 1\xA6 2\xA6";
    const std::optional<PeerDelivery> atHost = Travel(*client, host, kRecordedMessage, text);
    ASSERT_TRUE(atHost);
    EXPECT_EQ(atHost->sender, session::kJoinedPlayerId);
    EXPECT_EQ(atHost->senderName, "Bravo");
    EXPECT_EQ(atHost->text, text);
    const std::optional<PeerDelivery> atClient = Travel(host, *client, kLiveMessage, "7\xA6");
    ASSERT_TRUE(atClient);
    EXPECT_EQ(atClient->sender, session::kHostPlayerId);
    EXPECT_EQ(atClient->senderName, "Alpha");
    EXPECT_EQ(atClient->kind, kLiveMessage);
}

TEST_F(TcpSessionTest, ATypedAddressAsksThatHostAndAnAddressThatIsNoneIsRefusedAtOnce)
{
    EXPECT_EQ(Find(*client, "127.0.0.1").answer.name, "ALPHA");
    EXPECT_FALSE(client->Search("not an address"));
}

TEST_F(TcpSessionTest, AWrongPasswordIsRefusedWithItsReasonAndTheHostSeesNoPlayer)
{
    JoinClient(KeyOf(2));
    EXPECT_EQ(client->State(), TcpSession::JoinState::Refused);
    EXPECT_EQ(client->RefusedFor(), session::RefuseReason::WrongPassword);
    ASSERT_TRUE(UntilEvents([&] { return host.PendingConnections() == 0; })) << "the host lets the connection go";
    EXPECT_EQ(host.PlayerNames().size(), 1u);
    EXPECT_TRUE(Drain(host).empty());
}

TEST_F(TcpSessionTest, AThirdComputerIsRefusedAsAFullSessionAndTheTwoPlayersGoOn)
{
    JoinClient();
    ASSERT_EQ(client->State(), TcpSession::JoinState::Joined);
    TcpSession third(LoopbackPorts(host.SearchPort()));
    const ui::FoundSession found = Find(third);
    EXPECT_EQ(found.answer.flags & session::kNewPlayersDisabled, session::kNewPlayersDisabled);
    third.Join(found, KeyOf(1), "Charlie", "Player");
    ASSERT_TRUE(UntilEvents([&] { return third.State() != TcpSession::JoinState::Connecting; }, kSessionWaitMs));
    EXPECT_EQ(third.RefusedFor(), session::RefuseReason::SessionFull);
    Drain(host);
    EXPECT_TRUE(Travel(*client, host, kLiveMessage, "7\xA6"));
}

TEST_F(TcpSessionTest, NoAnswerFromTheHostFailsTheJoinInsteadOfHanging)
{
    ui::FoundSession nobody{QHostAddress::LocalHost, {"GONE", 0, 1, 4, host.TcpPort()}};
    host.Leave();
    client->Join(nobody, KeyOf(1), "Bravo", "Player");
    ASSERT_TRUE(UntilEvents([&] { return client->State() != TcpSession::JoinState::Connecting; }, 6000));
    EXPECT_EQ(client->State(), TcpSession::JoinState::Failed);
}

TEST_F(TcpSessionTest, ALeaveIsToldAsALeaveAndACutConnectionAsLost)
{
    JoinClient();
    Drain(host);
    client->Leave();
    std::vector<PeerDelivery> got;
    ASSERT_TRUE(UntilEvents([&] { return !(got = Drain(host)).empty(); }, kSessionWaitMs));
    EXPECT_EQ(got.back().kind, kPlayerLeftNotice);
    EXPECT_FALSE(got.back().connectionLost);
    EXPECT_EQ(host.PlayerNames().size(), 1u);

    // A joined peer whose connection is cut.
    std::unique_ptr<QTcpSocket> raw = RawJoin(host, KeyOf(1));
    ASSERT_TRUE(raw);
    ASSERT_TRUE(UntilEvents([&] { return host.PlayerNames().size() == 2; }, kSessionWaitMs));
    Drain(host);
    raw->abort();
    ASSERT_TRUE(UntilEvents([&] { return !(got = Drain(host)).empty(); }, kSessionWaitMs));
    EXPECT_EQ(got.back().kind, kPlayerLeftNotice);
    EXPECT_TRUE(got.back().connectionLost);
}

std::string BigEndian(uint32_t v)
{
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) s[static_cast<std::size_t>(i)] = static_cast<char>(v >> (24 - 8 * i));
    return s;
}

std::string HelloOf(const std::string& name)
{
    session::ClientConnection c(KeyOf(1), {0, name, "Player"});
    return c.Hello();
}

// A second connection, while the two players play, sends what no honest computer sends. It is
// closed, nothing of it reaches the host's game, and the two players' session goes on.
TEST_F(TcpSessionTest, HostileConnectionsAreClosedAndTheSessionGoesOn)
{
    JoinClient();
    ASSERT_EQ(client->State(), TcpSession::JoinState::Joined);
    Drain(host);
    Drain(*client);
    struct Row {
        const char* what;
        std::string bytes;
    };
    const std::vector<Row> rows = {
        {"an oversized frame", BigEndian(4 + session::kMaxFrameBody + 1) + BigEndian(kLiveMessage) + "x"},
        {"a bad length", BigEndian(2) + "ab"},
        {"an unknown frame kind", session::EncodeFrame(0x1234, "x")},
        {"a message frame before the proof", HelloOf("Mallory") + session::EncodeFrame(kRecordedMessage, "7\xA6")},
        {"a wrong password", HelloOf("Mallory") + session::EncodeFrame(FrameKind::Proof, std::string(32, 'p'))},
        {"a third connection's hello", HelloOf("Charlie")},
        {"a message frame from a socket that is not the peer", session::EncodeFrame(kLiveMessage, "7\xA6")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        QTcpSocket raw;
        raw.connectToHost(QHostAddress::LocalHost, host.TcpPort());
        ASSERT_TRUE(raw.waitForConnected(kSessionWaitMs));
        raw.write(row.bytes.data(), static_cast<qint64>(row.bytes.size()));
        const bool closed = UntilEvents([&] { return raw.state() == QAbstractSocket::UnconnectedState; }, kSessionWaitMs);
        EXPECT_TRUE(closed);
        EXPECT_TRUE(Drain(host).empty());
        EXPECT_EQ(host.PlayerNames(), (std::vector<std::string>{"Alpha", "Bravo"}));
        const std::optional<PeerDelivery> still = Travel(*client, host, kLiveMessage, "7\xA6");
        ASSERT_TRUE(still);
        EXPECT_EQ(still->sender, session::kJoinedPlayerId);
    }
}

// A raw connection to the host from `address`, one of the loopback addresses 127.x.y.z, which
// Linux gives to this machine alike: the host sees a computer of its own for each.
std::unique_ptr<QTcpSocket> ConnectFrom(const char* address, const TcpSession& host)
{
    auto socket = std::make_unique<QTcpSocket>();
    if (!socket->bind(QHostAddress(QString::fromLatin1(address)))) return nullptr;
    socket->connectToHost(QHostAddress::LocalHost, host.TcpPort());
    return socket->waitForConnected(kSessionWaitMs) ? std::move(socket) : nullptr;
}

bool Closed(const QTcpSocket& s) { return s.state() == QAbstractSocket::UnconnectedState; }

// The host's answer to a connection up to its close: what it wrote before it let it go.
std::string AnswerUpToTheClose(QTcpSocket& socket)
{
    QByteArray answer;
    (void)UntilEvents([&] {
        answer += socket.readAll();
        return Closed(socket);
    }, kSessionWaitMs);
    return answer.toStdString();
}

// Connections that never finish the join hold the few places the host keeps for joins. When
// they are full, a new connection is taken all the same and pushes one out: one of its own
// address when that address holds its share, otherwise one of all; one that has not said hello
// before one whose hello was answered, the oldest of those. The one pushed out hears that the
// session has no room for it now, and the rest stay (a long handshake time here, so that none
// runs out meanwhile).
TEST(TcpSessionLimits, ANewConnectionPushesOutTheOneThatHasComeLeastFarInItsJoin)
{
    ui::SessionLimits limits;
    limits.handshakeMs = 60'000;
    ASSERT_EQ(limits.pendingConnections, 4u);
    ASSERT_EQ(limits.pendingPerAddress, 2u);
    struct Held {
        const char* from;
        bool greeted;  // said hello and was answered
    };
    struct Row {
        const char* what;
        std::vector<Held> held;  // in the order they came
        const char* from;        // the new connection's address
        int pushedOut;           // which of the held it pushes out; -1 none
    };
    const Row rows[] = {
        {"room left", {{"127.0.0.2", false}, {"127.0.0.3", true}}, "127.0.0.4", -1},
        {"full: the oldest that has not said hello",
         {{"127.0.0.2", true}, {"127.0.0.3", false}, {"127.0.0.4", true}, {"127.0.0.5", false}}, "127.0.0.6", 1},
        {"full, every hello answered: the oldest",
         {{"127.0.0.2", true}, {"127.0.0.3", true}, {"127.0.0.4", true}, {"127.0.0.5", true}}, "127.0.0.6", 0},
        {"its address holds its share: one of that address, though another is older",
         {{"127.0.0.3", false}, {"127.0.0.2", true}, {"127.0.0.2", false}}, "127.0.0.2", 2},
        {"its address holds its share, both answered: the older of that address",
         {{"127.0.0.3", false}, {"127.0.0.2", true}, {"127.0.0.2", true}}, "127.0.0.2", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TcpSession host(LoopbackPorts(), limits);
        ASSERT_TRUE(host.Create("ALPHA", KeyOf(1), "Alpha", "Host", 4));
        std::vector<std::unique_ptr<QTcpSocket>> held;
        for (const Held& h : row.held) {
            held.push_back(ConnectFrom(h.from, host));
            ASSERT_TRUE(held.back()) << h.from;
            ASSERT_TRUE(UntilEvents([&] { return host.PendingConnections() == held.size(); }));
            if (!h.greeted) continue;
            const std::string hello = HelloOf("Mallory");
            held.back()->write(hello.data(), static_cast<qint64>(hello.size()));
            ASSERT_TRUE(UntilEvents([&] { return held.back()->bytesAvailable() > 0; })) << "the host's challenge";
        }

        std::unique_ptr<QTcpSocket> fresh = ConnectFrom(row.from, host);
        ASSERT_TRUE(fresh);
        if (row.pushedOut < 0) {
            ASSERT_TRUE(UntilEvents([&] { return host.PendingConnections() == held.size() + 1; }));
        } else {
            const std::string answer = AnswerUpToTheClose(*held[static_cast<std::size_t>(row.pushedOut)]);
            EXPECT_TRUE(answer.ends_with(session::RefuseFrame(session::RefuseReason::SessionFull)));
            EXPECT_EQ(host.PendingConnections(), held.size()) << "the new one in the place of the one pushed out";
        }
        for (std::size_t i = 0; i < held.size(); ++i) {
            if (static_cast<int>(i) == row.pushedOut) continue;
            EXPECT_FALSE(Closed(*held[i])) << i;
        }
        EXPECT_FALSE(Closed(*fresh));
    }

    // A joining computer that finds every place held by a stranger joins all the same.
    TcpSession host(LoopbackPorts(), limits);
    ASSERT_TRUE(host.Create("ALPHA", KeyOf(1), "Alpha", "Host", 4));
    std::vector<std::unique_ptr<QTcpSocket>> strangers;
    for (const char* from : {"127.0.0.2", "127.0.0.2", "127.0.0.3", "127.0.0.3"}) {
        strangers.push_back(ConnectFrom(from, host));
        ASSERT_TRUE(strangers.back()) << from;
    }
    ASSERT_TRUE(UntilEvents([&] { return host.PendingConnections() == limits.pendingConnections; }));
    TcpSession player(LoopbackPorts(host.SearchPort()));
    player.Join({QHostAddress::LocalHost, {"ALPHA", 0, 1, 4, host.TcpPort()}}, KeyOf(1), "Bravo", "Player");
    ASSERT_TRUE(UntilEvents([&] { return player.State() != TcpSession::JoinState::Connecting; }, kSessionWaitMs));
    EXPECT_EQ(player.State(), TcpSession::JoinState::Joined);
    EXPECT_EQ(host.PlayerNames(), (std::vector<std::string>{"Alpha", "Bravo"}));
    EXPECT_EQ(AnswerUpToTheClose(*strangers.front()), session::RefuseFrame(session::RefuseReason::SessionFull));
}

// Strangers without the password, from one address or several, each open a connection every
// tenth or every half of a second and never say a word on any of them, for twelve seconds of the
// host's clock (a clock the test moves on, so that each connection is taken in, and each step of
// a join answered, before the next moment begins). A player from another address starts a join
// every two seconds, one exchange with the host in each moment, sends a message and leaves.
// Every one of his joins goes through, and no address ever holds more than its share.
TEST(TcpSessionLimits, StrangersOpeningConnectionAfterConnectionCannotKeepAPlayerOut)
{
    struct Row {
        int addresses;
        int everyMs;
    };
    const Row rows[] = {{1, 100}, {2, 500}, {2, 100}, {3, 500}, {3, 100}, {8, 500}, {8, 100}};
    constexpr int kForMs = 12'000;
    constexpr int kJoinEveryMs = 2'000;
    const char* const playerAddress = "127.0.0.20";
    const std::string message = session::EncodeFrame(kLiveMessage, "7\xA6");
    const std::string leave = session::EncodeFrame(FrameKind::Leave, {});
    for (const Row& row : rows) {
        const std::string what = std::to_string(row.addresses) + " addresses, every " + std::to_string(row.everyMs) + " ms";
        SCOPED_TRACE(what);
        test::ManualClockInUse clock;
        const ui::SessionLimits limits;
        TcpSession host(LoopbackPorts(), limits);
        ASSERT_TRUE(host.Create("ALPHA", KeyOf(1), "Alpha", "Host", 4));
        std::vector<std::string> strangers;
        for (int a = 0; a < row.addresses; ++a) strangers.push_back("127.0.0." + std::to_string(2 + a));

        std::vector<std::unique_ptr<QTcpSocket>> open;  // the strangers' connections not yet closed
        std::unique_ptr<QTcpSocket> player;
        std::unique_ptr<session::ClientConnection> join;
        int opened = 0, tried = 0, joined = 0;
        std::size_t mostFromOne = 0;
        // The host holds in their handshake just the connections the test sees open: it has
        // taken in the latest, and the test has seen the close of each it let go.
        const auto settled = [&] {
            std::erase_if(open, [](const auto& s) { return Closed(*s); });
            const bool playerJoining = player && !Closed(*player) && !join->Joined();
            return host.PendingConnections() == open.size() + (playerJoining ? 1 : 0);
        };
        // One exchange of the player's join: his bytes out, and the host's answer read whole.
        std::string reply;  // what the player sends at his next exchange
        bool ended = false;
        const auto exchange = [&](const std::string& bytes) {
            player->write(bytes.data(), static_cast<qint64>(bytes.size()));
            return UntilEvents([&] {
                const QByteArray answer = player->readAll();
                const session::ConnectionStep step =
                    join->Feed(std::string_view(answer.constData(), static_cast<std::size_t>(answer.size())));
                reply += step.reply;
                ended = ended || step.close;
                return !reply.empty() || join->Joined() || ended || Closed(*player);
            }, kSessionWaitMs);
        };
        for (int now = 0; now < kForMs; now += row.everyMs) {
            for (const std::string& from : strangers) {
                open.push_back(ConnectFrom(from.c_str(), host));
                ASSERT_TRUE(open.back()) << from;
                ++opened;
                ASSERT_TRUE(UntilEvents(settled, kSessionWaitMs));
                for (const std::string& address : strangers)
                    mostFromOne = std::max(mostFromOne, host.PendingConnectionsFrom(QHostAddress(QString::fromStdString(address))));
            }
            if (now % kJoinEveryMs == 0) {
                ASSERT_FALSE(player) << "the last join is over";
                ++tried;
                player = ConnectFrom(playerAddress, host);
                ASSERT_TRUE(player);
                join = std::make_unique<session::ClientConnection>(KeyOf(1), session::SessionPlayer{0, "Bravo", "Player"});
                reply.clear();
                ended = false;
                ASSERT_TRUE(UntilEvents(settled, kSessionWaitMs));
                ASSERT_TRUE(exchange(join->Hello()));
            } else if (player && join->Joined()) {
                ++joined;
                player->write(message.data(), static_cast<qint64>(message.size()));
                std::vector<PeerDelivery> got;
                ASSERT_TRUE(UntilEvents([&] {
                    for (const PeerDelivery& m : Drain(host)) got.push_back(m);
                    return !got.empty() && got.back().text == "7\xA6";
                }, kSessionWaitMs));
                EXPECT_EQ(got.back().senderName, "Bravo");
                player->write(leave.data(), static_cast<qint64>(leave.size()));
                ASSERT_TRUE(UntilEvents([&] { return host.PlayerNames().size() == 1 && Closed(*player); }, kSessionWaitMs));
                player.reset();
            } else if (player && (ended || Closed(*player))) {
                ADD_FAILURE() << "the player's join " << tried << " was ended at " << now << " ms";
                player.reset();
            } else if (player) {
                ASSERT_TRUE(exchange(std::exchange(reply, {})));
            }
            clock.Advance(row.everyMs);
            ASSERT_TRUE(UntilEvents(settled, kSessionWaitMs));
        }
        std::cout << what << ": " << opened << " connections in " << kForMs / 1000 << " s, at most " << mostFromOne
                  << " held from one address; the player joined " << joined << " times of " << tried << "\n";
        EXPECT_EQ(joined, tried);
        EXPECT_LE(mostFromOne, limits.pendingPerAddress);
    }
}

// A connection that has not joined when its handshake's time runs out (the program's five
// seconds, on a clock the test moves on) is closed: an idle one and one that said hello and never
// proved the password alike. Nothing of them reaches the game, and a player who joined is not
// timed out.
TEST(TcpSessionLimits, AConnectionThatDoesNotJoinInTimeIsClosed)
{
    test::ManualClockInUse clock;
    const ui::SessionLimits limits;
    TcpSession host(LoopbackPorts(), limits);
    ASSERT_TRUE(host.Create("ALPHA", KeyOf(1), "Alpha", "Host", 4));
    std::vector<std::unique_ptr<QTcpSocket>> held;
    for (const char* from : {"127.0.0.2", "127.0.0.3"}) {
        held.push_back(ConnectFrom(from, host));
        ASSERT_TRUE(held.back()) << from;
    }
    const std::string hello = HelloOf("Mallory");
    held.back()->write(hello.data(), static_cast<qint64>(hello.size()));
    TcpSession player(LoopbackPorts(host.SearchPort()));
    player.Join({QHostAddress::LocalHost, {"ALPHA", 0, 1, 4, host.TcpPort()}}, KeyOf(1), "Bravo", "Player");
    ASSERT_TRUE(UntilEvents([&] {
        return player.State() == TcpSession::JoinState::Joined && host.PendingConnections() == held.size();
    }));

    clock.Advance(limits.handshakeMs - 1);
    EXPECT_EQ(host.PendingConnections(), held.size()) << "not before their time";
    clock.Advance(1);
    EXPECT_TRUE(UntilEvents([&] { return std::all_of(held.begin(), held.end(), [](const auto& s) { return Closed(*s); }); }));
    EXPECT_EQ(host.PendingConnections(), 0u);
    EXPECT_EQ(player.State(), TcpSession::JoinState::Joined);
    EXPECT_EQ(host.PlayerNames(), (std::vector<std::string>{"Alpha", "Bravo"}));
    const std::vector<PeerDelivery> got = Drain(host);
    ASSERT_EQ(got.size(), 1u) << "only the player's join";
    EXPECT_EQ(got[0].kind, kPlayerJoinedNotice);
}

// A joined peer that stops reading: what the host sends it waits, and once more than the limit
// waits the peer is dropped as a lost connection instead of being written to without end. Its
// message that the game had not taken goes with it. (The peer's socket takes in a few bytes only,
// so the system's buffers fill first; then the host's own grows.)
TEST(TcpSessionLimits, APeerThatStopsReadingIsDroppedOnceItsUnsentDataPassesTheLimit)
{
    ui::SessionLimits limits;
    limits.unsentBytes = qint64{1} << 20;
    TcpSession host(LoopbackPorts(), limits);
    ASSERT_TRUE(host.Create("ALPHA", KeyOf(1), "Alpha", "Host", 4));
    std::unique_ptr<QTcpSocket> peer = RawJoin(host, KeyOf(1));
    ASSERT_TRUE(peer);
    const std::string frame = session::EncodeFrame(kLiveMessage, "7\xA6");
    peer->write(frame.data(), static_cast<qint64>(frame.size()));
    ASSERT_TRUE(UntilEvents([&] { return host.MessagesWaiting() == 2; }, kSessionWaitMs)) << "the join and the message";
    peer->setReadBufferSize(4096);

    const std::string text(60'000, 'x');
    const qint64 most = qint64{256} << 20;  // far beyond what the system's buffers take
    qint64 sent = 0;
    while (host.PlayerNames().size() == 2 && sent < most) {
        host.Send(kLiveMessage, text);
        sent += static_cast<qint64>(text.size());
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(host.PlayerNames().size(), 1u) << "the host went on writing " << sent << " bytes to a peer that reads none";
    const std::vector<PeerDelivery> got = Drain(host);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1].kind, kPlayerLeftNotice);
    EXPECT_TRUE(got[1].connectionLost);
    // The peer, reading again, finds its connection cut.
    peer->setReadBufferSize(0);
    EXPECT_TRUE(UntilEvents([&] {
        peer->readAll();
        return Closed(*peer);
    }, kSessionWaitMs));
}

// Two games over TCP: the dispatcher's hostile-peer rows, sent over a real connection, are
// refused as over the in-memory pair; neither campaign changes and the session goes on.
class GamesOverTcp : public TcpSessionTest {
protected:
    GamesOverTcp()
    {
        JoinClient();
        for (PeerComputer* c : {&hostGame, &clientGame}) sample::FillCampaign(*c->g, 12, 3, 25);
        hostGame.g->PlayerSide = SideCode::German;
        clientGame.g->PlayerSide = SideCode::British;
        hostGame.g->InSession = clientGame.g->InSession = true;
        TakeTheJoinNotices();
    }
    // Each game takes what has arrived; the messages taken.
    int Settle() { return hostGame.ReceiveAll() + clientGame.ReceiveAll(); }
    // Each side is told that the other joined.
    void TakeTheJoinNotices()
    {
        int atHost = 0, atClient = 0;
        ASSERT_TRUE(UntilEvents([&] {
            atHost += hostGame.ReceiveAll();
            atClient += clientGame.ReceiveAll();
            return atHost > 0 && atClient > 0;
        }));
        QCoreApplication::processEvents();
        Settle();
    }
    CountingNetwork hostSends{host};
    CountingNetwork clientSends{*client};
    PeerComputer hostGame{"host", GameTypeCode::NetworkHost, hostSends};
    PeerComputer clientGame{"client", GameTypeCode::NetworkClient, clientSends};
};

TEST_F(GamesOverTcp, TheDispatchersHostileRowsAreRefusedOverARealConnection)
{
    std::vector<HostileRow> rows = OutOfRangeRows();
    const std::vector<HostileRow> wrongSide = WrongSideRows();
    rows.insert(rows.end(), wrongSide.begin(), wrongSide.end());
    ASSERT_GT(rows.size(), 60u);
    for (const HostileRow& row : rows) {
        SCOPED_TRACE(row.label);
        PeerComputer& to = row.toHost ? hostGame : clientGame;
        PeerComputer& from = row.toHost ? clientGame : hostGame;
        GameState expected = *to.g;
        if (!row.toHost) {
            // A client records what it receives, also a refused message.
            const long long count = expected.TranscriptCount + 1;
            ResizeTurnTranscript(expected, count);
            expected.TurnTranscript[static_cast<std::size_t>(count)] = row.text;
        }
        const CountingNetwork& toSends = row.toHost ? hostSends : clientSends;
        const int sentBefore = toSends.sentOfAnyKind;
        Send_Net_Message(*from.g, kLiveMessage, row.text);
        ASSERT_TRUE(UntilEvents([&] { return Receive_Net_Message(*to.g); }, kSessionWaitMs));
        EXPECT_TRUE(SameState(expected, *to.g));
        EXPECT_EQ(toSends.sentOfAnyKind, sentBefore) << "nothing was sent back";
    }
    EXPECT_EQ(host.PlayerNames().size(), 2u);
}

// The client floods the host while the host's player has a box open, so nothing is taken. The
// host holds no more than its limits (the program's numbers), drops the client at the first
// message past one, and shows the box of a lost connection once the box is closed; nothing of
// the flood is carried out. Both ends see the connection lost.
TEST_F(GamesOverTcp, APeerThatFloodsTheHostWhileABoxIsOpenIsDroppedAsALostConnection)
{
    const InboxLimits limits;
    struct Flood {
        const char* what;
        std::string text;
        std::size_t count;  // enough to pass a limit
    };
    const Flood floods[] = {
        {"many short messages", "229\xA6", limits.messages + 1},
        {"the longest messages", std::string(session::kMaxFrameBody, 'x'), limits.bytes / session::kMaxFrameBody + 1},
    };
    for (const Flood& flood : floods) {
        SCOPED_TRACE(flood.what);
        if (client->State() != TcpSession::JoinState::Joined) {
            JoinClient();
            ASSERT_EQ(client->State(), TcpSession::JoinState::Joined);
            TakeTheJoinNotices();
        }
        Settle();
        hostGame.fakes.dialogs.answerBoxes.clear();
        hostGame.g->peerStatusLines.clear();

        ModalWindowOpened(*hostGame.g);
        for (std::size_t i = 0; i < flood.count && client->State() == TcpSession::JoinState::Joined; ++i) {
            client->Send(kLiveMessage, flood.text);
            if (i % 64 == 0) QCoreApplication::processEvents();
        }
        (void)UntilEvents([&] { return host.PlayerNames().size() == 1; }, 10 * kSessionWaitMs);
        ASSERT_EQ(host.PlayerNames().size(), 1u);
        EXPECT_EQ(hostGame.ReceiveAll(), 0) << "nothing is taken while the box is open";
        ModalWindowClosed(*hostGame.g);

        EXPECT_EQ(hostGame.ReceiveAll(), 1) << "only the lost connection";
        ASSERT_EQ(hostGame.fakes.dialogs.answerBoxes.size(), 1u);
        EXPECT_EQ(hostGame.fakes.dialogs.answerBoxes[0].text, "The other player has quit the game!");
        EXPECT_TRUE(hostGame.g->peerStatusLines.empty());
        std::vector<PeerDelivery> atClient;
        ASSERT_TRUE(UntilEvents([&] {
            for (const PeerDelivery& m : Drain(*client)) atClient.push_back(m);
            return !atClient.empty() && atClient.back().kind == kPlayerLeftNotice;
        }, kSessionWaitMs));
        EXPECT_TRUE(atClient.back().connectionLost);
    }
}

// The client floods the host with chat lines that the host has not taken yet, says it quits and
// leaves; another joins and chats. Nothing of the first peer's is carried out but its quit, and
// the new peer's line is the first line the host shows: it no longer waits behind the backlog of
// one who has gone.
TEST_F(GamesOverTcp, WhatALeavingPeerLeftUntakenGoesWithItsConnectionSaveItsQuit)
{
    for (int i = 0; i < 500; ++i) SendChatLine(*clientGame.g, "Old line");
    Send_Net_Message(*clientGame.g, kLiveMessage, NetMessage(MessageCode::PlayerQuit).Finish());
    ASSERT_TRUE(UntilEvents([&] { return host.MessagesWaiting() == 501; }, kSessionWaitMs));
    client->Leave();
    ASSERT_TRUE(UntilEvents([&] { return host.PlayerNames().size() == 1; }, kSessionWaitMs));
    JoinClient();
    ASSERT_EQ(client->State(), TcpSession::JoinState::Joined);
    SendChatLine(*clientGame.g, "New line");
    ASSERT_TRUE(UntilEvents([&] { return host.MessagesWaiting() == 4; }, kSessionWaitMs))
        << "the quit, the notices of the leave and the join, and the new line";
    EXPECT_EQ(hostGame.ReceiveAll(), 4);
    ASSERT_EQ(hostGame.fakes.dialogs.answerBoxes.size(), 1u);
    EXPECT_EQ(hostGame.fakes.dialogs.answerBoxes[0].text, "The other player has quit the game!");
    EXPECT_EQ(hostGame.g->ChatHistory[1].Text, "New line");
    EXPECT_EQ(hostGame.g->ChatHistory[2].InUse, 0);
}

TEST_F(GamesOverTcp, ACutConnectionShowsTheQuitBoxAndALeaveDoesNot)
{
    client->Leave();
    ASSERT_TRUE(UntilEvents([&] { return Settle() > 0; }, kSessionWaitMs));
    EXPECT_EQ(hostGame.g->PlayerCount, 1);
    EXPECT_EQ(hostGame.g->DialogText, "");

    std::unique_ptr<QTcpSocket> raw = RawJoin(host, KeyOf(1));
    ASSERT_TRUE(raw);
    ASSERT_TRUE(UntilEvents([&] { return Settle() > 0; }, kSessionWaitMs));
    EXPECT_EQ(hostGame.g->PlayerCount, 2);
    raw->abort();
    ASSERT_TRUE(UntilEvents([&] { return Settle() > 0; }, kSessionWaitMs));
    EXPECT_EQ(hostGame.g->DialogText, "The other player has quit the game!");
}

}  // namespace
}  // namespace kav::testing
