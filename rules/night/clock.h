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

// Rebuilds ClockText, the clock labels and hands and the day-or-night state from the clock. A
// turn from day to night or back loads the maps' pictures anew and shows the weather (which a
// network host sends to the client).
void Update_Clock(Game& g);
// Its three steps. ClockText and DayNightText from the clock, true when day turned to night or
// back; the labels and hands, and on a turn the maps' pictures and the weather panel; and the
// weather told to the client on a turn.
bool Set_Clock_Texts(Game& g);
void Show_Clock(Game& g, bool dayOrNightTurned);
void Tell_Peer_Clock(Game& g, bool dayOrNightTurned);

// A four-digit clock text read as a number, "0420" as 420; what is not a number gives 0.
int ClockTextValue(std::string_view text);

// The two maps and the two unit-data panels take clicks, or (in a pause) do not.
void Enable_Maps_And_Panels(Game& g, bool enabled);

// Resets the night's machinery before a new or loaded campaign and when a game is left.
void Initialize_Game_Data(Game& g);

}  // namespace kav
