// A British raid's planned flight: pulses out and back, the clock times of take-off, time over
// target and landing, and the route's length in miles.
#pragma once

#include <optional>
#include <string>

namespace kav {

struct Game;

// The 24-hour clock text of a pulse of the night: pulse 0 is "1600", 48 "2400", 49 "0010",
// 96 "0800" the next morning.
std::string Pulse_To_Clock(int pulse);

// Times a British raid (slot 31..45, Side 1) from its route, take-off pulse and kind, writes the
// times into the raid and its target, and tells the windows the raid's times. Other slots and
// raids without a route are left alone.
void Calculate_Raid_Times(Game& g, int slot);
// The same times told to the windows for a raid the player looks at (stepping through the raids,
// the night's pulses), worked out without changing the raid's plan or its target.
void Show_Raid_Times(Game& g, int slot);

// Whether the raid's route, with route point `point` (10..15) moved to (x, y), is short enough
// to be timed; any other point number leaves the route as it is.
bool Raid_Route_Fits(const Game& g, int slot, int point, float x, float y);

// The pulse at which the raid reaches point 1..8 of its route (1..3 W1..W3, 4..6 R1..R3,
// 7 the target, 8 home); no value for a slot that holds no raid.
std::optional<float> Raid_Time_At_Point(Game& g, int slot, int point);

}  // namespace kav
