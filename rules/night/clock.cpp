// The game clock and the reset of the night's machinery between games.
#include "rules/night/clock.h"

#include <fmt/format.h>

#include "ports/controls/main_window.h"
#include "ports/controls/pictures.h"
#include "ports/game.h"
#include "ports/records/war_diary_file.h"
#include "ports/services/situation_display_service.h"
#include "rules/campaign/calendar_weather.h"
#include "rules/night/raid_planning.h"
#include "rules/night/raid_route_display.h"
#include "rules/protocol/message_codec.h"
#include "rules/reports/messages.h"

namespace kav {

namespace {

struct HandEnd {
    int x2, y2;
};

// The clock face is 25 x 25 pixels; every hand starts at its centre.
constexpr int kFaceCentre = 12;

// Outer end of the minute hand for minutes 0, 10, .. 50.
constexpr HandEnd kMinuteHand[6] = {{12, 3}, {19, 8}, {20, 16}, {12, 21}, {4, 16}, {5, 8}};

// Outer end of the hour hand on a twelve-hour face, up to half past and after it.
constexpr HandEnd kHourHand[12] = {{12, 5}, {14, 7}, {17, 9},  {19, 12}, {18, 15}, {14, 18},
                                   {12, 19}, {8, 17}, {5, 14}, {5, 12},  {7, 9},   {9, 6}};
constexpr HandEnd kHourHandLate[12] = {{14, 6}, {17, 8}, {19, 11}, {19, 14}, {16, 17}, {13, 19},
                                       {9, 18}, {6, 16}, {5, 13},  {6, 10},  {8, 7},   {11, 5}};

// The tick hand's first position, where every pulse starts it.
constexpr HandEnd kTickHandStart = {12, 4};

// The only night of the calendar that begins on the last day of a month (31 October).
constexpr int kMonthEndWeek = 14;

void SetHand(Game& g, Control<ControlKind::Line> hand, HandEnd end)
{
    MainWindow(g).SetLine(hand, kFaceCentre, kFaceCentre, end.x2, end.y2);
}

void SetClockHands(Game& g)
{
    if (g.ClockMinute >= 0 && g.ClockMinute <= 60 && g.ClockMinute % 10 == 0) {
        SetHand(g, frmKAV::linMinute2, kMinuteHand[(g.ClockMinute / 10) % 6]);
    }
    if (g.ClockHour >= 0 && g.ClockHour <= 24) {
        const int hour = g.ClockHour % 12;
        SetHand(g, frmKAV::linHour2, g.ClockMinute > 30 ? kHourHandLate[hour] : kHourHand[hour]);
    }
}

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
    SetHand(g, frmKAV::linTimer2, kTickHandStart);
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
    Update_Clock(g);
    if (g.GameType != GameTypeCode::NetworkClient) {
        SendToPeer(g, kRecordedMessage, NetMessage(MessageCode::ClockAdvance));
    }
    g.warDiary->WriteLine("");
    g.MessageText = "-----------------Time: " + g.ClockText + " -----------------------";
    g.warDiary->WriteLine(g.MessageText);
}

void Update_Clock(Game& g)
{
    const bool turned = Set_Clock_Texts(g);
    Show_Clock(g, turned);
    Tell_Peer_Clock(g, turned);
}

bool Set_Clock_Texts(Game& g)
{
    g.ClockText = fmt::format("{:02d}{:02d}", g.ClockHour, g.ClockMinute);
    return SetDayOrNight(g);
}

void Show_Clock(Game& g, bool dayOrNightTurned)
{
    WindowControls window = MainWindow(g);
    window.SetCaption(frmKAV::lblTime, g.ClockText + " hrs");
    window.SetCaption(frmKAV::lblTime2, g.ClockText + " hrs");
    window.BringToFront(frmKAV::lblTime2);
    window.SetCaption(frmKAV::lblDay, std::to_string(g.DayOfMonth));
    window.SetCaption(frmKAV::lblMonth, g.MonthName);
    SetClockHands(g);
    // The maps and the weather panel switch between their day and night pictures.
    if (dayOrNightTurned) {
        g.services.display->Load_Map(g);
        Draw_Weather_Panel(g);
    }
}

void Tell_Peer_Clock(Game& g, bool dayOrNightTurned)
{
    if (dayOrNightTurned) Tell_Peer_Weather(g);
}

void Enable_Maps_And_Panels(Game& g, bool enabled)
{
    WindowControls window = MainWindow(g);
    window.SetEnabled(frmKAV::picMap, enabled);
    window.SetEnabled(frmKAV::picMap2, enabled);
    window.SetEnabled(frmKAV::picUnitData, enabled);
    window.SetEnabled(frmKAV::PicUnitData2, enabled);
}

void Initialize_Game_Data(Game& g)
{
    g.warDiary->Close();

    WindowControls window = MainWindow(g);
    g.TickInterval = 1000;
    window.SetTimerInterval(frmKAV::tmrGame, g.TickInterval);
    window.SetTimerEnabled(frmKAV::tmrGame, false);
    window.SetTimerEnabled(frmKAV::tmrGSpeed, false);
    window.SetTimerEnabled(frmKAV::tmrTime, false);

    // Pause and speed buttons greyed until a night runs.
    window.SetPicture(frmKAV::imgMMenu[16], Picture::PauseGreyed);
    window.SetEnabled(frmKAV::imgMMenu[16], false);
    window.SetToolTip(frmKAV::imgMMenu[16], "Pause Game (Click or Press \"SPC\")");
    window.SetPicture(frmKAV::imgMMenu[18], Picture::SpeedGreyed);
    window.SetEnabled(frmKAV::imgMMenu[18], false);

    // A fresh campaign shows nothing of the last one: the status screen, left open by the
    // final status of a campaign that was over, would lie under the next game's panels.
    window.SetVisible(frmKAV::picVStatus, false);
    // Nor anything of a pause the last game was left in: the next game's maps and unit panels
    // take clicks, and no "Game Paused" flashes over them.
    Enable_Maps_And_Panels(g, true);
    window.SetTimerEnabled(frmKAV::tmrMPStatus, false);
    window.SetVisible(frmKAV::lblMPStatus, false);

    for (int slot : g.Missions.Indices()) Clear_Mission(g, slot);
    Reset_Messages_And_Speed(g);
    // One route display serves every raid, so hiding it for the first raid slot hides it.
    Draw_Raid_Route(g, FirstRaidSlot, kHideRoute);
    Clear_Raid_Panel(g);
}

}  // namespace kav
