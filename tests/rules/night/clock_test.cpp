// The game clock: ten minutes a pulse, the date at midnight, day and night against the week's
// sun times, what the windows are told, the time lines of the war diary and the paced wait. The
// clock face itself is tested with the window (tests/windows/display/clock_face_test.cpp).
#include "rules/night/clock.h"
#include "rules/protocol/wait.h"
#include "rules/reports/messages.h"

#include "ports/records/mission.h"
#include "ports/records/war_diary_file.h"
#include "tests/rules/night/night_fixture.h"

namespace kav::testing {
namespace {

class Clock : public NightFixture {
protected:
    Clock() { fakes.notifications.showOnWindows = false; }

    // Writes the five clock fields straight into the game state, narrowing each int to int16_t. It
    // does not call Update_Clock, so ClockText and DayNightText keep their old values until the
    // code under test runs.
    void SetClock(int hour, int minute, int day, const char* month, int week)
    {
        g->ClockHour = static_cast<int16_t>(hour);
        g->ClockMinute = static_cast<int16_t>(minute);
        g->DayOfMonth = static_cast<int16_t>(day);
        g->MonthName = month;
        g->Week = static_cast<int16_t>(week);
    }
};

// Each case sets a start time, and each Step is the state expected after one more Advance_Clock.
// Week 5 starts at 2350 on 29 Aug: the step to 2400 already reads 30 Aug, and the step on to 0010
// keeps it there. Week 31 starts at 2340, so 2350 still reads 27 Feb. The 1650 case shows minutes
// carrying into the hour (1700) with no change of date.
TEST_F(Clock, AdvancingAcrossMidnightMovesTheDateOnce)
{
    struct Step {
        const char* clock;
        int day;
        const char* month;
    };
    struct Case {
        int week, hour, minute, day;
        const char* month;
        std::vector<Step> steps;
    } cases[] = {
        {5, 23, 50, 29, "Aug", {{"2400", 30, "Aug"}, {"0010", 30, "Aug"}, {"0020", 30, "Aug"}}},
        // The night of week 14 begins on 31 October, the last day of a month.
        {14, 23, 50, 31, "Oct", {{"2400", 1, "Nov"}, {"0010", 1, "Nov"}}},
        {31, 23, 40, 27, "Feb", {{"2350", 27, "Feb"}, {"2400", 28, "Feb"}, {"0010", 28, "Feb"}}},
        {1, 16, 0, 1, "Aug", {{"1610", 1, "Aug"}, {"1620", 1, "Aug"}}},
        {1, 16, 50, 1, "Aug", {{"1700", 1, "Aug"}}},
        {20, 7, 50, 13, "Dec", {{"0800", 13, "Dec"}}},
    };
    for (const Case& c : cases) {
        SetClock(c.hour, c.minute, c.day, c.month, c.week);
        for (const Step& s : c.steps) {
            g->DayNightText = "Night";  // no turn of day or night in these steps
            // Clearing before each step lets the expected call list cover this one advance only.
            fakes.notifications.calls.Clear();
            Advance_Clock(*g);
            // The trace is scoped to the loop body, so it labels every expectation below it in
            // this step.
            SCOPED_TRACE(::testing::Message() << "week " << c.week << " at " << s.clock);
            EXPECT_EQ(g->ClockText, s.clock);
            EXPECT_EQ(g->DayOfMonth, s.day);
            EXPECT_EQ(g->MonthName, s.month);
            // The windows hear of the move once the clock has moved, then of the new time.
            EXPECT_EQ(fakes.notifications.calls.Entries(),
                      (std::vector<std::string>{"ClockAdvanced", "ClockChanged no"}));
        }
    }
}

// Two advances from 1600 give 1610 and 1620. Each adds a blank line and a dashed time line to the
// diary, which makes four lines in all. Each also adds one transcript entry and one ClockAdvanced
// notification.
TEST_F(Clock, EachAdvanceWritesTheTimeLineAndIsRecorded)
{
    // The diary must be open, or the advances have nowhere to write their time lines.
    OpenDiary();
    SetClock(16, 0, 1, "Aug", 1);
    Advance_Clock(*g);
    Advance_Clock(*g);
    EXPECT_EQ(DiaryLines(), (std::vector<std::string>{
                                "", "-----------------Time: 1610 -----------------------",
                                "", "-----------------Time: 1620 -----------------------"}));
    EXPECT_EQ(Transcript(), (std::vector<std::string>{"231\xA6", "231\xA6"}));
    EXPECT_EQ(fakes.notifications.calls.CountStartingWith("ClockAdvanced"), 2);
}

// Game type 2 sends one text on channel 6, while game type 3 sends nothing. In both cases the
// clock itself moves from 2000 to 2010.
TEST_F(Clock, ANetworkClientFollowsTheHostsClockWithoutSending)
{
    struct Case {
        int16_t gameType;
        std::vector<std::string> sent;
    } cases[] = {{2, {"231\xA6"}}, {3, {}}};
    for (const Case& c : cases) {
        // Emptied per case, so the second case's expectation of no text is not spoiled by the
        // first case's send.
        fakes.network.sent.clear();
        g->GameType = c.gameType;
        SetClock(20, 0, 1, "Aug", 1);
        Advance_Clock(*g);
        EXPECT_EQ(fakes.network.Texts(6), c.sent) << "game type " << c.gameType;
        EXPECT_EQ(g->ClockText, "2010");
    }
}

// With sunrise 0420 and sunset 1951, a clock value v is Day when 420 <= v < 1951. So 1950 is Day
// and 2000 is Night, while 0410 is Night and 0420 is Day. Update_Clock judges the set time without
// moving it.
TEST_F(Clock, DayLastsFromSunriseUpToSunset)
{
    g->SunriseText = "0420";
    g->SunsetText = "1951";
    struct Case {
        int hour, minute;
        const char* dayNight;
    } cases[] = {{19, 50, "Day"}, {20, 0, "Night"}, {0, 10, "Night"}, {24, 0, "Night"},
                 {4, 10, "Night"}, {4, 20, "Day"}, {16, 0, "Day"}};
    for (const Case& c : cases) {
        g->ClockHour = static_cast<int16_t>(c.hour);
        g->ClockMinute = static_cast<int16_t>(c.minute);
        Update_Clock(*g);
        EXPECT_EQ(g->DayNightText, c.dayNight) << g->ClockText;
    }
}

TEST_F(Clock, OnlyAChangeBetweenDayAndNightReloadsTheMapsAndTheWeather)
{
    // How the maps and the weather panel turn is the window's (clock_face_test, calendar_panels_test).
    const fakes::CallLog& told = fakes.notifications.calls;
    g->SunriseText = "0651";
    g->SunsetText = "1635";
    // Presetting Day makes the first update at 1620 no change. Starting from no state would count
    // as a change, as the off-the-face test below shows.
    g->DayNightText = "Day";
    g->ClockHour = 16;
    g->ClockMinute = 20;
    Update_Clock(*g);
    EXPECT_EQ(told.CountStartingWith("ClockChanged yes"), 0);
    // 1630 is still under the 1635 sunset.
    Advance_Clock(*g);  // 1630: still day
    EXPECT_EQ(told.CountStartingWith("ClockChanged yes"), 0);
    EXPECT_EQ(told.CountStartingWith("WeatherChanged"), 0);
    // 1640 passes 1635, so the state turns to Night.
    Advance_Clock(*g);  // 1640: dusk
    EXPECT_EQ(g->DayNightText, "Night");
    EXPECT_EQ(told.CountStartingWith("ClockChanged yes"), 1);
    EXPECT_EQ(told.CountStartingWith("WeatherChanged"), 1) << "the night's weather panel is drawn";
    // The weather notice comes after the clock's change notice.
    EXPECT_GT(told.IndexOf("WeatherChanged"), told.IndexOf("ClockChanged yes"));
    // 1650 is night again, so no further turn is reported.
    Advance_Clock(*g);
    EXPECT_EQ(told.CountStartingWith("ClockChanged yes"), 1);
    EXPECT_EQ(told.CountStartingWith("WeatherChanged"), 1);
}

TEST_F(Clock, AClockOffTheFaceIsStillWritten)
{
    // Values that only a damaged game file gives: the text is written and the windows told (the
    // face leaves its hands alone).
    g->ClockHour = 31;
    g->ClockMinute = 15;
    // Hour and minute are written side by side without a range check: 31 and 15 give "3115".
    Update_Clock(*g);
    EXPECT_EQ(g->ClockText, "3115");
    EXPECT_EQ(fakes.notifications.calls.Entries(), (std::vector<std::string>{"ClockChanged yes", "WeatherChanged"}))
        << "from no day-or-night state yet to night, which redraws the weather";
}

// Leading zeros drop ("0010" gives 10), and a leading space is skipped. Reading stops at the first
// non-digit, so "19x5" gives 19.
TEST(ClockText, ReadsAsANumber)
{
    struct Case {
        const char* text;
        int value;
    } cases[] = {{"0420", 420}, {"2400", 2400}, {"0010", 10}, {"", 0}, {" 1951", 1951}, {"19x5", 19}};
    for (const Case& c : cases) EXPECT_EQ(ClockTextValue(c.text), c.value) << c.text;
}

// The loop body runs before the elapsed time is compared, so a wait of 0 or -5 still makes one
// pass. It stops only once elapsed is strictly more than ms. With 300 ms in steps of 100, three
// passes reach exactly 300 and a fourth is needed (400). With steps of 299.5, two passes reach
// 599.
TEST(WaitProcessingEvents, ProcessesEventsUntilMoreThanTheTimeHasPassed)
{
    struct Case {
        double ms;
        double step;  // how far the steady clock moves while events are processed
        int passes;
    } cases[] = {{0, 1, 1}, {300, 100, 4}, {300, 299.5, 2}, {1000, 1000, 2}, {-5, 0.5, 1}};
    for (const Case& c : cases) {
        // Starting at 5000 shows the wait measures from the reading taken at the call, not from
        // zero.
        double now = 5000;
        int passes = 0;
        WaitProcessingEvents(c.ms, [&] { return now; }, [&] {
            ++passes;
            now += c.step;
        });
        EXPECT_EQ(passes, c.passes) << c.ms << " ms in steps of " << c.step;
    }
}

// Wait_Ms hands the time to the platform fake, which logs "Wait_Ms 1000" and leaves its clock at
// 1000.
TEST_F(Clock, WaitMsIsThePlatformsWait)
{
    Wait_Ms(*g, 1000.0f);
    EXPECT_EQ(fakes.platform.nowMs, 1000);
    EXPECT_TRUE(fakes.platform.calls.Contains("Wait_Ms 1000"));
}

// Initialize_Game_Data closes the diary but keeps what was written. It empties the message lines,
// puts the tick back to 1000 with the timer stopped and TickStep 0, and zeroes each checked
// mission's Activity and TargetX. The notifications arrive in the order NightMachineryReset,
// MessagesAndSpeedReset, RaidRouteCleared 31, RaidChoiceCleared.
TEST_F(Clock, ResettingTheGameDataStopsTheNightsMachinery)
{
    // How the message list, route display and raid panel are emptied is the window's
    // (calendar_panels_test, raid_route_display_test).
    OpenDiary();
    g->warDiary->WriteLine("the night so far");
    g->TickInterval = 200;
    g->GameTimerRuns = true;
    g->TickStep = 5;
    g->Missions[1].Activity = 5;
    g->Missions[45].Activity = 3;
    g->Missions[45].TargetX = 400;
    g->ClockText = "2210";
    // The posted message also reaches the open diary, which is why it appears among the kept diary
    // lines.
    Post_Message(*g, "left over from the last night");
    // Cleared after setup, so each IndexOf counts from the reset's first notification.
    fakes.notifications.calls.Clear();
    Initialize_Game_Data(*g);

    EXPECT_FALSE(g->warDiary->IsOpen());
    EXPECT_EQ(DiaryLines(), (std::vector<std::string>{"the night so far", "left over from the last night"}))
        << "what was written stays";
    EXPECT_EQ(g->MessageLines[1], MessageLine{}) << "the message lines are emptied";
    const fakes::CallLog& told = fakes.notifications.calls;
    EXPECT_GT(told.IndexOf("MessagesAndSpeedReset"), told.IndexOf("NightMachineryReset"))
        << "and so is the list box";
    EXPECT_EQ(g->TickInterval, 1000);
    EXPECT_FALSE(g->GameTimerRuns);
    EXPECT_EQ(g->TickStep, 0) << "the next game's first night ticks from the start, as the program's first";
    EXPECT_EQ(told.IndexOf("NightMachineryReset"), 0);
    EXPECT_EQ(g->Missions[1].Activity, 0);
    EXPECT_EQ(g->Missions[45].Activity, 0);
    EXPECT_EQ(g->Missions[45].TargetX, 0);
    EXPECT_GT(told.IndexOf("RaidRouteCleared 31"), told.IndexOf("MessagesAndSpeedReset"))
        << "the route display is hidden";
    EXPECT_GT(told.IndexOf("RaidChoiceCleared"), told.IndexOf("RaidRouteCleared 31"))
        << "the raid panel shows no raid";
}

}  // namespace
}  // namespace kav::testing
