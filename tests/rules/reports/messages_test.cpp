// The night's message list and the war-diary lines: what the player sees, what the diary keeps
// and what the peer and the recorded night receive.
#include "rules/reports/messages.h"

#include "ports/numbers/numeric.h"
#include "tests/rules/night/night_fixture.h"

namespace kav::testing {
namespace {

// The rules tell the windows of each post; how the list shows the lines is the window's
// (tests/windows/display/calendar_panels_test.cpp).
class Messages : public NightFixture {
protected:
    Messages() { fakes.notifications.showOnWindows = false; }
    void Post(const std::string& text) { Post_Message(*g, text); }
    int PostsTold() const
    {
        int n = 0;
        for (const auto& call : fakes.notifications.calls.Entries()) n += call == "MessagePosted" ? 1 : 0;
        return n;
    }
};

TEST_F(Messages, APostIsStampedListedWrittenToTheDiaryAndRecorded)
{
    OpenDiary();
    g->ClockText = "2130";
    Post("  Raid A bombs Kassel ");

    EXPECT_EQ(g->LastMessageLine, 1);
    EXPECT_EQ(g->MessageLines[1], (MessageLine{1, "2130:    Raid A bombs Kassel "}));
    EXPECT_EQ(PostsTold(), 1);
    EXPECT_EQ(Transcript(), std::vector<std::string>{"250\xA6" "0\xA6  Raid A bombs Kassel \xA6"});
    EXPECT_TRUE(fakes.network.sent.empty()) << "no network in a single-player game";
    EXPECT_EQ(DiaryLines(), std::vector<std::string>{"  Raid A bombs Kassel "});
}

// What is posted goes to the list, the diary and the transcript; the game keeps no other copy.
TEST_F(Messages, APostLeavesNothingBehindInTheGameButItsLineAndItsRecord)
{
    g->ClockText = "2130";
    GameState before = *g;
    Post("Raid A bombs Kassel");
    EXPECT_EQ(g->MessageLines[1].Text, "2130:  Raid A bombs Kassel");
    before.MessageLines = g->MessageLines;
    before.LastMessageLine = g->LastMessageLine;
    before.TurnTranscript = g->TurnTranscript;
    before.TranscriptCount = g->TranscriptCount;
    EXPECT_TRUE(SameState(*g, before));
}

TEST_F(Messages, TheFiftiethMessageDropsTheFirstAndTheListKeepsFortyNine)
{
    g->ClockText = "1600";
    for (int i = 1; i <= 49; ++i) Post("message" + Str(i));
    EXPECT_EQ(g->LastMessageLine, 49);
    EXPECT_EQ(g->MessageLines[49].Text, "1600:  message 49");
    EXPECT_EQ(g->MessageLines[50].InUse, 0);
    EXPECT_EQ(PostsTold(), 49);

    bool movedUpWhenTold = false;
    fakes.notifications.onCall = [&](const std::string&) {
        movedUpWhenTold = g->MessageLines[50].InUse == 0 && g->MessageLines[49].Text == "1600:  message 50";
    };
    Post("message 50");
    fakes.notifications.onCall = nullptr;
    EXPECT_TRUE(movedUpWhenTold) << "the windows hear of the post once the list has moved up";
    EXPECT_EQ(g->LastMessageLine, 50);
    EXPECT_EQ(g->MessageLines[1].Text, "1600:  message 2");
    EXPECT_EQ(g->MessageLines[49].Text, "1600:  message 50");
    EXPECT_EQ(g->MessageLines[50], MessageLine{});
    EXPECT_EQ(PostsTold(), 50);

    Post("message 51");
    EXPECT_EQ(g->MessageLines[1].Text, "1600:  message 3");
    EXPECT_EQ(g->MessageLines[49].Text, "1600:  message 51");
    EXPECT_EQ(g->MessageLines[50], MessageLine{});
}

TEST_F(Messages, WhoPassesAPostOnToThePeer)
{
    struct Case {
        int16_t gameType;
        int16_t replayActive;
        std::vector<fakes::SentMessage> sent;
        int32_t recorded;
    };
    const std::string wire = "250\xA6" "0\xA6" "Flak over Essen\xA6";
    const Case cases[] = {
        {1, 0, {}, 1},             // single player: recorded only
        {4, 0, {}, 1},             // play by e-mail: recorded only
        {2, 0, {{6, wire}}, 1},    // host: sent and recorded
        {3, 0, {}, 0},             // client: the host told it already
        {6, 0, {}, 0},             // the setup's quit choice
        {2, -1, {}, 0},            // a replay carries its messages already
        {1, -1, {}, 0},
    };
    for (const Case& c : cases) {
        fakes.network.sent.clear();
        ResizeTurnTranscript(*g, 0);
        ClearMessageLines(*g);
        g->GameType = c.gameType;
        g->ReplayActive = c.replayActive;
        g->ClockText = "2200";
        Post("Flak over Essen");
        SCOPED_TRACE(::testing::Message() << "game type " << c.gameType << " replay " << c.replayActive);
        EXPECT_EQ(fakes.network.sent, c.sent);
        EXPECT_EQ(g->TranscriptCount, c.recorded);
        EXPECT_EQ(g->MessageLines[1].Text, "2200:  Flak over Essen") << "always shown";
    }
}

TEST_F(Messages, APostWaitsAtNormalAndAcceleratedSpeedOnly)
{
    struct Case {
        int16_t tickInterval;
        double waited;
    } cases[] = {{1000, 300}, {200, 300}, {2, 0}, {100, 0}, {0, 0}};
    for (const Case& c : cases) {
        g->TickInterval = c.tickInterval;
        const double before = fakes.platform.nowMs;
        Post("Tick");
        EXPECT_EQ(fakes.platform.nowMs - before, c.waited) << "interval " << c.tickInterval;
    }
}

TEST_F(Messages, APostWithTheDiaryClosedStillReachesTheList)
{
    // The weather report of the planning phase comes before the night opens the diary.
    g->ClockText = "1600";
    Post("Weather changes...");
    EXPECT_EQ(g->MessageLines[1].Text, "1600:  Weather changes...");
    EXPECT_FALSE(std::filesystem::exists(WarDiaryPath(*g)));
}

TEST_F(Messages, ADiaryLineGoesToTheDiaryAndThePeerButNotToTheList)
{
    OpenDiary();
    g->GameType = 3;  // a client sends its diary lines too
    War_Diary_Line(*g, "     Bf 110 of II./NJG 1 attacks Raid C");
    EXPECT_EQ(fakes.network.sent,
              (std::vector<fakes::SentMessage>{{6, "260\xA6" "0\xA6     Bf 110 of II./NJG 1 attacks Raid C\xA6"}}));
    EXPECT_EQ(g->LastMessageLine, 0);
    EXPECT_EQ(PostsTold(), 0);
    EXPECT_EQ(DiaryLines(), std::vector<std::string>{"     Bf 110 of II./NJG 1 attacks Raid C"});
}

TEST_F(Messages, ADiaryLineIsRecordedWhereTheNightIsKept)
{
    War_Diary_Line(*g, "Kassel: 12 acres destroyed");
    EXPECT_EQ(Transcript(), std::vector<std::string>{"260\xA6" "0\xA6Kassel: 12 acres destroyed\xA6"});
}

TEST_F(Messages, DuringAReplayADiaryLineDoesNothingAtAll)
{
    OpenDiary();
    g->GameType = 2;
    g->ReplayActive = -1;
    War_Diary_Line(*g, "a line of the recorded night");
    EXPECT_TRUE(fakes.network.sent.empty());
    EXPECT_EQ(g->TranscriptCount, 0);
    EXPECT_TRUE(DiaryLines().empty());
}

}  // namespace
}  // namespace kav::testing
