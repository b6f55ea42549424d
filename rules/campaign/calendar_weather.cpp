// The calendar of the campaign's weeks and the weather of their nights.
#include "rules/campaign/calendar_weather.h"

#include <algorithm>
#include <array>
#include <string>

#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "rules/protocol/message_codec.h"
#include "rules/reports/messages.h"

namespace kav {

namespace {

// Weeks 1..45. The dates step by seven days (February has 28); the sun times, night lengths and
// first dark pulses are the game's own figures and are kept exactly as they are, also where a
// first dark pulse goes back (weeks 27 and 28).
constexpr CalendarWeek kCalendar[kFirstWeekAfterCampaign] = {
    {1, "Aug", "0420", "1951", 50, 24},
    {8, "Aug", "0431", "1939", 52, 22},
    {15, "Aug", "0442", "1926", 54, 21},
    {22, "Aug", "0454", "1911", 56, 19},
    {29, "Aug", "0505", "1856", 60, 18},
    {5, "Sep", "0518", "1838", 63, 16},
    {12, "Sep", "0528", "1824", 66, 15},
    {19, "Sep", "0539", "1808", 70, 14},
    {26, "Sep", "0551", "1751", 72, 12},
    {3, "Oct", "0603", "1735", 74, 12},
    {10, "Oct", "0614", "1719", 77, 8},
    {17, "Oct", "0627", "1704", 79, 7},
    {24, "Oct", "0639", "1649", 83, 5},
    {31, "Oct", "0651", "1635", 85, 4},
    {7, "Nov", "0704", "1623", 87, 3},
    {14, "Nov", "0717", "1612", 89, 2},
    {21, "Nov", "0729", "1602", 93, 1},
    {28, "Nov", "0740", "1555", 94, 0},
    {5, "Dec", "0750", "1550", 96, 0},
    {12, "Dec", "0758", "1548", 96, 0},
    {19, "Dec", "0804", "1549", 97, 0},
    {26, "Dec", "0808", "1553", 97, 0},
    {2, "Jan", "0808", "1559", 96, 0},
    {9, "Jan", "0806", "1608", 95, 1},
    {16, "Jan", "0801", "1618", 94, 2},
    {23, "Jan", "0754", "1630", 92, 3},
    {30, "Jan", "0745", "1642", 91, 8},
    {6, "Feb", "0734", "1655", 88, 6},
    {13, "Feb", "0721", "1708", 84, 7},
    {20, "Feb", "0707", "1721", 83, 9},
    {27, "Feb", "0653", "1734", 81, 10},
    {6, "Mar", "0635", "1748", 76, 11},
    {13, "Mar", "0619", "1801", 74, 14},
    {20, "Mar", "0603", "1813", 70, 14},
    {27, "Mar", "0547", "1825", 67, 15},
    {3, "Apr", "0531", "1837", 65, 17},
    {10, "Apr", "0515", "1849", 62, 17},
    {17, "Apr", "0459", "1901", 60, 19},
    {24, "Apr", "0445", "1913", 56, 21},
    {1, "May", "0431", "1925", 53, 21},
    {8, "May", "0418", "1936", 53, 23},
    {15, "May", "0406", "1947", 49, 23},
    {22, "May", "0357", "1957", 47, 24},
    {29, "May", "0349", "2007", 46, 25},
    {29, "May", "0343", "2014", 44, 29},
};

// The months share their cloud tables in three groups.
enum class MonthGroup { AugToOct, NovAndMarToMay, DecToFeb, Unknown };

MonthGroup GroupOf(std::string_view month)
{
    if (month == "Aug" || month == "Sep" || month == "Oct") return MonthGroup::AugToOct;
    if (month == "Nov" || month == "Mar" || month == "Apr" || month == "May") return MonthGroup::NovAndMarToMay;
    if (month == "Dec" || month == "Jan" || month == "Feb") return MonthGroup::DecToFeb;
    return MonthGroup::Unknown;
}

// The week's fresh cloud by a d10 (index 0 is a roll of 1); 0 keeps last week's value.
using CloudTable = std::array<int16_t, 10>;
constexpr CloudTable kHighCloud[3] = {
    {1, 1, 1, 1, 2, 2, 2, 3, 3, 4},  // Aug, Sep, Oct
    {1, 1, 1, 2, 0, 2, 3, 3, 4, 4},  // Nov, Mar, Apr, May
    {1, 1, 2, 2, 3, 3, 3, 4, 4, 4},  // Dec, Jan, Feb
};
constexpr CloudTable kLowCloud[3] = {
    {1, 1, 1, 2, 2, 2, 2, 3, 3, 4},
    {1, 1, 1, 2, 0, 2, 3, 3, 4, 4},
    {1, 1, 2, 2, 3, 3, 3, 4, 4, 4},
};

// The night's drift of a cloud layer by a d10: up to stayTo it stays, up to clearTo it clears
// by one step, above that it doubles.
struct Drift {
    int stayTo, clearTo;
};
constexpr Drift kDrift[3] = {{4, 7}, {2, 6}, {6, 8}};

int16_t ClampCloud(int cloud)
{
    return static_cast<int16_t>(std::clamp(cloud, 1, 4));
}

int16_t WeeklyCloud(Game& g, const CloudTable (&tables)[3], int16_t lastWeek)
{
    const int roll = g.dice.Roll(10);
    const MonthGroup group = GroupOf(g.MonthName);
    // A month that is not in the calendar (a damaged game file) keeps the cloud as it was.
    if (group == MonthGroup::Unknown) return ClampCloud(lastWeek);
    const int16_t cloud = tables[static_cast<int>(group)][roll - 1];
    return cloud == 0 ? ClampCloud(lastWeek) : cloud;
}

int16_t DriftedCloud(Game& g, int16_t cloud)
{
    const int roll = g.dice.Roll(10);
    const MonthGroup group = GroupOf(g.MonthName);
    if (group == MonthGroup::Unknown) return ClampCloud(cloud);
    const Drift drift = kDrift[static_cast<int>(group)];
    if (roll <= drift.stayTo) return ClampCloud(cloud);
    if (roll <= drift.clearTo) return ClampCloud(cloud - 1);
    return ClampCloud(cloud * 2);
}

std::string_view LandingRating(int lowCloud, int illumination)
{
    switch (lowCloud) {
    case 1: return illumination < 30 ? "Good" : "Very Good";
    case 2: return illumination > 50 ? "Very Good" : "Good";
    case 3: return illumination > 50 ? "Good" : "Poor";
    case 4: return illumination > 50 ? "Poor" : "Very Poor";
    default: return {};
    }
}

int BombingBase(int lowCloud)
{
    switch (lowCloud) {
    case 1: return 75;
    case 2: return 60;
    case 3: return 50;
    case 4: return 40;
    default: return 0;
    }
}

void SetIllumination(Game& g, int moonBase)
{
    g.Illumination = static_cast<int16_t>((moonBase + 5 - g.HighCloud) * 10);
}

void SetLandingWeather(Game& g)
{
    const std::string_view rating = LandingRating(g.LowCloud, g.Illumination);
    if (!rating.empty()) g.LandingWeather = std::string(rating);
}

void SetBombingWeather(Game& g)
{
    g.BombingWeather = static_cast<int16_t>(Int(g.Illumination / 4.0) + BombingBase(g.LowCloud));
}

}  // namespace

const CalendarWeek* CalendarRow(int week)
{
    if (week < 1 || week > kFirstWeekAfterCampaign) return nullptr;
    return &kCalendar[week - 1];
}

int16_t MoonBase(int moonPhase)
{
    switch (moonPhase) {
    case 1: return -1;  // new moon
    case 2:
    case 4: return 3;   // half moon
    case 3: return 6;   // full moon
    default: return 0;
    }
}

std::string_view CloudName(int cloud)
{
    switch (cloud) {
    case 1: return "Clear";
    case 2: return "Scattered";
    case 3: return "Broken";
    case 4: return "Overcast";
    default: return {};
    }
}

std::string HighCloudText(int cloud)
{
    return "High Clouds: " + std::string(CloudName(cloud));
}

std::string LowCloudText(int cloud)
{
    return "Low Clouds: " + std::string(CloudName(cloud));
}

std::string_view InterceptionRating(int illumination)
{
    if (illumination <= 20) return "Very Poor";
    if (illumination <= 40) return "Poor";
    if (illumination <= 60) return "Good";
    if (illumination <= 80) return "Very Good";
    return "Excellent";
}

std::string_view BombingRating(int bombingWeather)
{
    if (bombingWeather < 60) return "Very Poor";
    if (bombingWeather < 70) return "Poor";
    if (bombingWeather < 85) return "Good";
    if (bombingWeather < 100) return "Very Good";
    return "Excellent";
}

void Next_Week_Date(Game& g)
{
    g.Week += 1;
    if (g.Week > CampaignWeeks) return;
    if (const CalendarWeek* row = CalendarRow(g.Week)) {
        g.DayOfMonth = row->Day;
        g.MonthName = std::string(row->Month);
    }
}

void WeeklySunTimes(Game& g)
{
    if (const CalendarWeek* row = CalendarRow(g.Week)) {
        g.SunriseText = std::string(row->Sunrise);
        g.SunsetText = std::string(row->Sunset);
        g.NightLength = row->NightLength;
        g.SunsetPulse = row->SunsetPulse;
    }
    Show_Sun_Times(g);
}

void Show_Sun_Times(Game& g) { g.services.notifications->SunTimesChanged(g); }

void Weekly_Weather(Game& g)
{
    WeeklySunTimes(g);

    g.MoonPhase += 1;
    if (g.MoonPhase < 1 || g.MoonPhase > 4) g.MoonPhase = 1;
    const int moonBase = MoonBase(g.MoonPhase);

    g.HighCloud = WeeklyCloud(g, kHighCloud, g.HighCloud);
    g.LowCloud = WeeklyCloud(g, kLowCloud, g.LowCloud);

    SetIllumination(g, moonBase);
    Set_Weather_Effects(g);
    Show_Weather(g);
}

void Change_Weather(Game& g)
{
    const int16_t before = g.Illumination;
    const int moonBase = MoonBase(g.MoonPhase);
    const int16_t highCloud = DriftedCloud(g, g.HighCloud);
    const int16_t lowCloud = DriftedCloud(g, g.LowCloud);
    if (g.NightWeatherGiven) {
        // The weather given for tonight stands as it was given. The drift's dice are rolled all
        // the same, so that the rest of the night draws the dice it would draw without it.
        g.NightWeatherGiven = false;
    } else {
        g.HighCloud = highCloud;
        g.LowCloud = lowCloud;
        SetIllumination(g, moonBase);
    }
    // The report belongs to the start of the night, whatever the clock showed before.
    g.ClockText = "1600";
    if (g.Illumination != before) Post_Message(g, "Weather changes...");

    Set_Weather_Effects(g);

    Post_Message(g, "Tonight's Weather... ");
    Post_Message(g, "    " + HighCloudText(g.HighCloud));
    Post_Message(g, "    " + LowCloudText(g.LowCloud));
    Post_Message(g, "    Illumination: " + Str(g.Illumination) + "%");
    Post_Message(g, "Weather Effects...");
    Post_Message(g, "    Interception: " + std::string(InterceptionRating(g.Illumination)));
    Post_Message(g, "    Bombing:      " + std::string(BombingRating(g.BombingWeather)));
    Post_Message(g, "    Landing:       " + g.LandingWeather);
    // Only drawn here: the pulse that called this sends the night's weather to the peer once,
    // in the message the night's record keeps as well.
    Draw_Weather_Panel(g);
}

void Set_Weather_Effects(Game& g)
{
    SetLandingWeather(g);
    SetBombingWeather(g);
}

void Show_Weather(Game& g)
{
    Draw_Weather_Panel(g);
    Tell_Peer_Weather(g);
}

void Draw_Weather_Panel(Game& g) { g.services.notifications->WeatherChanged(g); }

void Tell_Peer_Weather(Game& g)
{
    if (g.GameType == GameTypeCode::NetworkHost) {
        SendToPeer(g, kLiveMessage,
                   Outgoing<MessageCode::Weather>()
                       .Illumination(g.Illumination)
                       .HighCloud(g.HighCloud)
                       .LowCloud(g.LowCloud)
                       .Moon(g.MoonPhase));
    }
}

}  // namespace kav
