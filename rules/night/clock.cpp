// The game clock and the reset of the night's machinery between games.
#include "rules/night/clock.h"

#include <fmt/format.h>

#include "ports/game.h"
#include "ports/records/war_diary_file.h"
#include "rules/campaign/calendar_weather.h"
#include "rules/night/raid_planning.h"
#include "rules/night/raid_route_display.h"
#include "rules/protocol/message_codec.h"
#include "rules/protocol/session_layer.h"
#include "rules/reports/messages.h"

namespace kav {

namespace {

// The only night of the calendar that begins on the last day of a month (31 October).
constexpr int kMonthEndWeek = 14;

// Day from sunrise up to (not including) sunset; true when it changed.
bool SetDayOrNight(Game& g)
{
    const int clock = ClockTextValue(g.ClockText);
    const bool day = ClockTextValue(g.SunriseText) <= clock && clock < ClockTextValue(g.SunsetText);
    const std::string text = day ? "Day" : "Night";
    if (text == g.DayNightText) return false;
    g.DayNightText = text;
    return true;
}

}  // namespace

int ClockTextValue(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    int value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && value < 100000; ++i) {
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

void Advance_Clock(Game& g)
{
    if (g.ClockHour == 24) g.ClockHour = 0;
    g.ClockMinute += 10;
    if (g.ClockMinute >= 60) {
        g.ClockMinute -= 60;
        g.ClockHour += 1;
        if (g.ClockHour > 23) {
            // Midnight: "2400" shows for one pulse with the new date.
            g.DayOfMonth += 1;
            if (g.Week == kMonthEndWeek) {
                g.DayOfMonth = 1;
                g.MonthName = "Nov";
            }
        }
    }
    g.services.notifications->ClockAdvanced(g);
    Update_Clock(g);
    if (g.GameType != GameTypeCode::NetworkClient) {
        SendToPeer(g, kRecordedMessage, Outgoing<MessageCode::ClockAdvance>());
    }
    g.warDiary->WriteLine("");
    g.warDiary->WriteLine("-----------------Time: " + g.ClockText + " -----------------------");
}

void ResetToMorning(Game& g)
{
    g.DayNightText = "Day";
    g.ClockHour = 9;
    g.ClockMinute = 0;
    g.SelectedUnit = 1;
}

void Update_Clock(Game& g)
{
    const bool turned = Set_Clock_Texts(g);
    Show_Clock(g, turned);
    Tell_Peer_Clock(g, turned);
}

void Set_Night_Start_Clock(Game& g)
{
    g.ClockHour = 16;
    g.ClockMinute = 0;
    Update_Clock(g);
}

bool Set_Clock_Texts(Game& g)
{
    g.ClockText = fmt::format("{:02d}{:02d}", g.ClockHour, g.ClockMinute);
    return SetDayOrNight(g);
}

void Show_Clock(Game& g, bool dayOrNightTurned)
{
    g.services.notifications->ClockChanged(g, dayOrNightTurned);
    // The weather panel switches between its day and night pictures, as the maps do.
    if (dayOrNightTurned) Draw_Weather_Panel(g);
}

void Tell_Peer_Clock(Game& g, bool dayOrNightTurned)
{
    if (dayOrNightTurned) Tell_Peer_Weather(g);
}

void Initialize_Game_Data(Game& g)
{
    g.warDiary->Close();

    // The game timer stops at normal speed, and nothing of the last game's pause or status
    // screen stays on show.
    g.TickInterval = kNormalTickMs;
    g.GameTimerRuns = false;
    // The next game's first night counts its ticks from the start, as the program's first night
    // does, whatever tick the last game's night stopped at: one turn file played again with the
    // same orders records the same night. (Between the nights of one game the count runs on.)
    g.TickStep = 0;
    g.services.notifications->NightMachineryReset(g);
    ForgetNetworkGame(g);

    for (int slot : g.Missions.Indices()) Clear_Mission(g, slot);
    Reset_Messages_And_Speed(g);
    // One route display serves every raid, so hiding it for the first raid slot hides it.
    Draw_Raid_Route(g, FirstRaidSlot, kHideRoute);
    g.services.notifications->RaidChoiceCleared(g);
}

}  // namespace kav
