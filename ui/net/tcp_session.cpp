// The network session over TCP (see tcp_session.h).
#include "ui/net/tcp_session.h"

#include <QNetworkDatagram>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

#include <algorithm>
#include <utility>

#include "ui/platform.h"

namespace kav::ui {
namespace {

// How long a join may wait for the host's answer before it counts as failed.
constexpr int kJoinAnswerMs = 5000;
// How soon a server that could not accept a connection tries again.
constexpr int kAcceptRetryMs = 500;
// How long a leave waits for its frame to go out.
constexpr int kLeaveFlushMs = 200;
// A search datagram is a few dozen bytes; a larger one is no answer of ours.
constexpr qint64 kLargestDatagram = 512;

std::string ReadAll(QTcpSocket* socket)
{
    const QByteArray bytes = socket->readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void Write(QTcpSocket* socket, const std::string& bytes)
{
    if (!bytes.empty()) socket->write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// Lets a socket go without telling this layer of it: its signals are cut first, so closing it
// never re-enters the handler that closes it.
void LetGo(QTcpSocket* socket, QObject* context, bool flush)
{
    QObject::disconnect(socket, nullptr, context, nullptr);
    if (flush) {
        socket->flush();
        socket->disconnectFromHost();
    } else {
        socket->abort();
    }
    socket->deleteLater();
}

}  // namespace

struct TcpSession::Incoming {
    QTcpSocket* socket;
    QHostAddress address;  // where it came from, as it was accepted
    session::HostConnection connection;
};

TcpSession::TcpSession(SessionPorts ports, SessionLimits limits)
    : ports_(std::move(ports)), limits_(limits), inbox_(limits.inbox)
{
}

TcpSession::~TcpSession() { Leave(); }

// --- Host ---

bool TcpSession::Create(const std::string& name, const session::SessionKey& key, const std::string& shortName,
                        const std::string& longName, int maxPlayers)
{
    Leave();
    server_ = new QTcpServer(&context_);
    searchSocket_ = new QUdpSocket(&context_);
    if (!server_->listen(ports_.listenAddress, ports_.tcpPort) ||
        // A broadcast query reaches only a socket bound to every address.
        !searchSocket_->bind(QHostAddress::AnyIPv4, ports_.searchPort, QAbstractSocket::ShareAddress)) {
        Leave();
        return false;
    }
    QObject::connect(server_, &QTcpServer::newConnection, &context_, [this] { AcceptConnections(); });
    // Out of file descriptors or the like: the server stops accepting; it tries again shortly
    // rather than stay deaf to the next join.
    QTcpServer* server = server_;
    QObject::connect(server, &QTcpServer::acceptError, server, [server](QAbstractSocket::SocketError) {
        SingleShot(kAcceptRetryMs, server, [server] { server->resumeAccepting(); });
    });
    QObject::connect(searchSocket_, &QUdpSocket::readyRead, &context_, [this] { AnswerSearches(); });
    sessionName_ = session::WireName(name);
    maxPlayers_ = maxPlayers;
    hostKey_ = key;
    playerId_ = session::kHostPlayerId;
    self_ = {playerId_, session::WireName(shortName), session::WireName(longName)};
    return true;
}

quint16 TcpSession::TcpPort() const { return server_ ? server_->serverPort() : 0; }
quint16 TcpSession::SearchPort() const { return searchSocket_ ? searchSocket_->localPort() : 0; }

bool TcpSession::HasRoom() const { return peer_ == nullptr; }

std::size_t TcpSession::PendingConnections() const { return incoming_.size() - (peer_ != nullptr ? 1 : 0); }

std::size_t TcpSession::PendingConnectionsFrom(const QHostAddress& address) const
{
    return static_cast<std::size_t>(std::count_if(incoming_.begin(), incoming_.end(), [&](const std::unique_ptr<Incoming>& in) {
        return in.get() != peer_ && in->address.isEqual(address, QHostAddress::TolerantConversion);
    }));
}

bool TcpSession::MakeRoomFor(const QHostAddress& from)
{
    const bool addressFull = PendingConnectionsFrom(from) >= limits_.pendingPerAddress;
    if (!addressFull && PendingConnections() < limits_.pendingConnections) return true;
    // The list is in the order the connections came, so the first found is the oldest.
    Incoming* out = nullptr;
    for (const std::unique_ptr<Incoming>& in : incoming_) {
        if (in.get() == peer_ || (addressFull && !in->address.isEqual(from, QHostAddress::TolerantConversion)))
            continue;
        if (out == nullptr || (out->connection.Greeted() && !in->connection.Greeted())) out = in.get();
    }
    if (out == nullptr) return false;
    // A computer whose join is pushed out hears that the session has no room for it now.
    Write(out->socket, session::RefuseFrame(session::RefuseReason::SessionFull));
    DropIncoming(out, false);
    return true;
}

void TcpSession::AcceptConnections()
{
    while (server_ && server_->hasPendingConnections()) {
        QTcpSocket* socket = server_->nextPendingConnection();
        const QHostAddress from = socket->peerAddress();
        if (!MakeRoomFor(from)) {
            // Limits that hold no connection at all: refused before it may send anything.
            Write(socket, session::RefuseFrame(session::RefuseReason::SessionFull));
            LetGo(socket, &context_, true);
            continue;
        }
        socket->setReadBufferSize(limits_.readBufferBytes);
        // The game's messages are small and each is waited for: sent at once, not held back to
        // be gathered with the next.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        auto in = std::make_unique<Incoming>(
            Incoming{socket, from, session::HostConnection(*hostKey_, self_, [this] { return HasRoom(); })});
        Incoming* raw = in.get();
        incoming_.push_back(std::move(in));
        QObject::connect(socket, &QTcpSocket::readyRead, &context_, [this, raw] { ReadIncoming(raw); });
        QObject::connect(socket, &QTcpSocket::disconnected, &context_, [this, raw] { DropIncoming(raw, true); });
        SingleShot(limits_.handshakeMs, socket, [this, raw, socket] { HandshakeTimedOut(raw, socket); });
        if (socket->bytesAvailable() > 0) ReadIncoming(raw);
    }
}

void TcpSession::HandshakeTimedOut(Incoming* in, const QTcpSocket* socket)
{
    // The connection may have gone, and another taken its place, since the time was set.
    const bool held = std::any_of(incoming_.begin(), incoming_.end(), [&](const std::unique_ptr<Incoming>& p) {
        return p.get() == in && p->socket == socket;
    });
    if (held && in != peer_) DropIncoming(in, false);
}

bool TcpSession::Deliver(const std::vector<PeerDelivery>& messages)
{
    for (const PeerDelivery& m : messages)
        if (!inbox_.Arrive(m)) return false;
    return true;
}

void TcpSession::ReadIncoming(Incoming* in)
{
    const session::ConnectionStep step = in->connection.Feed(ReadAll(in->socket));
    Write(in->socket, step.reply);
    if (step.joined && HasRoom()) {
        peer_ = in;
        inbox_.Arrive({0, kPlayerJoinedNotice, {}, {}});
        SendPlayerList();
    }
    // Only the joined peer's messages reach the game; the handshake already holds back those of
    // a connection that has not proven the password.
    if (in == peer_ && !Deliver(step.messages)) {
        // More than the game may be made to hold: the peer is dropped as a lost connection.
        peer_ = nullptr;
        inbox_.DropPeer();
        LetGo(in->socket, &context_, false);
        std::erase_if(incoming_, [in](const std::unique_ptr<Incoming>& p) { return p.get() == in; });
        return;
    }
    if (step.close) DropIncoming(in, !step.left);
}

void TcpSession::DropIncoming(Incoming* in, bool lost, bool flush)
{
    if (in == peer_) {
        peer_ = nullptr;
        inbox_.PeerLeft(lost);
    }
    LetGo(in->socket, &context_, flush);
    std::erase_if(incoming_, [in](const std::unique_ptr<Incoming>& p) { return p.get() == in; });
}

void TcpSession::SendPlayerList()
{
    if (peer_ != nullptr) Write(peer_->socket, session::HostConnection::PlayerListFrame(Players()));
}

void TcpSession::WriteToPeer(QTcpSocket* socket, const std::string& frame)
{
    Write(socket, frame);
    if (socket->bytesToWrite() > limits_.unsentBytes) DropJoinedPeer();
}

// The joined peer goes as a cut connection goes: what it sent and the game has not taken goes
// with it (PeerInbox::PeerLeft), the game is told that the connection was lost, and what waited
// to go out to it is thrown away.
void TcpSession::DropJoinedPeer()
{
    if (server_ != nullptr && peer_ != nullptr) {
        DropIncoming(peer_, true, false);
    } else if (host_ != nullptr) {
        HostLost();
    }
}

void TcpSession::AnswerSearches()
{
    while (searchSocket_ && searchSocket_->hasPendingDatagrams()) {
        if (searchSocket_->pendingDatagramSize() > kLargestDatagram) {
            searchSocket_->receiveDatagram(0);
            continue;
        }
        const QNetworkDatagram query = searchSocket_->receiveDatagram(kLargestDatagram);
        const QByteArray data = query.data();
        if (!session::IsSearchQuery(std::string_view(data.constData(), static_cast<std::size_t>(data.size()))))
            continue;
        session::SessionAnswer answer;
        answer.name = sessionName_;
        answer.flags = HasRoom() ? 0 : session::kNewPlayersDisabled;
        answer.players = peer_ ? 2 : 1;
        answer.maxPlayers = maxPlayers_;
        answer.tcpPort = TcpPort();
        const std::string bytes = session::EncodeSessionAnswer(answer);
        searchSocket_->writeDatagram(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                     query.senderAddress(), static_cast<quint16>(query.senderPort()));
    }
}

// --- Joining computer ---

bool TcpSession::Search(const QString& address)
{
    QHostAddress target = ports_.broadcastAddress;
    if (!address.trimmed().isEmpty() && !target.setAddress(address.trimmed())) return false;
    if (querySocket_ == nullptr) {
        querySocket_ = new QUdpSocket(&context_);
        if (!querySocket_->bind(QHostAddress::AnyIPv4, 0)) return false;
        QObject::connect(querySocket_, &QUdpSocket::readyRead, &context_, [this] { ReadAnswers(); });
    }
    const std::string query = session::SearchQuery();
    return querySocket_->writeDatagram(QByteArray(query.data(), static_cast<qsizetype>(query.size())), target,
                                       ports_.searchPort) >= 0;
}

void TcpSession::ReadAnswers()
{
    while (querySocket_ && querySocket_->hasPendingDatagrams()) {
        if (querySocket_->pendingDatagramSize() > kLargestDatagram) {
            querySocket_->receiveDatagram(0);
            continue;
        }
        const QNetworkDatagram datagram = querySocket_->receiveDatagram(kLargestDatagram);
        const QByteArray data = datagram.data();
        const std::optional<session::SessionAnswer> answer =
            session::ParseSessionAnswer(std::string_view(data.constData(), static_cast<std::size_t>(data.size())));
        if (!answer) continue;
        FoundSession found{datagram.senderAddress(), *answer};
        auto same = std::find_if(found_.begin(), found_.end(), [&](const FoundSession& f) {
            return f.address.isEqual(found.address, QHostAddress::TolerantConversion) &&
                   f.answer.tcpPort == found.answer.tcpPort;
        });
        if (same != found_.end()) *same = found;
        else found_.push_back(found);
    }
}

void TcpSession::Join(const FoundSession& found, const session::SessionKey& key, const std::string& shortName,
                      const std::string& longName)
{
    if (host_ != nullptr) LetGo(host_, &context_, false);
    self_ = {0, session::WireName(shortName), session::WireName(longName)};
    client_ = std::make_unique<session::ClientConnection>(key, self_);
    state_ = JoinState::Connecting;
    refusedFor_ = session::RefuseReason::None;
    host_ = new QTcpSocket(&context_);
    host_->setReadBufferSize(limits_.readBufferBytes);
    QTcpSocket* socket = host_;
    QObject::connect(socket, &QTcpSocket::connected, &context_, [this, socket] {
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        Write(socket, client_->Hello());
    });
    QObject::connect(socket, &QTcpSocket::readyRead, &context_, [this] { ReadFromHost(); });
    QObject::connect(socket, &QTcpSocket::disconnected, &context_, [this] { HostLost(); });
    QObject::connect(socket, &QTcpSocket::errorOccurred, &context_, [this](QAbstractSocket::SocketError) {
        if (state_ == JoinState::Connecting) HostLost();
    });
    SingleShot(kJoinAnswerMs, socket, [this, socket] {
        if (socket == host_ && state_ == JoinState::Connecting) HostLost();
    });
    socket->connectToHost(found.address, found.answer.tcpPort);
}

void TcpSession::ReadFromHost()
{
    if (host_ == nullptr || !client_) return;
    const session::ConnectionStep step = client_->Feed(ReadAll(host_));
    Write(host_, step.reply);
    if (step.joined) {
        state_ = JoinState::Joined;
        playerId_ = session::kJoinedPlayerId;
        self_.id = playerId_;
        inbox_.Arrive({0, kPlayerJoinedNotice, {}, {}});
    }
    if (!Deliver(step.messages)) {
        // More than the game may be made to hold: the host is dropped as a lost connection.
        LetGo(host_, &context_, false);
        host_ = nullptr;
        inbox_.DropPeer();
        state_ = JoinState::Idle;
        playerId_ = 0;
        return;
    }
    if (step.refused != session::RefuseReason::None) {
        state_ = JoinState::Refused;
        refusedFor_ = step.refused;
    }
    if (!step.close) return;
    const bool wasJoined = state_ == JoinState::Joined;
    LetGo(host_, &context_, true);
    host_ = nullptr;
    if (wasJoined) {
        inbox_.PeerLeft(!step.left);
        state_ = JoinState::Idle;
        playerId_ = 0;
    } else if (state_ != JoinState::Refused) {
        state_ = JoinState::Failed;
    }
}

void TcpSession::HostLost()
{
    if (host_ == nullptr) return;
    const bool wasJoined = state_ == JoinState::Joined;
    LetGo(host_, &context_, false);
    host_ = nullptr;
    if (wasJoined) {
        inbox_.PeerLeft(true);
        state_ = JoinState::Idle;
        playerId_ = 0;
    } else if (state_ == JoinState::Connecting) {
        state_ = JoinState::Failed;
    }
}

// --- Both ---

std::vector<session::SessionPlayer> TcpSession::Players() const
{
    if (server_ != nullptr) {
        std::vector<session::SessionPlayer> players{self_};
        if (peer_ != nullptr) players.push_back(peer_->connection.Peer());
        return players;
    }
    if (state_ == JoinState::Joined && client_) return client_->Players();
    return {};
}

std::vector<std::string> TcpSession::PlayerNames() const
{
    std::vector<std::string> names;
    for (const session::SessionPlayer& p : Players()) names.push_back(p.shortName);
    return names;
}

void TcpSession::Send(int kind, const std::string& text)
{
    if (!IsPeerMessageKind(kind) || text.size() > session::kMaxFrameBody) return;
    const std::string frame = session::EncodeFrame(static_cast<uint32_t>(kind), text);
    if (server_ != nullptr && peer_ != nullptr) WriteToPeer(peer_->socket, frame);
    else if (host_ != nullptr && state_ == JoinState::Joined) WriteToPeer(host_, frame);
}

void TcpSession::Leave()
{
    const std::string leave = session::EncodeFrame(session::FrameKind::Leave, {});
    // The connections are taken out first and their signals cut, so that a socket that notices
    // its end while the leave is written cannot reach back into this list.
    std::vector<std::unique_ptr<Incoming>> connections = std::move(incoming_);
    incoming_.clear();
    Incoming* peer = peer_;
    peer_ = nullptr;
    for (const std::unique_ptr<Incoming>& in : connections) {
        QObject::disconnect(in->socket, nullptr, &context_, nullptr);
        if (in.get() == peer) {
            Write(in->socket, leave);
            in->socket->waitForBytesWritten(kLeaveFlushMs);
        }
        LetGo(in->socket, &context_, in.get() == peer);
    }
    if (server_ != nullptr) {
        server_->close();
        server_->deleteLater();
        server_ = nullptr;
    }
    if (searchSocket_ != nullptr) {
        searchSocket_->close();
        searchSocket_->deleteLater();
        searchSocket_ = nullptr;
    }
    if (QTcpSocket* host = std::exchange(host_, nullptr)) {
        QObject::disconnect(host, nullptr, &context_, nullptr);
        if (state_ == JoinState::Joined) {
            Write(host, leave);
            host->waitForBytesWritten(kLeaveFlushMs);
        }
        LetGo(host, &context_, true);
    }
    client_.reset();
    hostKey_.reset();
    // What the old session delivered and the game has not taken belongs to no game any more.
    inbox_ = PeerInbox{limits_.inbox};
    state_ = JoinState::Idle;
    playerId_ = 0;
}

}  // namespace kav::ui
