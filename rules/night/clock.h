// The game clock: the night's time of day in ten-minute pulses, the date that moves at
// midnight, and day or night against the week's sunrise and sunset.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kav {

struct Game;

// Moves the clock on ten minutes, once per pulse; writes the time line into the war diary.
void Advance_Clock(Game& g);

// Rebuilds ClockText, the clock labels and hands and the day-or-night state from the clock.
void Update_Clock(Game& g);

// A four-digit clock text read as a number, "0420" as 420; what is not a number gives 0.
int ClockTextValue(std::string_view text);

// Resets the night's machinery before a new or loaded campaign and when a game is left.
void Initialize_Game_Data(Game& g);

}  // namespace kav
