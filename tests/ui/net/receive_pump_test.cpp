// The receive pump of a network game, on the real event loop: two games in one process over the
// in-memory session.
#include "ui/net/receive_pump.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QEventLoop>
#include <QTimer>

#include "rules/protocol/message_codec.h"
#include "rules/protocol/send.h"
#include "tests/rules/net/network_pair_fixture.h"
#include "ui/dialogs/modal_windows.h"

namespace kav::testing {
namespace {

TEST(ReceivePump, TakesMessagesInOrderAndNoneUnderAModalWindow)
{
    InMemoryNetworkPair pair;
    PeerComputer host("host", GameTypeCode::NetworkHost, pair.host);
    PeerComputer client("client", GameTypeCode::NetworkClient, pair.client);
    ui::ReceivePump pump(*client.g);

    Send_Net_Message(*host.g, kLiveMessage, "230\xA6 1\xA6");
    long long beforeTheBox = -1, underTheBox = -2;
    // The client's player opens a modal box from a handler of his window; the host's second
    // message arrives while it is open.
    QTimer::singleShot(0, [&] {
        QDialog box;
        beforeTheBox = client.g->TranscriptCount;
        QTimer::singleShot(50, &box, [&] {
            underTheBox = client.g->TranscriptCount;
            box.accept();
        });
        Send_Net_Message(*host.g, kLiveMessage, "230\xA6 2\xA6");
        ui::ShowModal(*client.g, box);
        Send_Net_Message(*host.g, kRecordedMessage, "230\xA6 3\xA6");
    });
    // The program's own event loop runs until all three were carried out, or ten seconds at most.
    QEventLoop loop;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (client.g->TranscriptCount >= 3) loop.quit();
    });
    watch.start(5);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();

    EXPECT_EQ(underTheBox, beforeTheBox) << "nothing is taken while the box is open";
    EXPECT_EQ(client.Transcript(), (std::vector<std::string>{"230\xA6 1\xA6", "230\xA6 2\xA6", "230\xA6 3\xA6"}));
}

}  // namespace
}  // namespace kav::testing
