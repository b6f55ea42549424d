// The game transfer over the in-memory session: the host sends its whole campaign line by line,
// the client stores it and loads the same campaign.
#include "rules/savegame/game_transfer.h"

#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/protocol/message_codec.h"
#include "rules/protocol/message_parse.h"
#include "rules/savegame/game_file.h"
#include "tests/rules/net/network_pair_fixture.h"
#include "tests/support/game_file_support.h"
#include "tests/support/sample_campaign.h"

namespace kav::testing {
namespace {

class GameTransfer : public NetworkPairFixture {
protected:
    // What the host put on the wire, in order.
    std::vector<std::string> Wire()
    {
        std::vector<std::string> texts;
        while (auto m = pair.client.Inbox().Take()) {
            EXPECT_EQ(m->kind, kLiveMessage);
            texts.push_back(m->text);
        }
        return texts;
    }

    // The host sends its campaign and then tells the client to load it, as the host window does.
    void SendCampaign(const std::string& name)
    {
        Send_Game_Data(*host.g, name);
        SendToPeer(*host.g, kLiveMessage, NetMessage(MessageCode::LoadReceivedFile).Number(int16_t{1}));
    }

    // The client's receive loop runs every message, and records it after it ran: the load
    // itself ends up as the last line of the loaded campaign's transcript.
    void ClientReceivesAndLoads()
    {
        client.ReceiveAll();
        const int32_t loaded = host.g->TranscriptCount;
        ASSERT_EQ(client.g->TranscriptCount, loaded + 1);
        EXPECT_EQ(client.g->TurnTranscript[loaded + 1], "4\xA6 1\xA6");
        ResizeTurnTranscript(*client.g, loaded);
    }

    void ExpectClientHasHostsCampaign()
    {
        ExpectSameSavedCampaign(*host.g, *client.g);
        EXPECT_EQ(CampaignToGameFile(*client.g), CampaignToGameFile(*host.g)) << "the files of a save are the same";
    }
};

// A FileLine whose line starts at field 18: the code and seventeen zero fields before it.
bool IsLongForm(const std::string& text)
{
    std::string prefix = "2\xA6";
    for (int field = 1; field <= 17; ++field) prefix += "0\xA6";
    return text.rfind(prefix, 0) == 0;
}

TEST_F(GameTransfer, ACampaignTravelsWholeAndLoadsTheSameOnTheClient)
{
    sample::FillCampaign(*host.g, 12, 3, 5);
    host.g->BritishPassword = "k#7";  // no separator: the only long lines are the transcript's
    Send_Game_Data(*host.g, "  Week 12.btl ");
    const std::vector<std::string> wire = Wire();
    ASSERT_EQ(wire.size(), 404u);
    EXPECT_EQ(wire.front(), "1\xA6" "0\xA6" "0\xA6" "0\xA6" "0\xA6" "0\xA6" "0\xA6" "0\xA6" "0\xA6" "0\xA6" "0\xA6"
                            "0\xA6" "0\xA6" "Week 12.btl\xA6");
    EXPECT_EQ(wire.back(), "3\xA6");
    // FileBegin, sections 1 to 3, 200 units, 100 targets, 45 missions, 44 weeks, 3 results.
    const std::size_t firstTranscriptLine = 1 + 3 + 200 + 100 + 45 + 44 + 3;
    for (std::size_t i = 1; i + 1 < wire.size(); ++i) {
        ASSERT_EQ(wire[i].rfind("2\xA6", 0), 0u) << i;
        const bool transcript = i >= firstTranscriptLine && i < firstTranscriptLine + 5;
        EXPECT_EQ(IsLongForm(wire[i]), transcript) << i << ": " << wire[i];
    }

    // The same again through both receive loops, answered and loaded.
    SendCampaign("Week 12.btl");
    ClientReceivesAndLoads();
    ASSERT_EQ(host.ReceiveAll(), 1);
    EXPECT_EQ(host.g->peerStatusLines.back(), "0\xA6" "14\xA6") << "GameDataReceived";
    const std::string received = ReadFile((client.SavedGames() / "Week 12.btl").string());
    EXPECT_EQ(Lines(received).size(), 402u);
    EXPECT_EQ(client.g->MissionResultCount, 3);
    ExpectClientHasHostsCampaign();
}

TEST_F(GameTransfer, TheLinesHaveTheTransfersNumberFormsAndQuotedTexts)
{
    sample::FillCampaign(*host.g, 12, 1, 1);
    host.g->GermanResearchPoints = -2;
    host.g->BritishLossRate = 0.25f;
    Send_Game_Data(*host.g, "w.btl");
    const std::vector<std::string> wire = Wire();
    const auto line = [&](std::size_t n) { return ParseNetMessage(wire.at(n)).message->text; };
    // Section 2: a blank before every number of zero or more but the first; floats without a 0.
    EXPECT_NE(line(2).find(", 12480, 561, .25, 344,"), std::string::npos) << line(2);
    // Section 3: the negative value, and texts in quotes.
    EXPECT_NE(line(3).find(", 6,-2, 2300, 410"), std::string::npos) << line(3);
    // Section 4: numbers without blanks, names trimmed and quoted.
    const std::string texts = "\"II./NJG 1\",\"The 1th, with a long name\",";
    ASSERT_EQ(line(4).rfind(texts + "2,", 0), 0u) << line(4);
    EXPECT_EQ(line(4).find(' ', texts.size()), std::string::npos) << line(4);
}

TEST_F(GameTransfer, TextsWithCommasSeparatorsAndNegativeValuesSurvive)
{
    sample::FillCampaign(*host.g, 20, 2, 3);
    host.g->TurnTranscript[2] = "260\xA6" "0\xA6" "Morale rises, after a quiet week \xA6 at last\xA6";
    host.g->Units[7].Name = "7, Sqn";
    host.g->Units[7].Morale = -5;
    host.g->Targets[3].X = -12.5f;
    host.g->BritishPassword = "k#7, x\xA6q";  // a separator in a short line
    SendCampaign("odd.btl");
    ClientReceivesAndLoads();
    EXPECT_EQ(client.g->TurnTranscript[2], host.g->TurnTranscript[2]);
    EXPECT_EQ(client.g->Units[7].Name.Text(), host.g->Units[7].Name.Text()) << "padded to its width again";
    EXPECT_EQ(client.g->Units[7].Morale, -5);
    EXPECT_EQ(client.g->BritishPassword, host.g->BritishPassword);
    ExpectClientHasHostsCampaign();
}

TEST_F(GameTransfer, ATranscriptPastSixteenBitsIsSentWhole)
{
    sample::FillCampaign(*host.g, 30, 0, 40000);
    Send_Game_Data(*host.g, "long.btl");
    EXPECT_EQ(pair.client.Inbox().Size(), 1u + 394u + 40000u + 1u);
    SendToPeer(*host.g, kLiveMessage, NetMessage(MessageCode::LoadReceivedFile).Number(int16_t{1}));
    ClientReceivesAndLoads();
    EXPECT_EQ(client.g->TurnTranscript[40000], host.g->TurnTranscript[40000]);
}

TEST_F(GameTransfer, OutsideANetworkGameNothingIsSent)
{
    for (int16_t type : {GameTypeCode::SinglePlayer, GameTypeCode::PlayByEmail}) {
        host.g->GameType = type;
        sample::FillCampaign(*host.g, 12, 3, 5);
        Send_Game_Data(*host.g, "solo.btl");
        EXPECT_TRUE(pair.client.Inbox().Empty());
        EXPECT_EQ(host.g->TranscriptCount, 5) << "the transfer's live lines are never recorded";
    }
}

}  // namespace
}  // namespace kav::testing
