// The campaign calendar and the weather: the weeks' dates and sun times, the moon and cloud
// draws with scripted dice, the ratings the night rules use and the night's weather report.
#include "rules/campaign/calendar_weather.h"
#include "rules/reports/messages.h"

#include <algorithm>

#include "tests/rules/night/night_fixture.h"

namespace kav::testing {
namespace {

// The Rnd value that makes a d10 come up `roll`.
double D10(int roll)
{
    return (roll - 0.5) / 10.0;
}

// The rules tell the windows when the sun times and the weather change; how the panel shows them
// is the window's (tests/windows/display/calendar_panels_test.cpp).
class Weather : public NightFixture {
protected:
    Weather() { fakes.notifications.showOnWindows = false; }
    // The texts posted since the list was last emptied, without their clock stamp.
    std::vector<std::string> Report() const
    {
        std::vector<std::string> lines;
        for (int i = 1; i <= 50; ++i) {
            if (g->MessageLines[i].InUse) lines.push_back(g->MessageLines[i].Text);
        }
        return lines;
    }
    void StartNight(int phase, int high, int low, const char* month = "Aug")
    {
        g->MoonPhase = static_cast<int16_t>(phase);
        g->HighCloud = static_cast<int16_t>(high);
        g->LowCloud = static_cast<int16_t>(low);
        g->MonthName = month;
        ClearMessageLines(*g);
    }
};

TEST_F(Weather, CalendarRowsOfTheFirstTheMonthEndTheLastAndTheClosingWeek)
{
    struct Case {
        int week;
        int day;
        const char* month;
        const char* sunrise;
        const char* sunset;
        int nightLength, sunsetPulse;
    } cases[] = {
        {1, 1, "Aug", "0420", "1951", 50, 24},
        {14, 31, "Oct", "0651", "1635", 85, 4},
        {15, 7, "Nov", "0704", "1623", 87, 3},
        {44, 29, "May", "0349", "2007", 46, 25},
        // After the last week the date stays as it was: here the 30th that the last night's
        // midnight left.
        {45, 30, "May", "0343", "2014", 44, 29},
    };
    for (const Case& c : cases) {
        g->Week = static_cast<int16_t>(c.week - 1);
        g->DayOfMonth = 30;
        g->MonthName = "May";
        g->dice.Script({D10(1), D10(1)});
        fakes.notifications.calls.Clear();
        Next_Week_Date(*g);
        Weekly_Weather(*g);
        SCOPED_TRACE(::testing::Message() << "week " << c.week);
        EXPECT_EQ(g->Week, c.week);
        EXPECT_EQ(g->DayOfMonth, c.day);
        EXPECT_EQ(g->MonthName, c.month);
        EXPECT_EQ(g->SunriseText, c.sunrise);
        EXPECT_EQ(g->SunsetText, c.sunset);
        EXPECT_EQ(g->NightLength, c.nightLength);
        EXPECT_EQ(g->SunsetPulse, c.sunsetPulse);
        EXPECT_TRUE(fakes.notifications.calls.Contains("SunTimesChanged"));
    }
}

TEST(Calendar, TheNightsAreSevenDaysApartFromTheFirstOfAugust)
{
    // Walks the real calendar, with a 28-day February, and checks every row's date.
    const std::pair<const char*, int> months[] = {{"Aug", 31}, {"Sep", 30}, {"Oct", 31}, {"Nov", 30},
                                                  {"Dec", 31}, {"Jan", 31}, {"Feb", 28}, {"Mar", 31},
                                                  {"Apr", 30}, {"May", 31}};
    int month = 0, day = 1;
    for (int week = 1; week <= CampaignWeeks; ++week) {
        const CalendarWeek* row = CalendarRow(week);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Day, day) << "week " << week;
        EXPECT_EQ(row->Month, months[month].first) << "week " << week;
        day += 7;
        if (day > months[month].second) day -= months[month++].second;
    }
    EXPECT_EQ(CalendarRow(0), nullptr);
    EXPECT_EQ(CalendarRow(46), nullptr);
}

TEST_F(Weather, AWeekOutsideTheCalendarKeepsItsSunTimes)
{
    g->Week = 90;  // only a damaged game file holds such a week
    g->SunriseText = "0500";
    g->NightLength = 60;
    g->dice.Script({D10(1), D10(1)});
    Weekly_Weather(*g);
    EXPECT_EQ(g->SunriseText, "0500");
    EXPECT_EQ(g->NightLength, 60);
}

TEST_F(Weather, TheMoonMovesOnOncePerWeekAndWraps)
{
    struct Case {
        int before, after;
    } cases[] = {{0, 1}, {1, 2}, {3, 4}, {4, 1}, {9, 1}};
    for (const Case& c : cases) {
        g->Week = 3;
        g->MonthName = "Aug";
        g->MoonPhase = static_cast<int16_t>(c.before);
        g->dice.Script({D10(1), D10(1)});
        Weekly_Weather(*g);
        EXPECT_EQ(g->MoonPhase, c.after) << "from " << c.before;
    }
}

TEST_F(Weather, WeeklyCloudsByMonthWithScriptedDice)
{
    struct Case {
        const char* month;
        int highRoll, lowRoll;
        int lastHigh, lastLow;
        int high, low;
    } cases[] = {
        {"Aug", 4, 4, 3, 3, 1, 2},  // the tables of the two layers differ on a 4
        {"Sep", 5, 5, 1, 1, 2, 2},
        {"Oct", 8, 10, 1, 1, 3, 4},
        {"Nov", 5, 5, 3, 4, 3, 4},  // a 5 keeps last week's cloud
        {"Mar", 4, 7, 1, 1, 2, 3},
        {"May", 9, 3, 1, 4, 4, 1},
        {"Dec", 3, 5, 1, 1, 2, 3},
        {"Jan", 8, 2, 1, 4, 4, 1},
        {"Feb", 7, 1, 4, 4, 3, 1},
    };
    for (const Case& c : cases) {
        g->Week = 10;
        g->MonthName = c.month;
        g->HighCloud = static_cast<int16_t>(c.lastHigh);
        g->LowCloud = static_cast<int16_t>(c.lastLow);
        g->dice.Script({D10(c.highRoll), D10(c.lowRoll)});
        Weekly_Weather(*g);
        SCOPED_TRACE(::testing::Message() << c.month << " rolls " << c.highRoll << ", " << c.lowRoll);
        EXPECT_EQ(g->HighCloud, c.high);
        EXPECT_EQ(g->LowCloud, c.low);
        EXPECT_EQ(g->dice.DieRoll, c.lowRoll);
    }
}

TEST_F(Weather, WeeklyWeatherSetsTheFiguresAndDrawsThePanel)
{
    // Week 24: 9 Jan. Moon 2 -> 3 (full), d10 3 gives scattered high, d10 9 overcast low.
    g->Week = 23;
    g->MoonPhase = 2;
    g->DayNightText = "Day";
    g->dice.Script({D10(3), D10(9)});
    Next_Week_Date(*g);
    Weekly_Weather(*g);
    EXPECT_EQ(g->MoonPhase, 3);
    EXPECT_EQ(g->HighCloud, 2);
    EXPECT_EQ(g->LowCloud, 4);
    EXPECT_EQ(g->Illumination, 90);
    EXPECT_EQ(g->LandingWeather, "Poor");
    EXPECT_EQ(g->BombingWeather, 62);
    // The sun times first, then the week's weather once all its figures are set.
    const int sun = fakes.notifications.calls.IndexOf("SunTimesChanged");
    ASSERT_GE(sun, 0);
    EXPECT_GT(fakes.notifications.calls.IndexOf("WeatherChanged"), sun);
}

TEST(WeatherFigures, IlluminationAndInterceptionForEveryMoonAndHighCloud)
{
    struct Case {
        int phase, high, illumination;
        const char* interception;
    } cases[] = {
        {1, 1, 30, "Poor"},      {1, 2, 20, "Very Poor"}, {1, 3, 10, "Very Poor"}, {1, 4, 0, "Very Poor"},
        {2, 1, 70, "Very Good"}, {2, 2, 60, "Good"},      {2, 3, 50, "Good"},      {2, 4, 40, "Poor"},
        {3, 1, 100, "Excellent"}, {3, 2, 90, "Excellent"}, {3, 3, 80, "Very Good"}, {3, 4, 70, "Very Good"},
        {4, 1, 70, "Very Good"}, {4, 2, 60, "Good"},      {4, 3, 50, "Good"},      {4, 4, 40, "Poor"},
    };
    for (const Case& c : cases) {
        const int illumination = (MoonBase(c.phase) + 5 - c.high) * 10;
        EXPECT_EQ(illumination, c.illumination) << "moon " << c.phase << " high cloud " << c.high;
        EXPECT_EQ(InterceptionRating(illumination), c.interception) << illumination;
    }
    // The band edges of the interception rating.
    EXPECT_EQ(InterceptionRating(21), "Poor");
    EXPECT_EQ(InterceptionRating(41), "Good");
    EXPECT_EQ(InterceptionRating(61), "Very Good");
    EXPECT_EQ(InterceptionRating(81), "Excellent");
    EXPECT_EQ(InterceptionRating(-10), "Very Poor");
}

TEST_F(Weather, TheNightsReportForEachLowCloudAndLightEdge)
{
    // Each row: the report's landing and bombing lines for a moon, a high and a low cloud that
    // the clouds' drift leaves alone (a d10 of 1 in August).
    struct Case {
        int phase, high, low;
        const char* illumination;
        const char* landing;
        int bombing;
        const char* bombingRating;
    } cases[] = {
        {1, 4, 1, " 0", "Good", 75, "Good"},          // new moon overcast: too dark to land well
        {1, 2, 1, " 20", "Good", 80, "Good"},
        {1, 1, 1, " 30", "Very Good", 82, "Good"},
        {3, 1, 1, " 100", "Very Good", 100, "Excellent"},
        {2, 1, 1, " 70", "Very Good", 92, "Very Good"},
        {2, 3, 2, " 50", "Good", 72, "Good"},
        {2, 2, 2, " 60", "Very Good", 75, "Good"},
        {1, 1, 2, " 30", "Good", 67, "Poor"},
        {2, 3, 3, " 50", "Poor", 62, "Poor"},
        {2, 2, 3, " 60", "Good", 65, "Poor"},
        {1, 2, 3, " 20", "Poor", 55, "Very Poor"},
        {2, 3, 4, " 50", "Very Poor", 52, "Very Poor"},
        {4, 2, 4, " 60", "Poor", 55, "Very Poor"},
        {3, 1, 4, " 100", "Poor", 65, "Poor"},
        {3, 2, 2, " 90", "Very Good", 82, "Good"},
        {3, 1, 2, " 100", "Very Good", 85, "Very Good"},
        {3, 2, 1, " 90", "Very Good", 97, "Very Good"},
        {3, 3, 3, " 80", "Good", 70, "Good"},
        {2, 4, 2, " 40", "Good", 70, "Good"},
        {2, 4, 3, " 40", "Poor", 60, "Poor"},
    };
    for (const Case& c : cases) {
        StartNight(c.phase, c.high, c.low);
        g->Illumination = static_cast<int16_t>((MoonBase(c.phase) + 5 - c.high) * 10);
        g->dice.Script({D10(1), D10(1)});
        Change_Weather(*g);
        SCOPED_TRACE(::testing::Message() << "moon " << c.phase << " clouds " << c.high << "/" << c.low);
        EXPECT_EQ(g->LandingWeather, c.landing);
        EXPECT_EQ(g->BombingWeather, c.bombing);
        const std::vector<std::string> report = Report();
        ASSERT_EQ(report.size(), 8u);
        EXPECT_EQ(report[3], std::string("1600:      Illumination: ") + c.illumination + "%");
        EXPECT_EQ(report[6], std::string("1600:      Bombing:      ") + c.bombingRating);
        EXPECT_EQ(report[7], std::string("1600:      Landing:       ") + c.landing);
    }
}

TEST_F(Weather, TheWholeReportWordForWord)
{
    OpenDiary();
    g->ClockText = "0900";  // the report belongs to 1600 whatever the clock showed
    StartNight(1, 4, 1);
    g->Illumination = 40;
    g->dice.Script({D10(2), D10(4)});
    Change_Weather(*g);
    EXPECT_EQ(Report(), (std::vector<std::string>{
                            "1600:  Weather changes...",
                            "1600:  Tonight's Weather... ",
                            "1600:      High Clouds: Overcast",
                            "1600:      Low Clouds: Clear",
                            "1600:      Illumination:  0%",
                            "1600:  Weather Effects...",
                            "1600:      Interception: Very Poor",
                            "1600:      Bombing:      Good",
                            "1600:      Landing:       Good",
                        }));
    EXPECT_EQ(DiaryLines(), (std::vector<std::string>{
                                "Weather changes...",
                                "Tonight's Weather... ",
                                "    High Clouds: Overcast",
                                "    Low Clouds: Clear",
                                "    Illumination:  0%",
                                "Weather Effects...",
                                "    Interception: Very Poor",
                                "    Bombing:      Good",
                                "    Landing:       Good",
                            }));
    EXPECT_EQ(Transcript().at(1), "250\xA6" "0\xA6" "Tonight's Weather... \xA6");
    // The windows hear of each line as it is posted, and of the weather after the report.
    const auto& told = fakes.notifications.calls.Entries();
    ASSERT_EQ(told.size(), 10u);
    EXPECT_EQ(std::count(told.begin(), told.end(), "MessagePosted"), 9);
    EXPECT_EQ(told.back(), "WeatherChanged");
}

TEST_F(Weather, CloudsDriftByMonthAndStayBetweenClearAndOvercast)
{
    struct Case {
        const char* month;
        int high, highRoll, low, lowRoll;
        int highAfter, lowAfter;
    } cases[] = {
        {"Aug", 3, 4, 2, 5, 3, 1},   // stay; clear
        {"Sep", 3, 8, 1, 7, 4, 1},   // 3 doubled is 6, kept at overcast; clear from clear stays clear
        {"Oct", 2, 10, 4, 1, 4, 4},
        {"Nov", 2, 2, 2, 3, 2, 1},
        {"Apr", 2, 6, 1, 7, 1, 2},
        {"May", 4, 1, 2, 10, 4, 4},
        {"Dec", 3, 6, 3, 7, 3, 2},
        {"Jan", 1, 8, 2, 9, 1, 4},
        {"Feb", 1, 9, 4, 10, 2, 4},
    };
    for (const Case& c : cases) {
        StartNight(2, c.high, c.low, c.month);
        g->dice.Script({D10(c.highRoll), D10(c.lowRoll)});
        Change_Weather(*g);
        SCOPED_TRACE(::testing::Message() << c.month << " rolls " << c.highRoll << ", " << c.lowRoll);
        EXPECT_EQ(g->HighCloud, c.highAfter);
        EXPECT_EQ(g->LowCloud, c.lowAfter);
    }
}

TEST_F(Weather, CloudsThatLeaveTheLightAsItWasPostNoChangeButTheFullReport)
{
    // The high cloud stays (the only layer that dims the moon) while the low cloud clears.
    StartNight(2, 2, 3);
    g->Illumination = 60;
    g->dice.Script({D10(1), D10(6)});
    Change_Weather(*g);
    EXPECT_EQ(g->LowCloud, 2);
    const std::vector<std::string> report = Report();
    ASSERT_EQ(report.size(), 8u);
    EXPECT_EQ(report.front(), "1600:  Tonight's Weather... ");
}

TEST_F(Weather, ShowingTheWeatherTellsTheWindowsWhateverTheClouds)
{
    // A cloud off the scale (a damaged game file) is the window's to leave as it was.
    for (int high : {2, 0}) {
        fakes.notifications.calls.Clear();
        g->HighCloud = static_cast<int16_t>(high);
        g->LowCloud = 7;
        Show_Weather(*g);
        EXPECT_EQ(fakes.notifications.calls.Entries(), (std::vector<std::string>{"WeatherChanged"}));
    }
}

TEST_F(Weather, OnlyANetworkHostSendsTheWeather)
{
    struct Case {
        int16_t gameType;
        std::vector<std::string> sent;
    } cases[] = {{2, {"220\xA6 70\xA6 1\xA6 2\xA6 2\xA6"}}, {3, {}}, {1, {}}, {4, {}}};
    for (const Case& c : cases) {
        fakes.network.sent.clear();
        g->GameType = c.gameType;
        g->Illumination = 70;
        g->HighCloud = 1;
        g->LowCloud = 2;
        g->MoonPhase = 2;
        Show_Weather(*g);
        EXPECT_EQ(fakes.network.Texts(5), c.sent) << "game type " << c.gameType;
        EXPECT_EQ(g->TranscriptCount, 0) << "the weather panel's message is live only";
    }
}

}  // namespace
}  // namespace kav::testing
