// The campaign calendar (44 weekly nights from 1 August to 29 May, and the week after the last)
// with the sun times of each week, and the weather: moon, clouds and what they mean for
// interception, bombing and landing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ports/records/night_week.h"

namespace kav {

struct Game;

// One row of the calendar: the date of the week's night and its sun times.
struct CalendarWeek {
    int16_t Day;
    std::string_view Month;
    std::string_view Sunrise;
    std::string_view Sunset;
    int16_t NightLength;  // pulses of darkness
    int16_t SunsetPulse;  // first dark pulse, the earliest take-off
};

// The calendar row of a week 1..45 (kFirstWeekAfterCampaign marks the end of the campaign);
// nullptr for any other week.
const CalendarWeek* CalendarRow(int week);

// Advances the week and sets the date of its night; after week 44 the date stays.
void Next_Week_Date(Game& g);
// Sets the week's sun times and night length, advances the moon and draws fresh clouds.
void Weekly_Weather(Game& g);
// The calendar part of the week's weather alone: the sun times, the night's length and the
// earliest take-off. A network client takes these from the calendar and its weather from the host.
void WeeklySunTimes(Game& g);
// Tells the windows the week's sunset and sunrise stand (SunTimesChanged).
void Show_Sun_Times(Game& g);
// Lets the clouds drift at the first pulse of the night, posts the night's weather report and
// tells the windows; the pulse sends the weather to the peer. A weather given for the night
// (NightWeatherGiven) is reported as it stands.
void Change_Weather(Game& g);
// Tells the windows the weather changed; a network host sends the weather to the client.
void Show_Weather(Game& g);
// Its two halves: the windows told (WeatherChanged), and the weather sent to the client by a
// network host.
void Draw_Weather_Panel(Game& g);
void Tell_Peer_Weather(Game& g);
// Sets the landing and bombing weather from the clouds and the illumination: after the host's
// weather operations and on the client when their Weather message comes.
void Set_Weather_Effects(Game& g);

// The figures of the weather, shared by the two weather operations and the panel.
int16_t MoonBase(int moonPhase);                // -1 new, 3 half, 6 full moon
std::string_view CloudName(int cloud);          // "Clear" .. "Overcast"; empty outside 1..4
std::string HighCloudText(int cloud);           // "High Clouds: Scattered"
std::string LowCloudText(int cloud);            // "Low Clouds: Overcast"
std::string_view InterceptionRating(int illumination);
std::string_view BombingRating(int bombingWeather);

}  // namespace kav
