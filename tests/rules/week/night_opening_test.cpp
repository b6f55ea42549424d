// The opening of a night: the order of its steps and messages, the war diary's header, and a
// failing step that does not stop it.
#include "rules/week/night_opening.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "ports/records/mission.h"
#include "ports/records/war_diary_file.h"
#include "tests/rules/night/pulse_fixture.h"

namespace kav::testing {
namespace {

using NightOpeningTest = PulseFixture;

std::string Sent(int kind, const std::string& text) { return "Send " + std::to_string(kind) + " \"" + text + "\""; }

TEST_F(NightOpeningTest, StepsRunInOrderOnTheHost)
{
    g->GameType = GameTypeCode::NetworkHost;
    g->PlanningHandover = 2;
    g->NightSeconds = 75;
    g->TurnTranscript.push_back("old");
    g->TranscriptCount = 1;
    ResizeMissionResults(*g, 2);
    AddRaid(31, 3, 40, 5);
    fakes.notifications.showOnWindows = false;
    fakes.notifications.ShareLog(&fakes.calls);
    int16_t phaseShown = 0;
    fakes.notifications.onCall = [&](const std::string& line) {
        if (line == "PhaseChanged") phaseShown = g->GamePhase;
    };

    OpenNight(*g);

    EXPECT_EQ(phaseShown, GamePhaseCode::PulseResolving);
    const std::vector<std::string> steps = {
        Sent(5, Net("0", "5")),
        Sent(5, Net("0", "10")),
        Sent(5, Net("0", "100")),
        Sent(6, Net("5")),
        "NightClockStarted",
        "PhaseChanged",
        "SetBufferVolume 25 -3000",
        "Play_SoundBuffer 25 restart loop",
        "ClockChanged yes",  // the clock at 1600, turned to night
        "PulseBegan",        // the first pulse begins
        Sent(5, Net("100", " 20")),
    };
    int last = -1;
    for (const std::string& step : steps) {
        const int at = fakes.calls.IndexOf(step);
        EXPECT_GT(at, last) << step;
        last = at;
    }
    EXPECT_EQ(g->PlanningHandover, 0);
    EXPECT_EQ(g->NightSeconds, 0);
    ASSERT_GE(g->TranscriptCount, 1);
    EXPECT_EQ(g->TurnTranscript[1], Net("5"));
    // The two results of before are gone; the raid's take-off at pulse 3 appended the first.
    ASSERT_EQ(g->MissionResultCount, 1);
    EXPECT_EQ(g->MissionResults[1].Mission, 31);
    EXPECT_EQ(g->Pulse, 3);

    const auto diary = DiaryLines();
    ASSERT_GE(diary.size(), 2u);
    EXPECT_EQ(diary[0], "************Operational Summary for  5 Oct************");
    EXPECT_EQ(diary[1], "");
}

// A single player with sound off: no session messages, the background loop set quiet but not
// started.
TEST_F(NightOpeningTest, SinglePlayerSendsNoSessionMessagesAndSoundOffStartsNoLoop)
{
    g->SoundOn = 0;
    OpenNight(*g);
    EXPECT_TRUE(fakes.network.sent.empty());
    EXPECT_TRUE(fakes.calls.Contains("SetBufferVolume 25 -3000"));
    EXPECT_FALSE(fakes.calls.Contains("Play_SoundBuffer 25 restart loop"));
}

// A war diary that cannot be created and a window that fails once: the night opens all the same.
TEST_F(NightOpeningTest, FailingStepsDoNotStopTheOpening)
{
    std::filesystem::create_directories(folder / "data" / "Radio.txt.part");
    bool failed = false;
    fakes.notifications.showOnWindows = false;
    fakes.notifications.onCall = [&](const std::string& line) {
        if (line == "PhaseChanged" && !failed) {
            failed = true;
            throw std::runtime_error("the window failed");
        }
    };
    AddRaid(31, 2, 40, 5);

    OpenNight(*g);

    EXPECT_TRUE(failed);
    EXPECT_FALSE(g->warDiary->IsOpen());
    EXPECT_EQ(g->TurnTranscript[1], Net("5"));
    EXPECT_TRUE(fakes.calls.Contains("Play_SoundBuffer 25 restart loop"));
    EXPECT_EQ(g->Pulse, 2);
    EXPECT_EQ(g->ClockText, "1620");
    EXPECT_EQ(g->Missions[31].Activity, 2);
}

}  // namespace
}  // namespace kav::testing
