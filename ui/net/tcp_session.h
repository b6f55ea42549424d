// The network session over TCP: the game's NetworkService between two computers. The host
// listens for one joining player and answers searches over UDP; the joining computer searches,
// joins with the session key and then exchanges the game's messages with the host. The bytes on
// the wire and the handshake's rules are rules/protocol/session_protocol.h; this class moves them.
//
// Exactly two players: a further connection is refused as a full session, frames are taken only
// from the joined peer and only after its proof, and a peer that breaks the framing is dropped.
// What a connection can make the host hold is bounded (SessionLimits): a handful of connections
// in their handshake, a couple from any one address, each for a few seconds, a new one pushing
// out the one that has come least far; the peer's messages that wait for the game; and what
// waits to go out to a peer that does not read. What a peer that has gone sent and the game has
// not taken goes with it, save its quit (PeerInbox::PeerLeft).
#pragma once

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ports/services/network_service.h"
#include "rules/protocol/peer_inbox.h"
#include "rules/protocol/session_protocol.h"

class QTcpServer;
class QTcpSocket;
class QUdpSocket;

namespace kav::ui {

// Where the session listens and searches. The program takes them from its settings; the tests
// give loopback addresses and ephemeral ports.
struct SessionPorts {
    quint16 tcpPort = 47301;
    quint16 searchPort = 47302;
    QHostAddress listenAddress = QHostAddress::AnyIPv4;
    // Where an empty address searches: the local network's broadcast address.
    QHostAddress broadcastAddress = QHostAddress::Broadcast;
};

// What the session holds for connections and their messages. The program uses the defaults;
// the tests shorten the handshake's time.
struct SessionLimits {
    // A connection that has not joined within this time is closed.
    int handshakeMs = 5000;
    // Connections still in their handshake held at once, in all and from one address. A further
    // one is taken all the same and pushes out one of those held: of its own address when that
    // address holds its share, otherwise of all; the one that has come least far in its join
    // (not yet greeted before greeted), the oldest of those. Strangers that open connection
    // after connection and say nothing so push out only each other, and a player whose hello
    // has been answered stays while he proves the password, from whatever address. Two from
    // one address leave room for a join tried again while the first is still going.
    std::size_t pendingConnections = 4;
    std::size_t pendingPerAddress = 2;
    // The peer's messages that wait for the game; a peer that passes them is dropped.
    InboxLimits inbox;
    // The most bytes read from one socket at a time, so that one read never makes more
    // messages than a few frames' worth.
    qint64 readBufferBytes = 256 * 1024;
    // What may wait to go out to the peer: a peer that stops reading is dropped like a lost
    // connection once its unsent data passes this. As much as the peer may make this computer
    // hold of its own messages, far above a transfer of the largest game file in one go.
    qint64 unsentBytes = qint64{16} << 20;
};

// A session that a search found.
struct FoundSession {
    QHostAddress address;
    session::SessionAnswer answer;
};

class TcpSession : public NetworkService {
public:
    enum class JoinState { Idle, Connecting, Joined, Refused, Failed };

    explicit TcpSession(SessionPorts ports = {}, SessionLimits limits = {});
    ~TcpSession() override;
    TcpSession(const TcpSession&) = delete;
    TcpSession& operator=(const TcpSession&) = delete;

    // --- The host ---
    // Opens a session named `name` and creates the host's player. `maxPlayers` is what the
    // session window asked for; the session takes one joining player whatever it says. False
    // when the ports cannot be opened.
    bool Create(const std::string& name, const session::SessionKey& key, const std::string& shortName,
                const std::string& longName, int maxPlayers);
    // The TCP and search ports in use (the settings' ones, or the system's choice for port 0).
    quint16 TcpPort() const;
    quint16 SearchPort() const;
    // Connections the host holds that have not joined: all of them, and those from `address`.
    std::size_t PendingConnections() const;
    std::size_t PendingConnectionsFrom(const QHostAddress& address) const;

    // --- The joining computer ---
    // Asks for sessions: an empty address asks the local network, a typed one that host alone.
    // The answers come in as events and are added to FoundSessions(). False when the address is
    // not an address or the query cannot be sent.
    bool Search(const QString& address);
    const std::vector<FoundSession>& FoundSessions() const { return found_; }
    // Forgets the sessions found so far, so that a new search holds only those that answer it:
    // a host that has gone since an earlier search is not offered again.
    void ClearFoundSessions() { found_.clear(); }
    // Joins a found session with the key; the outcome follows as events (State()).
    void Join(const FoundSession& found, const session::SessionKey& key, const std::string& shortName,
              const std::string& longName);
    JoinState State() const { return state_; }
    session::RefuseReason RefusedFor() const { return refusedFor_; }

    // --- Both ---
    int32_t PlayerId() const { return playerId_; }
    std::vector<session::SessionPlayer> Players() const;

    void Send(int kind, const std::string& text) override;
    std::optional<PeerDelivery> Receive() override { return inbox_.Take(); }
    // The messages and notices that arrived and wait for the game.
    std::size_t MessagesWaiting() const { return inbox_.Size(); }
    std::vector<std::string> PlayerNames() const override;
    void Leave() override;

private:
    struct Incoming;
    void AcceptConnections();
    // Room for a new connection from `from` among those in their handshake, pushing one out when
    // they are full (SessionLimits); false when the limits hold none at all.
    bool MakeRoomFor(const QHostAddress& from);
    void HandshakeTimedOut(Incoming* in, const QTcpSocket* socket);
    // Hands the peer's messages to the inbox; false when the inbox could not take them all.
    bool Deliver(const std::vector<PeerDelivery>& messages);
    void ReadIncoming(Incoming* in);
    // `flush`: what waits to go out to it is sent first; a peer that does not read gets none.
    void DropIncoming(Incoming* in, bool lost, bool flush = true);
    void AnswerSearches();
    void ReadAnswers();
    void ReadFromHost();
    void HostLost();
    void SendPlayerList();
    bool HasRoom() const;
    // Writes a frame to the joined peer (the host's client, or the client's host); a peer whose
    // unsent data passes the limit is dropped like a lost connection.
    void WriteToPeer(QTcpSocket* socket, const std::string& frame);
    void DropJoinedPeer();

    SessionPorts ports_;
    SessionLimits limits_;
    QObject context_;  // owns the sockets and the connections' lifetime
    PeerInbox inbox_;
    int32_t playerId_ = 0;
    session::SessionPlayer self_;

    // Host.
    QTcpServer* server_ = nullptr;
    QUdpSocket* searchSocket_ = nullptr;
    std::string sessionName_;
    int maxPlayers_ = 0;
    std::optional<session::SessionKey> hostKey_;
    std::vector<std::unique_ptr<Incoming>> incoming_;
    Incoming* peer_ = nullptr;

    // Joining computer.
    QUdpSocket* querySocket_ = nullptr;
    std::vector<FoundSession> found_;
    QTcpSocket* host_ = nullptr;
    std::unique_ptr<session::ClientConnection> client_;
    JoinState state_ = JoinState::Idle;
    session::RefuseReason refusedFor_ = session::RefuseReason::None;
};

}  // namespace kav::ui
