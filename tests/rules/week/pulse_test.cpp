// The pulse on hand-made nights: the first take-off and the run-up of the clock, raids that
// never fly or fly with no aircraft, the take-off's crews and result, the assembly before the
// first move, the three ends of a night and a whole unopposed night run on the game timer.
#include "rules/week/pulse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "ports/records/mission.h"
#include "ports/records/unit.h"
#include "rules/week/game_tick.h"
#include "rules/week/night_opening.h"
#include "tests/rules/night/pulse_fixture.h"

namespace kav::testing {
namespace {

using PulseTest = PulseFixture;

const std::string kTakeoffSpeed = Net("232", " 1000");
const std::string kRunUpSpeed = Net("232", " 2");

TEST_F(PulseTest, FirstTakeoffOnPulseOneSkipsTheRunUpAndSetsNormalSpeed)
{
    g->TickInterval = 200;
    AddRaid(31, 1, 40, 12);
    dice->Add(Face(5, 10));  // weather: high cloud
    dice->Add(Face(5, 10));  // weather: low cloud
    dice->Add(Face(4, 10));  // take-off: no roar

    OpenNight(*g);

    EXPECT_EQ(g->Pulse, 1);
    EXPECT_EQ(g->FirstTakeoffPulse, 1);
    EXPECT_EQ(g->PatrolStartPulse, 7);
    EXPECT_EQ(g->ClockText, "1610");
    EXPECT_EQ(g->TickInterval, 1000);
    EXPECT_EQ(fakes.notifications.calls.CountStartingWith("TakeoffSpeedSet"), 1);
    EXPECT_EQ(Recorded(kTakeoffSpeed), 1);
    EXPECT_EQ(Recorded(kRunUpSpeed), 0);
    // The speed message of the take-off comes before the weather of the night.
    const auto transcript = Transcript();
    EXPECT_LT(std::find(transcript.begin(), transcript.end(), kTakeoffSpeed) - transcript.begin(),
              std::find_if(transcript.begin(), transcript.end(),
                           [](const std::string& t) { return t.rfind("220" + std::string(kBar), 0) == 0; }) -
                  transcript.begin());
    EXPECT_EQ(Recorded(Net("270")), 1);
    EXPECT_EQ(Recorded(Net("240", " 40")), 0);
    EXPECT_EQ(g->Missions[31].Activity, 2);
    EXPECT_TRUE(g->GameTimerRuns);
    EXPECT_EQ(g->GamePhase, GamePhaseCode::BetweenPulses);
    // The opening as the windows hear it, in the order the player sees it.
    const auto& told = fakes.notifications.calls;
    EXPECT_LT(told.IndexOf("PulseBegan"), told.IndexOf("TakeoffSpeedSet"));
    EXPECT_LT(told.IndexOf("TakeoffSpeedSet"), told.IndexOf("FirstPulseOpened"));
    EXPECT_LT(told.IndexOf("FirstPulseOpened"), told.IndexOf("NightMessagesOpened"));
    EXPECT_LT(told.IndexOf("NightMessagesOpened"), told.IndexOf("NightAtNormalSpeed yes"));
    EXPECT_LT(told.IndexOf("NightAtNormalSpeed yes"), told.IndexOf("ClockAdvanced"));
    EXPECT_LT(told.IndexOf("ClockAdvanced"), told.IndexOf("PulseEnded"));

    RunPulse();
    EXPECT_EQ(Recorded(Net("250", "0", "RAF prepares for tonight's raids")), 1);
    EXPECT_EQ(g->Missions[31].Activity, 3);
    EXPECT_EQ(dice->Left(), 0u);
}

// The night's weather reaches the client once at the first pulse, in the message the night's
// record keeps too; a game against the computer only records it.
TEST_F(PulseTest, TheNightsWeatherGoesToThePeerOnceAtTheFirstPulse)
{
    struct Case {
        const char* computer;
        int16_t gameType;
        std::vector<fakes::SentMessage> weather;  // what goes on the wire with code 220
        int recorded;                      // the lines of the night's record with code 220
    };
    const auto isWeather = [](const std::string& text) { return text.rfind("220" + std::string(kBar), 0) == 0; };
    const Case cases[] = {
        {"network host", GameTypeCode::NetworkHost, {{kRecordedMessage, ""}}, 1},
        {"single player", GameTypeCode::SinglePlayer, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.computer);
        g->GameType = c.gameType;
        // The planning's clock in daylight, as the night opens in October: the clock turns
        // neither at the opening nor at the first pulse.
        g->ClockHour = 9;
        g->ClockMinute = 0;
        g->DayNightText = "Day";
        fakes.network.sent.clear();
        AddRaid(31, 1, 40, 12);
        OpenNight(*g);
        std::vector<fakes::SentMessage> weather;
        for (const fakes::SentMessage& m : fakes.network.sent)
            if (isWeather(m.text)) weather.push_back({m.kind, ""});
        EXPECT_EQ(weather, c.weather);
        const auto transcript = Transcript();
        EXPECT_EQ(std::count_if(transcript.begin(), transcript.end(), isWeather), c.recorded);
    }
}

// Take-off at pulse 12: the first call moves the clock twelve times, eleven of them in the
// run-up between the two speed messages, and the raid takes off at 1800.
TEST_F(PulseTest, LaterFirstTakeoffIsReachedByTheRunUp)
{
    AddRaid(31, 12, 40, 12);
    AddRaid(32, 14, 41, 12);

    OpenNight(*g);

    EXPECT_EQ(g->Pulse, 12);
    EXPECT_EQ(g->ClockText, "1800");
    EXPECT_EQ(Recorded(Net("231")), 12);
    EXPECT_EQ(Recorded(kRunUpSpeed), 1);
    EXPECT_EQ(Recorded(kTakeoffSpeed), 1);
    const auto transcript = Transcript();
    const auto runUp = std::find(transcript.begin(), transcript.end(), kRunUpSpeed);
    const auto back = std::find(transcript.begin(), transcript.end(), kTakeoffSpeed);
    EXPECT_EQ(std::count(runUp, back, Net("231")), 11);
    EXPECT_EQ(g->Missions[31].Activity, 2);
    EXPECT_EQ(g->Missions[32].Activity, ActivityCode::Ordered);

    RunPulse();
    EXPECT_EQ(Recorded(Net("250", "0", "RAF prepares for tonight's raids")), 0);
}

// A slot with a take-off pulse but no kind of raid sets the night's timing and never flies:
// the night ends at pulse 2. A save that fails shows its box and the week rolls over anyway.
TEST_F(PulseTest, SlotWithoutMissionTypeNeverFliesAndTheNightEndsAtPulseTwo)
{
    std::filesystem::remove_all(folder / "Saved Games");
    g->GameType = GameTypeCode::NetworkHost;
    g->Missions[33].TakeoffPulse = 1;
    WatchForNewTurn();

    OpenNight(*g);
    EXPECT_EQ(g->Missions[33].Activity, ActivityCode::None);
    EXPECT_EQ(g->MissionResultCount, 0);
    fakes.calls.Clear();
    fakes.notifications.calls.Clear();
    fakes.network.sent.clear();

    EXPECT_EQ(RunPulse(), TickOutcome::NightOver);

    ASSERT_TRUE(atNewTurn.has_value());
    EXPECT_EQ(atNewTurn->Pulse, 2);
    EXPECT_EQ(Recorded(Net("250", "0", "No raids were planned for tonight!")), 1);
    EXPECT_EQ(Recorded(Net("240", " 58")), 1);
    ASSERT_EQ(fakes.dialogs.answerBoxes.size(), 1u);
    EXPECT_EQ(fakes.dialogs.answerBoxes[0].title, "  File Error!");
    // The message's pause, the save under the hourglass, then the week.
    const auto& calls = fakes.calls;
    EXPECT_LT(calls.IndexOf("Wait_Ms 2000"), calls.IndexOf("Load_Cursor 2"));
    EXPECT_LT(calls.IndexOf("Load_Cursor 2"), calls.IndexOf("Load_Cursor 1"));
    EXPECT_LT(calls.IndexOf("Load_Cursor 1"), calls.IndexOf("StopBuffer 25"));
    // The night ends between phases: no phase 30 after this pulse's 20, and no timer.
    const auto live = fakes.network.Texts(kLiveMessage);
    EXPECT_NE(std::find(live.begin(), live.end(), Net("100", " 20")), live.end());
    EXPECT_EQ(std::find(live.begin(), live.end(), Net("100", " 30")), live.end());
    EXPECT_FALSE(g->GameTimerRuns);
    EXPECT_EQ(fakes.notifications.calls.CountStartingWith("PulseEnded"), 0);
}

// Squadrons with no ready aircraft: the raid takes off with none, keeps its result with none
// dispatched, is landed at the next pulse, and the night ends with the after-action save.
TEST_F(PulseTest, RaidWithoutReadyAircraftTakesOffEmptyAndIsLandedNextPulse)
{
    AddRaid(31, 1, 40, 0);
    WatchForNewTurn();

    OpenNight(*g);
    EXPECT_EQ(g->Missions[31].Activity, 2);
    EXPECT_EQ(g->Missions[31].Aircraft, 0);
    ASSERT_EQ(g->MissionResultCount, 1);
    EXPECT_EQ(g->MissionResults[1].Dispatched, 0);
    EXPECT_EQ(g->MissionResults[1].Mission, 31);

    EXPECT_EQ(RunPulse(), TickOutcome::PulseDone);
    EXPECT_EQ(g->Missions[31].Activity, ActivityCode::Landed);
    EXPECT_FALSE(atNewTurn.has_value());

    EXPECT_EQ(RunPulse(), TickOutcome::NightOver);
    ASSERT_TRUE(atNewTurn.has_value());
    EXPECT_EQ(atNewTurn->MissionResultCount, 1);
    EXPECT_EQ(Recorded(Net("250", "0", "All air units have landed!")), 1);
    EXPECT_TRUE(fakes.calls.Contains("Wait_Ms 1000"));
    EXPECT_TRUE(std::filesystem::exists(folder / "Saved Games" / "AAR.btl"));
    EXPECT_TRUE(fakes.dialogs.answerBoxes.empty());
}

// The take-off: crews counted from the squadrons, the result appended field by field, the
// sorties booked; then three pulses of assembly at the base before the first move.
TEST_F(PulseTest, TakeoffBooksCrewsAndResultAndTheRaidFirstMovesFourPulsesLater)
{
    AddRaid(31, 3, 42, 6);
    AddRaid(32, 3, 40, 8, TypeCode::Pathfinder).Target = 9;
    g->Units[40].TotalSorties = 7;
    Unit& second = g->Units[41];
    second.Side = SideCode::British;
    second.Mission = 32;
    second.Ready1 = 5;
    second.TotalSorties = 100;
    second.AttacksTonight = 3;
    g->BritishSorties = 1000;
    dice->Add(Face(5, 10));    // weather
    dice->Add(Face(5, 10));    // weather
    dice->Add(Face(3, 10));    // raid 31 takes off with a roar
    dice->Add(Face(4, 10));    // raid 32 without

    OpenNight(*g);

    const Mission& raid = g->Missions[32];
    EXPECT_EQ(raid.Aircraft, 13);
    EXPECT_EQ(raid.ResultIndex, 2);
    ASSERT_EQ(g->MissionResultCount, 2);
    MissionResult expected;
    expected.Mission = 32;
    expected.Week = 10;
    expected.MissionType = TypeCode::Pathfinder;
    expected.Target = 9;
    expected.Dispatched = 13;
    EXPECT_EQ(g->MissionResults[2], expected);
    EXPECT_EQ(g->BritishSorties, 1000 + 6 + 13);
    EXPECT_EQ(g->Units[40].TotalSorties, 15);
    EXPECT_EQ(g->Units[41].TotalSorties, 105);
    EXPECT_EQ(g->Units[41].AttacksTonight, 0);
    EXPECT_EQ(Recorded(Net("240", " 40")), 1);
    EXPECT_EQ(Recorded(Net("245", " 5", " 1", "0", " 31")), 1);  // the main force's clip
    EXPECT_EQ(Recorded(Net("245", " 5", " 1", "0", " 32")), 0);  // none for the Pathfinders
    EXPECT_EQ(Recorded(Net("240", " 8")), 2);

    for (int pulse = 4; pulse <= 6; ++pulse) {
        RunPulse();
        EXPECT_EQ(raid.Activity, pulse - 1) << pulse;
        EXPECT_EQ(raid.X, 100.0f) << pulse;
        EXPECT_EQ(raid.Y, 300.0f) << pulse;
    }
    dice->Add(Face(15, 100));  // raid 31 in flight: the main force's first clip
    dice->Add(Face(1, 100));   // raid 32: Pathfinders show none
    RunPulse();
    EXPECT_EQ(raid.Activity, ActivityCode::Flying);
    EXPECT_GT(raid.X, 100.0f);
    EXPECT_EQ(Recorded(Net("245", " 20", " 2", "0", " 0")), 2);
    EXPECT_EQ(Recorded(Net("245", " 11", " 1", "0", " 31")), 1);
    EXPECT_EQ(Recorded(Net("245", " 11", " 1", "0", " 32")), 0);
    EXPECT_EQ(dice->Left(), 0u);
}

// Pulse 97: everything still busy lands in slot order, raids with their report and the
// squadrons' and Gruppen's experience and morale; the week rolls over with no after-action save.
TEST_F(PulseTest, NightStillBusyAtPulseNinetySevenIsLandedAtOnce)
{
    OpenDiary();
    g->Pulse = 96;
    g->FirstTakeoffPulse = 20;
    Mission& raid = AddRaid(31, 20, 40, 2);
    raid.Activity = ActivityCode::Flying;
    raid.Order = OrderCode::Return;
    Mission& sortie = g->Missions[3];
    sortie.Side = SideCode::German;
    sortie.MissionType = TypeCode::GermanNightfighter;
    sortie.Activity = ActivityCode::Patrolling;
    sortie.Order = OrderCode::Patrol;
    Unit& gruppe = g->Units[3];
    gruppe.Name = "II./NJG 1";
    gruppe.Side = SideCode::German;
    gruppe.Experience = 50;
    gruppe.Morale = 50;
    // A German formation in a raid slot, as only a damaged file can hold: it is grounded, and
    // squadron 44 is left alone.
    g->Missions[44].Side = SideCode::German;
    g->Missions[44].Activity = ActivityCode::Flying;
    g->Units[44].Experience = 50;
    g->Units[44].Morale = 50;
    WatchForNewTurn();

    EXPECT_EQ(RunPulse(), TickOutcome::NightOver);

    ASSERT_TRUE(atNewTurn.has_value());
    const GameState& at = *atNewTurn;
    EXPECT_EQ(at.Pulse, 97);
    EXPECT_EQ(at.Missions[31].Activity, 0);
    EXPECT_EQ(at.Missions[31].Order, 0);
    EXPECT_EQ(at.Missions[31].MissionType, 0);
    EXPECT_EQ(at.Missions[3].Activity, 0);
    EXPECT_EQ(at.Missions[3].Order, 0);
    EXPECT_EQ(at.Missions[3].MissionType, TypeCode::GermanNightfighter);
    EXPECT_EQ(at.Missions[44].Activity, 0);
    EXPECT_EQ(at.Units[40].Experience, 51);
    EXPECT_EQ(at.Units[40].Morale, 51);
    EXPECT_EQ(at.Units[3].Experience, 51);
    EXPECT_EQ(at.Units[3].Morale, 51);
    EXPECT_EQ(at.Units[44].Experience, 50);
    EXPECT_EQ(at.Units[44].Morale, 50);
    EXPECT_EQ(Recorded(Net("250", "0", "Raid A has landed!")), 1);
    EXPECT_FALSE(std::filesystem::exists(folder / "Saved Games" / "AAR.btl"));
    EXPECT_FALSE(g->GameTimerRuns);
    EXPECT_EQ(fakes.notifications.calls.CountStartingWith("PulseEnded"), 0);

    const auto diary = DiaryLines();
    const auto landed = std::find(diary.begin(), diary.end(), "II./NJG 1 has landed.");
    const std::string stars(30, '*');
    const auto report = std::find(diary.begin(), diary.end(), stars + "Raid A" + stars);
    ASSERT_NE(landed, diary.end());
    ASSERT_NE(report, diary.end());
    EXPECT_LT(landed, report);
}

// The German player is told only that a raid landed.
TEST_F(PulseTest, GermanPlayerHearsNoRaidNameAtTheForcedLanding)
{
    g->PlayerSide = SideCode::German;
    g->Pulse = 96;
    g->FirstTakeoffPulse = 20;
    AddRaid(31, 20, 40, 1).Activity = ActivityCode::Flying;

    RunPulse();

    EXPECT_EQ(Recorded(Net("250", "0", "Raid has landed!")), 1);
}

// No take-off anywhere: the first call posts the news and ends the night; the clock never moves.
TEST_F(PulseTest, NightWithoutRaidsEndsAtOnce)
{
    WatchForNewTurn();
    OpenNight(*g);
    ASSERT_TRUE(atNewTurn.has_value());
    EXPECT_EQ(atNewTurn->Pulse, 0);
    EXPECT_EQ(atNewTurn->ClockText, "1600");
    EXPECT_EQ(atNewTurn->FirstTakeoffPulse, kNoTakeoffPulse);
    EXPECT_EQ(Recorded(Net("250", "0", "No raids took place last week.")), 1);
    EXPECT_EQ(Recorded(Net("231")), 0);
    EXPECT_FALSE(std::filesystem::exists(folder / "Saved Games" / "AAR.btl"));
    EXPECT_FALSE(g->GameTimerRuns);
    EXPECT_EQ(fakes.notifications.calls.CountStartingWith("PulseEnded"), 0);
}

// A whole planned night on the game timer: eight ticks a pulse until the raid is home and the
// night ends by itself.
TEST_F(PulseTest, PlannedNightRunsUnopposedOnTheGameTimer)
{
    AddRaid(31, 2, 40, 10);
    WatchForNewTurn();
    OpenNight(*g);
    const int ticks = TickThroughTheNight();

    ASSERT_TRUE(atNewTurn.has_value());
    EXPECT_EQ(ticks % 8, 1);  // the night ends on a pulse's first tick
    EXPECT_EQ(ticks / 8 + 3, atNewTurn->Pulse);  // pulses 1 and 2 ran in the opening
    EXPECT_LT(atNewTurn->Pulse, kForcedLandingPulse);
    EXPECT_EQ(Recorded(Net("250", "0", "Raid A has landed!")), 1);
    EXPECT_EQ(Recorded(Net("250", "0", "All air units have landed!")), 1);
    EXPECT_EQ(atNewTurn->MissionResults[1].Dispatched, 10);
    EXPECT_TRUE(std::filesystem::exists(folder / "Saved Games" / "AAR.btl"));
    EXPECT_EQ(Transcript().front(), Net("5"));
}

}  // namespace
}  // namespace kav::testing
