// The replay of a recorded night on the British e-mail player's computer, driven by a small
// dispatcher that carries out the night's clock and text messages through the real procedures,
// on a virtual clock, from the night's own start time; and the war diary rebuilt from a loaded
// game's record.
#include "rules/week/turn_replay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "ports/controls/frmKAV_controls.h"
#include "ports/controls/sounds.h"
#include "ports/numbers/fixed_text.h"
#include "ports/records/handler_gate.h"
#include "ports/records/war_diary_file.h"
#include "rules/campaign/calendar_weather.h"
#include "rules/night/clock.h"
#include "rules/protocol/message_parse.h"
#include "rules/protocol/send.h"
#include "rules/protocol/wait.h"
#include "rules/reports/messages.h"
#include "rules/reports/sounds_and_clips.h"
#include "rules/reports/war_diary.h"
#include "rules/week/game_tick.h"
#include "tests/rules/night/pulse_fixture.h"
#include "windows/main/command_bar.h"

namespace kav::testing {
namespace {

class TurnReplayTest : public PulseFixture {
protected:
    TurnReplayTest()
    {
        g->GameType = GameTypeCode::PlayByEmail;
        g->PlayerSide = SideCode::British;
        g->SoundOn = 0;
        g->VideosOn = 0;
        g->ClockHour = 16;
        g->ClockMinute = 0;
        WatchForNewTurn();
        // What the windows are told, not the controls.
        fakes.notifications.showOnWindows = false;
        fakes.notifications.onCall = [this](const std::string& line) {
            if (line == "PhaseChanged" && phaseShown == 0) phaseShown = g->GamePhase;
        };
    }

    void Record(const std::vector<std::string>& entries)
    {
        for (const std::string& e : entries) Record_Message(*g, e);
    }

    // The night's start, clock, sounds and texts as the replaying computer carries them out (the
    // night start only sets the phase and opens the diary). Code 100
    // (a phase change, never part of a recorded night) is accepted here, so a test can show that
    // the replay never hands it over; every other code is refused.
    std::string Dispatch(Game& game, const std::string& text)
    {
        applied.push_back({text, fakes.platform.nowMs, game.GamePhase, game.ReplayActive});
        const ParsedNetMessage m = *ParseNetMessage(text).message;
        switch (m.code) {
        case 5:
            game.GamePhase = GamePhaseCode::PulseResolving;
            game.warDiary->Open(WarDiaryPath(game));
            return "";
        case 230: EXPECT_EQ(Game_Tick(game), TickOutcome::Nothing); return "";  // a replay runs no pulse
        case 231:
            Advance_Clock(game);
            if (game.TickInterval > 0) Play_Sound(game, Sound::ClockTick);
            EXPECT_EQ(Game_Tick(game), TickOutcome::Nothing);
            return "";
        case 240: Play_Sound(game, m.numbers[1]); return "";
        case 232: game.TickInterval = static_cast<int16_t>(m.numbers[1]); return "";
        case 250: Post_Message(game, m.text); return "";
        case 260:
            if (m.numbers[1] == 0 || m.numbers[1] == game.PlayerSide) game.warDiary->WriteLine(m.text);
            return "";
        case 100: return "";
        case 111: throw std::runtime_error("icon of no mission");
        default: return "refused";
        }
    }

    void Replay()
    {
        Replay_Recorded_Turn(*g, [this](Game& game, const std::string& text) { return Dispatch(game, text); });
    }


    struct Applied {
        std::string text;
        double atMs;
        int16_t phase;
        int16_t replayActive;
    };
    std::vector<Applied> applied;
    // The phase the windows were first told of.
    int16_t phaseShown = 0;
};

TEST_F(TurnReplayTest, RunUpPassesAtTwoMillisecondsThenEachTickCostsOneInterval)
{
    std::vector<std::string> night = {Net("5"), Net("232", " 2"), Net("231"), Net("231"), Net("231"),
                                      Net("232", " 1000")};
    for (int tick = 1; tick <= 8; ++tick) night.push_back(Net("230", " " + std::to_string(tick)));
    night.push_back(Net("250", "0", "Raid A crosses the coast"));
    night.push_back(Net("260", " 0", "     Flak over the target"));
    night.push_back(Net("240", " 5"));  // a sound, which the night echoes to the record
    Record(night);
    const int32_t recorded = g->TranscriptCount;

    Replay();

    ASSERT_EQ(applied.size(), night.size());
    EXPECT_EQ(applied[0].phase, GamePhaseCode::Replay);
    EXPECT_EQ(applied[0].replayActive, -1);
    // Three clock advances at 2 ms, eight ticks at 1000 ms, the message's 300 ms.
    EXPECT_DOUBLE_EQ(fakes.platform.nowMs, 3 * 2 + 8 * 1000 + 300);
    EXPECT_DOUBLE_EQ(applied[6].atMs, 6);  // the first tick of the night
    EXPECT_DOUBLE_EQ(applied[7].atMs, 1006);
    ASSERT_TRUE(atNewTurn.has_value());
    EXPECT_EQ(atNewTurn->ClockText, "1630");
    EXPECT_EQ(atNewTurn->ReplayActive, 0);
    EXPECT_EQ(atNewTurn->TranscriptCount, recorded);
    // The night start set the night's phase; the replay flag kept everything from the record.
    EXPECT_EQ(atNewTurn->GamePhase, GamePhaseCode::PulseResolving);
    EXPECT_EQ(Messages().size(), 0u);  // New_Turn empties the list; the diary kept the message
    const std::vector<std::string> diary = DiaryLines();
    EXPECT_NE(std::find(diary.begin(), diary.end(), "Raid A crosses the coast"), diary.end());
    EXPECT_NE(std::find(diary.begin(), diary.end(), "     Flak over the target"), diary.end());
    EXPECT_FALSE(fakes.notifications.calls.Contains("ReplayGivenUp"));
    EXPECT_EQ(phaseShown, GamePhaseCode::Replay);
}

// The German turn file holds the clock as the hand-off left it (1550) and, after a night past
// midnight, the next day's date; the replay starts at 1600 on the week's date, as the night did.
TEST_F(TurnReplayTest, ReplayStartsAtTheNightsClockAndDate)
{
    g->Week = 12;
    const CalendarWeek* week = CalendarRow(12);
    ASSERT_NE(week, nullptr);
    g->DayOfMonth = static_cast<int16_t>(week->Day + 1);
    g->ClockHour = 15;
    g->ClockMinute = 50;
    g->ClockText = "1600";
    Record({Net("5"), Net("250", "0", "Raid A crosses the coast"), Net("231"), Net("250", "0", "Flak")});

    Replay();

    ASSERT_TRUE(atNewTurn.has_value());
    EXPECT_EQ(Trim(atNewTurn->MessageLines[1].Text), "1600:  Raid A crosses the coast");
    EXPECT_EQ(Trim(atNewTurn->MessageLines[2].Text), "1610:  Flak");
    EXPECT_EQ(atNewTurn->DayOfMonth, week->Day);
    EXPECT_EQ(atNewTurn->MonthName, week->Month);
}

TEST_F(TurnReplayTest, PausedReplayWaitsAndGoesOnWithTheNextEntry)
{
    Record({Net("230", " 1"), Net("230", " 2")});
    int polls = 0;
    fakes.platform.onCall = [&](const std::string& line) {
        // Paused during the first tick.
        if (line == "Wait_Ms 1000" && applied.size() == 1) g->Running = kPaused;
        if (line == "Wait_Ms 50" && ++polls == 4) g->Running = kRunning;
    };

    Replay();

    ASSERT_EQ(applied.size(), 2u);
    EXPECT_EQ(polls, 4);
    EXPECT_DOUBLE_EQ(applied[1].atMs, 1000 + 4 * 50);
    EXPECT_EQ(applied[1].text, Net("230", " 2"));
    EXPECT_TRUE(atNewTurn.has_value());
}

// The replay is all waits; the command bar's pause and speed buttons reach it through them, as
// the front end hands every button click to the core.
TEST_F(TurnReplayTest, ThePlayerSpeedsTheReplayUpAndPausesItWithTheCommandBar)
{
    std::vector<std::string> night;
    for (int tick = 1; tick <= 8; ++tick) night.push_back(Net("230", " " + std::to_string(tick)));
    Record(night);
    auto click = [this](int button) {
        return RunGatedHandler(*g, GatedHandler::Command, button, [&] { imgMMenu_Click(*g, button); });
    };
    std::vector<std::string> waits;
    bool spedUp = false, paused = false, resumed = false, otherButton = true;
    int polls = 0;
    fakes.platform.onCall = [&](const std::string& line) {
        if (line.rfind("Wait_Ms ", 0) != 0) return;
        waits.push_back(line.substr(8));
        if (applied.size() == 1 && !spedUp) {
            spedUp = click(18);
            otherButton = click(2);  // the map switch is not the replay's to take in a wait
        }
        if (applied.size() == 4 && !paused) paused = click(16);
        if (line == "Wait_Ms 50" && ++polls == 3) resumed = click(16);
    };

    Replay();

    EXPECT_TRUE(spedUp);
    EXPECT_FALSE(otherButton);
    EXPECT_TRUE(paused);
    EXPECT_TRUE(resumed);
    EXPECT_EQ(g->TickInterval, 1000) << "the week's roll-over sets the speed back to normal";
    // Tick 1 at normal speed, ticks 2..8 at 200 ms; the pause with its one-second waits came in
    // tick 4's wait and held the replay before tick 5 until it was resumed.
    const std::vector<std::string> expected = {"1000", "200", "200", "200", "1000", "50", "50",
                                               "50", "1000", "200", "200", "200", "200"};
    EXPECT_EQ(std::vector<std::string>(waits.begin(), waits.begin() + std::min(waits.size(), expected.size())),
              expected);
    ASSERT_EQ(applied.size(), night.size());
    EXPECT_DOUBLE_EQ(applied[4].atMs, 1000 + 3 * 200 + 1000 + 3 * 50 + 1000);
    EXPECT_TRUE(atNewTurn.has_value());
    EXPECT_TRUE(g->gate->commandsThroughWaits.empty()) << "after the replay every wait is shut again";
}

// A player who quits the game while the replay is paused leaves it: nothing more is played and
// the fresh campaign is not rolled over.
TEST_F(TurnReplayTest, QuittingAPausedReplayEndsIt)
{
    Record({Net("230", " 1"), Net("230", " 2"), Net("230", " 3")});
    fakes.media.onCall = nullptr;  // the quit stops the night's sound as the roll-over would
    bool quit = false;
    fakes.platform.onCall = [&](const std::string& line) {
        if (line == "Wait_Ms 1000" && applied.size() == 1 && g->Running == kRunning) g->Running = kPaused;
        if (line == "Wait_Ms 50" && !quit) {
            fakes.dialogs.answers = {"Yes"};
            quit = RunGatedHandler(*g, GatedHandler::Command, 13, [&] { imgMMenu_Click(*g, 13); });
        }
    };

    Replay();

    EXPECT_TRUE(quit);
    EXPECT_EQ(applied.size(), 1u);
    EXPECT_EQ(g->Week, 10) << "the week is not rolled over";
    EXPECT_EQ(g->ReplayActive, 0);
}

// The raid panel follows the selected raid through the replayed night as through the player's
// own: its take-off, time over target, landing and distance, pulse by pulse.
TEST_F(TurnReplayTest, EachRecordedPulseShowsTheSelectedRaid)
{
    AddRaid(31, 3, 40, 20);
    g->SelectedMission = 0;
    Record({Net("5"), Net("231"), Net("230", " 2")});

    Replay();

    EXPECT_EQ(g->SelectedMission, 31);
    const fakes::CallLog& told = fakes.notifications.calls;
    EXPECT_TRUE(told.Contains("RaidChosen 31"));
    std::string timed;
    for (const std::string& e : told.Entries())
        if (e.starts_with("RaidTimed 31 ")) timed = e;
    EXPECT_TRUE(timed.starts_with("RaidTimed 31 1630 ")) << timed;
    EXPECT_FALSE(timed.ends_with(" 0")) << "a distance flown: " << timed;
}

TEST_F(TurnReplayTest, EmptyTranscriptOnlyUpdatesTheLossRate)
{
    g->BritishSorties = 400;
    g->BritishLosses = 18;
    g->GamePhase = GamePhaseCode::Planning;

    Replay();

    EXPECT_FLOAT_EQ(g->BritishLossRate, 4.5f);
    EXPECT_EQ(g->GamePhase, GamePhaseCode::Planning);
    EXPECT_EQ(g->ReplayActive, 0);
    EXPECT_FALSE(atNewTurn.has_value());
    EXPECT_TRUE(fakes.calls.Entries().empty());
}

TEST_F(TurnReplayTest, EntryThatCannotBeCarriedOutStopsTheReplay)
{
    struct Case {
        const char* what;
        std::string bad;
    };
    const Case cases[] = {
        {"refused by the dispatcher", Net("245", " 55", " 1", " 0", " 31")},
        {"a code outside the recorded night", Net("100", " 10")},
        {"an error while carried out", Net("111", " 31", " 1", " 0", " 0")},
        {"not a message", "nonsense"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g->TranscriptCount = 0;
        g->TurnTranscript.resize(1);
        g->ReplayActive = 0;
        g->Running = kRunning;
        applied.clear();
        fakes.notifications.calls.Clear();
        atNewTurn.reset();
        Record({Net("230", " 1"), c.bad, Net("230", " 2")});

        Replay();

        EXPECT_EQ(fakes.notifications.calls.CountStartingWith("ReplayGivenUp"), 1);
        EXPECT_FALSE(atNewTurn.has_value());
        EXPECT_EQ(g->ReplayActive, -1);
        for (const Applied& a : applied) EXPECT_NE(a.text, Net("230", " 2"));
        for (const Applied& a : applied) EXPECT_NE(a.text, Net("100", " 10"));
        EXPECT_EQ(g->TranscriptCount, 3);
    }
}

class RadioLogTest : public NightFixture {};

TEST_F(RadioLogTest, KeepsTheTextsOfBothSidesAndThePlayersOwn)
{
    g->PlayerSide = SideCode::German;
    g->DayOfMonth = 5;
    g->MonthName = "Oct";
    for (const std::string& e : {Net("250", "0", "2010:  Raid B bombs Kassel"), Net("260", " 0", "common line"),
                                 Net("260", " 1", "British line"), Net("260", " 2", "German line"), Net("231"),
                                 Net("230", " 3"), std::string("250") + kBar + "0" + kBar + "left" + kBar + "right" + kBar,
                                 std::string("260") + kBar + " 2" + kBar + "no closing bar",
                                 std::string("260") + kBar, std::string("x") + kBar + "y" + kBar + "z" + kBar})
        Record_Message(*g, e);
    // The diary of the last night is replaced.
    OpenDiary();
    g->warDiary->WriteLine("an older night");
    g->warDiary->Close();

    Write_Radio_Log(*g);

    const std::string stars(26, '*');
    const std::vector<std::string> expected = {stars + "Operational Summary for  5 Oct" + stars,
                                               "",
                                               "2010:  Raid B bombs Kassel",
                                               "common line",
                                               "German line",
                                               "left",
                                               "no closing bar",
                                               ""};
    EXPECT_EQ(DiaryLines(), expected);
    EXPECT_FALSE(g->warDiary->IsOpen());
}

}  // namespace
}  // namespace kav::testing
