// Which computer sends a message to its peer and which keeps it in the recorded night.
#include "rules/protocol/send.h"

#include "rules/protocol/message_codec.h"

#include "tests/rules/night/night_fixture.h"

namespace kav::testing {
namespace {

class Sending : public NightFixture {};

// A message goes to the peer as it is built; the game keeps no copy of the last one sent.
TEST_F(Sending, ASentMessageLeavesNothingBehindInTheGame)
{
    g->GameType = GameTypeCode::NetworkHost;
    ResizeTurnTranscript(*g, 0);
    const GameState before = *g;
    SendToPeer(*g, kLiveMessage, Outgoing<MessageCode::BombBurst>().Target(7));
    EXPECT_EQ(fakes.network.Texts(), std::vector<std::string>{"242\xA6 7\xA6"});
    EXPECT_TRUE(SameState(*g, before));
}

TEST_F(Sending, SentAndRecordedByGameTypeKindAndReplay)
{
    struct Case {
        int16_t gameType;
        int kind;
        int16_t replayActive;
        bool sent, recorded;
    } cases[] = {
        {1, 6, 0, false, true},  {1, 5, 0, false, false}, {4, 6, 0, false, true},
        {4, 5, 0, false, false}, {2, 6, 0, true, true},   {2, 5, 0, true, false},
        {3, 6, 0, true, false},  {3, 5, 0, true, false},  {0, 6, 0, false, false},
        // Nothing is recorded while a recorded night is played back.
        {1, 6, -1, false, false}, {4, 6, -1, false, false}, {2, 6, -1, true, false},
        // Only the game's own kinds leave the computer.
        {2, 4, 0, false, false}, {3, 7, 0, false, false}, {2, 3, 0, true, false}, {3, 0, 0, false, false},
    };
    const std::string text = "242\xA6 310\xA6 215\xA6";
    for (const Case& c : cases) {
        fakes.network.sent.clear();
        ResizeTurnTranscript(*g, 0);
        g->GameType = c.gameType;
        g->ReplayActive = c.replayActive;
        Send_Net_Message(*g, c.kind, text);
        SCOPED_TRACE(::testing::Message() << "game type " << c.gameType << " kind " << c.kind << " replay "
                                          << c.replayActive);
        EXPECT_EQ(fakes.network.sent.size(), c.sent ? 1u : 0u);
        if (c.sent) {
            EXPECT_EQ(fakes.network.sent[0], (fakes::SentMessage{c.kind, text}));
        }
        EXPECT_EQ(g->TranscriptCount, c.recorded ? 1 : 0);
    }
}

TEST_F(Sending, TheTranscriptKeepsTheMessagesInOrderAfterWhatItHeld)
{
    ResizeTurnTranscript(*g, 2);
    g->TurnTranscript[1] = "5\xA6";
    g->TurnTranscript[2] = "220\xA6 40\xA6 2\xA6 3\xA6 2\xA6";
    Record_Message(*g, "231\xA6");
    Send_Net_Message(*g, 6, "230\xA6");
    EXPECT_EQ(g->TranscriptCount, 4);
    EXPECT_EQ(Transcript(), (std::vector<std::string>{"5\xA6", "220\xA6 40\xA6 2\xA6 3\xA6 2\xA6", "231\xA6",
                                                      "230\xA6"}));
}

}  // namespace
}  // namespace kav::testing
