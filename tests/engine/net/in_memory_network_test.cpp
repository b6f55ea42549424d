// Two games talking over the in-memory session: what arrives, in which order, and when it is
// carried out on the receiving computer.
#include "engine/net/in_memory_network.h"

#include "engine/dialogs/answer_box.h"
#include "engine/net/message_codec.h"
#include "engine/net/send.h"
#include "engine/night/wait.h"
#include "tests/engine/net/network_pair_fixture.h"

namespace kav::testing {
namespace {

class OverThePair : public NetworkPairFixture {
protected:
    void HostSends(int kind, const std::string& text) { Send_Net_Message(*host.g, kind, text); }
};

TEST_F(OverThePair, OnlyTheGamesKindsArriveInTheOrderSentAndTheClientRecordsTheLiveOnes)
{
    HostSends(kLiveMessage, "0\xA6 5\xA6");
    HostSends(4, "231\xA6");
    HostSends(kRecordedMessage, "231\xA6");
    HostSends(7, "230\xA6 2\xA6");
    HostSends(kStatusLineMessage, "ready");
    HostSends(kRecordedMessage, "230\xA6 1\xA6");
    EXPECT_EQ(client.ReceiveAll(), 4);
    EXPECT_EQ(client.Transcript(), (std::vector<std::string>{"0\xA6 5\xA6", "231\xA6", "230\xA6 1\xA6"}));
    EXPECT_EQ(client.g->peerStatusLines,
              (std::vector<std::string>{"0\xA6 5\xA6", "231\xA6", "Host>ready", "230\xA6 1\xA6"}));
    // The host keeps the record of the kind-6 messages it sent.
    EXPECT_EQ(host.Transcript(), (std::vector<std::string>{"231\xA6", "230\xA6 1\xA6"}));

    // And the other way: the client's messages reach the host under the client's name.
    Send_Net_Message(*client.g, kStatusLineMessage, "hello");
    EXPECT_EQ(host.ReceiveAll(), 1);
    EXPECT_EQ(host.g->peerStatusLines, (std::vector<std::string>{"Player>hello"}));
    EXPECT_EQ(client.Transcript().size(), 3u) << "a client records nothing it sends";
}

// The client's player is busy when the host's messages come: a question opened by a command, a
// wait of the night, a modal window opened outside any handler. Each message is carried out once
// the business ends, and always in the order it arrived.
TEST_F(OverThePair, AMessageThatArrivesWhileTheReceiverIsBusyWaitsForItAndKeepsItsOrder)
{
    struct Busy {
        const char* what;
        std::function<void(PeerComputer&, const std::function<void()>&)> during;
    };
    const Busy cases[] = {
        {"a question of a command",
         [](PeerComputer& c, const std::function<void()>& receive) {
             c.fakes.dialogs.onCall = [&receive](const std::string& call) {
                 if (call.rfind("ShowAnswer", 0) == 0) receive();
             };
             RunGatedHandler(*c.g, GatedHandler::Command, 13,
                             [&c] { ShowAnswerBox(*c.g, "Quit", "Quit This Game?", "Yes/No"); });
         }},
        {"a wait outside any handler",
         [](PeerComputer& c, const std::function<void()>& receive) {
             c.fakes.platform.onCall = [&receive](const std::string& call) {
                 if (call.rfind("Wait_Ms", 0) == 0) receive();
             };
             Wait_Ms(*c.g, 500);
         }},
        {"a modal window",
         [](PeerComputer& c, const std::function<void()>& receive) {
             ModalWindowOpened(*c.g);
             receive();
             ModalWindowClosed(*c.g);
         }},
    };
    for (const Busy& busy : cases) {
        SCOPED_TRACE(busy.what);
        ResizeTurnTranscript(*client.g, 0);
        busy.during(client, [this] {
            HostSends(kLiveMessage, "230\xA6 1\xA6");
            HostSends(kLiveMessage, "230\xA6 2\xA6");
            client.ReceiveAll();
            EXPECT_EQ(client.g->TranscriptCount, 0) << "nothing is carried out while the player is busy";
        });
        HostSends(kLiveMessage, "230\xA6 3\xA6");
        client.ReceiveAll();
        EXPECT_EQ(client.Transcript(),
                  (std::vector<std::string>{"230\xA6 1\xA6", "230\xA6 2\xA6", "230\xA6 3\xA6"}));
        client.fakes.dialogs.onCall = nullptr;
        client.fakes.platform.onCall = nullptr;
    }
}

TEST_F(OverThePair, TheStatusListNeverHoldsMoreThanAHundredAndOneLines)
{
    for (int i = 0; i < 250; ++i) {
        HostSends(i % 2 == 0 ? kStatusLineMessage : kLiveMessage, "231\xA6");
        client.ReceiveAll();
        ASSERT_LE(client.g->peerStatusLines.size(), kStatusListLimit + 1);
    }
}

TEST_F(OverThePair, AfterAPlayerLeavesNothingTravelsAndTheOtherIsTold)
{
    pair.client.Leave();
    EXPECT_EQ(host.ReceiveAll(), 1) << "the session's notice that the player left";
    HostSends(kLiveMessage, "231\xA6");
    EXPECT_EQ(client.ReceiveAll(), 0);
    EXPECT_EQ(client.g->TranscriptCount, 0);
}

}  // namespace
}  // namespace kav::testing
