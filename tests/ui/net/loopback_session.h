// The session ports of the tests: the host listens on 127.0.0.1 on a port the system picks, and
// a search broadcasts to 127.255.255.255 only, never beyond this machine. The tests wait for
// what arrives over it on the events it brings, and count what a game sends.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "ports/services/network_service.h"
#include "rules/protocol/message_codec.h"
#include "ui/net/tcp_session.h"

namespace kav::testing {

// `searchPort` is the host's search port (0 for the host itself: the system picks one).
inline ui::SessionPorts LoopbackPorts(quint16 searchPort = 0)
{
    ui::SessionPorts ports;
    ports.tcpPort = 0;
    ports.searchPort = searchPort;
    ports.listenAddress = QHostAddress::LocalHost;
    ports.broadcastAddress = QHostAddress(QStringLiteral("127.255.255.255"));
    return ports;
}

// Runs the event loop until `done`, sleeping only while no event comes, so that what a socket
// brings is looked at as soon as it arrives (QTest::qWaitFor pauses between its looks). False
// when `ms` pass first.
inline bool UntilEvents(const std::function<bool()>& done, int ms = 3000)
{
    const QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QTimer wake;  // ends the sleep at the deadline
        wake.setSingleShot(true);
        wake.start(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 1)));
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// A game's side of the session, counting what it sends: the game's messages, and everything.
class CountingNetwork : public NetworkService {
public:
    explicit CountingNetwork(ui::TcpSession& session) : session_(session) {}
    void Send(int kind, const std::string& text) override
    {
        if (kind == kLiveMessage || kind == kRecordedMessage) ++sent;
        ++sentOfAnyKind;
        session_.Send(kind, text);
    }
    std::optional<PeerDelivery> Receive() override { return session_.Receive(); }
    std::vector<std::string> PlayerNames() const override { return session_.PlayerNames(); }
    void Leave() override { session_.Leave(); }
    int sent = 0;
    int sentOfAnyKind = 0;

private:
    ui::TcpSession& session_;
};

}  // namespace kav::testing
