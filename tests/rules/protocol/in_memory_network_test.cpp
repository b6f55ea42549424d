// Two games talking over the in-memory session: what arrives, in which order, and when it is
// carried out on the receiving computer.
#include "rules/protocol/in_memory_network.h"

#include "ports/controls/answer_box.h"
#include "rules/protocol/message_codec.h"
#include "rules/protocol/send.h"
#include "rules/protocol/wait.h"
#include "tests/rules/net/network_pair_fixture.h"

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

// The quit notice opens the box on the client, and the host goes on sending while the player
// leaves it open. Nothing is taken meanwhile, yet the client never holds more than its limits:
// the message that would pass one drops the host, whose messages go with it. The host's player
// gets the box of a lost connection once he is free; the client's player, told already that the
// host has quit, is not told again.
TEST_F(OverThePair, APeerThatPassesTheQueuesLimitsWhileTheQuitBoxIsOpenIsDroppedAsALostConnection)
{
    const InboxLimits limits;
    struct Flood {
        const char* what;
        std::string text;
        std::size_t fits;  // the messages that fit before the limit
    };
    const std::size_t bigText = 64 * 1024;
    const Flood floods[] = {
        {"many short messages", "229\xA6", limits.messages},
        {"long messages", std::string(bigText, 'x'), limits.bytes / (bigText + std::string("Host").size())},
    };
    for (const Flood& flood : floods) {
        SCOPED_TRACE(flood.what);
        InMemoryNetwork::Connect(pair.host, pair.client);
        host.ReceiveAll();
        client.ReceiveAll();
        host.g->InSession = client.g->InSession = true;
        client.fakes.dialogs.answerBoxes.clear();
        host.fakes.dialogs.answerBoxes.clear();
        ResizeTurnTranscript(*client.g, 0);

        bool dropped = false;
        std::size_t sent = 0;
        client.fakes.dialogs.onCall = [&](const std::string& call) {
            if (call.rfind("ShowAnswer", 0) != 0 || sent > 0) return;
            while (!dropped) {
                HostSends(kLiveMessage, flood.text);
                ++sent;
                dropped = pair.host.PlayerNames().empty();
                if (sent % 1000 == 0) {
                    EXPECT_EQ(client.ReceiveAll(), 0) << "nothing is taken while the box is open";
                }
                ASSERT_LE(sent, flood.fits + 1);
            }
        };
        HostSends(kLiveMessage, "500\xA6");
        EXPECT_EQ(client.ReceiveAll(), 2) << "the quit notice, then the lost connection after the box";
        client.fakes.dialogs.onCall = nullptr;

        EXPECT_EQ(sent, flood.fits + 1) << "dropped by the first message past the limit";
        EXPECT_EQ(client.Transcript(), std::vector<std::string>{"500\xA6"}) << "nothing of the flood is carried out";
        ASSERT_EQ(client.fakes.dialogs.answerBoxes.size(), 1u);
        EXPECT_EQ(client.fakes.dialogs.answerBoxes[0].text, "The host has quit the game!");
        EXPECT_TRUE(pair.client.Inbox().Empty());
        EXPECT_EQ(host.ReceiveAll(), 1);
        ASSERT_EQ(host.fakes.dialogs.answerBoxes.size(), 1u);
        EXPECT_EQ(host.fakes.dialogs.answerBoxes[0].text, "The other player has quit the game!");
        HostSends(kLiveMessage, "229\xA6");
        EXPECT_EQ(client.ReceiveAll(), 0) << "nothing travels after the drop";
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

// A peer that sent a backlog and left: none of it was taken yet. Nothing of it is carried out but
// its first quit, which says what its leaving means; a peer that sent a flood of messages and
// left kept the host busy long after, and the next peer's messages waited behind them.
TEST_F(OverThePair, WhatAPlayerWhoLeftSentAndWasNotTakenGoesWithHimSaveHisQuit)
{
    host.g->InSession = true;
    const std::string chat = "6\xA6" "1\xA6" "0\xA6" "0\xA6" "0\xA6" "0\xA6" "0\xA6" "0\xA6" "0\xA6" "0\xA6" "0\xA6" "0\xA6" "0\xA6";
    for (int i = 0; i < 100; ++i) Send_Net_Message(*client.g, kLiveMessage, chat + "Old line\xA6" "Player\xA6");
    Send_Net_Message(*client.g, kLiveMessage, NetMessage(MessageCode::PlayerQuit).Finish());
    Send_Net_Message(*client.g, kLiveMessage, NetMessage(MessageCode::PlayerQuit).Finish());
    Send_Net_Message(*client.g, kLiveMessage, chat + "Old line\xA6" "Player\xA6");
    pair.client.Leave();
    EXPECT_EQ(host.ReceiveAll(), 2) << "the quit, and the notice that the player left";
    ASSERT_EQ(host.fakes.dialogs.answerBoxes.size(), 1u);
    EXPECT_EQ(host.fakes.dialogs.answerBoxes[0].text, "The other player has quit the game!");
    EXPECT_EQ(host.g->ChatHistory[1].InUse, 0);

    InMemoryNetwork::Connect(pair.host, pair.client);
    Send_Net_Message(*client.g, kLiveMessage, chat + "New line\xA6" "Player\xA6");
    EXPECT_EQ(host.ReceiveAll(), 2) << "the notice that a player joined, and his line";
    EXPECT_EQ(host.g->ChatHistory[1].Text, "New line");
    EXPECT_EQ(host.g->ChatHistory[2].InUse, 0);
}

}  // namespace
}  // namespace kav::testing
