// The session ports of the tests: the host listens on 127.0.0.1 on a port the system picks, and
// a search broadcasts to 127.255.255.255 only, never beyond this machine.
#pragma once

#include <QHostAddress>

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

}  // namespace kav::testing
