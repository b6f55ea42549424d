// Taking messages off the network: in order, one at a time, never inside another handler.
#include "rules/protocol/receive.h"

#include "rules/protocol/message_codec.h"
#include "rules/protocol/wait.h"
#include "tests/rules/night/night_fixture.h"

namespace kav::testing {
namespace {

class Receiving : public NightFixture {
protected:
    void Arrive(int kind, const std::string& text, int32_t sender = 2)
    {
        fakes.network.incoming.push_back({sender, kind, "Host", text});
    }
    // Takes messages until none is taken: none waits, or the player is busy.
    void ReceiveAll()
    {
        while (Receive_Net_Message(*g)) {
        }
    }
};

TEST_F(Receiving, AClientCarriesOutAndRecordsLiveMessagesInOrderAlsoAFailedOne)
{
    g->GameType = GameTypeCode::NetworkClient;
    Arrive(kLiveMessage, "0\xA6 5\xA6");
    Arrive(kRecordedMessage, "1\xA6" "1E999\xA6");  // refused by the parse, recorded all the same
    Arrive(kStatusLineMessage, "hello");
    Arrive(4, "231\xA6");                        // not one of the game's kinds
    Arrive(kLiveMessage, "", 0);                 // a player left the session
    Arrive(kRecordedMessage, "231\xA6");
    ReceiveAll();
    EXPECT_EQ(Transcript(), (std::vector<std::string>{"0\xA6 5\xA6", "1\xA6" "1E999\xA6", "231\xA6"}));
    EXPECT_EQ(g->peerStatusLines,
              (std::vector<std::string>{"0\xA6 5\xA6", "1\xA6" "1E999\xA6", "Host>hello", "231\xA6"}));
}

TEST_F(Receiving, AHostRecordsNoneOfWhatItReceives)
{
    g->GameType = GameTypeCode::NetworkHost;
    Arrive(kRecordedMessage, "231\xA6");
    ReceiveAll();
    EXPECT_EQ(g->TranscriptCount, 0);
    EXPECT_EQ(g->peerStatusLines.size(), 1u);
}

TEST_F(Receiving, AMessageThatArrivesInsideAHandlerIsCarriedOutOnlyAfterItEnds)
{
    g->GameType = GameTypeCode::NetworkClient;
    // A command that shows a modal question; the loop keeps receiving while it is open.
    RunGatedHandler(*g, GatedHandler::Command, 1, [&] {
        Arrive(kLiveMessage, "231\xA6");
        Arrive(kLiveMessage, "230\xA6 1\xA6");
        ReceiveAll();
        EXPECT_EQ(g->TranscriptCount, 0) << "nothing is applied while the question is open";
        EXPECT_EQ(fakes.network.incoming.size(), 2u) << "and nothing is taken off the network";
    });
    ReceiveAll();
    EXPECT_EQ(Transcript(), (std::vector<std::string>{"231\xA6", "230\xA6 1\xA6"}));
}

TEST_F(Receiving, TheStatusListIsClearedOnceItHoldsMoreThanAHundredLines)
{
    g->GameType = GameTypeCode::NetworkHost;
    for (int i = 0; i < 250; ++i) {
        Arrive(kStatusLineMessage, std::to_string(i));
        Receive_Net_Message(*g);
        ASSERT_LE(g->peerStatusLines.size(), kStatusListLimit + 1);
    }
    EXPECT_EQ(g->peerStatusLines.front(), "Host>202");
}

}  // namespace
}  // namespace kav::testing
