// The game clock: the night's time of day in ten-minute pulses, the date that moves at
// midnight, and day or night against the week's sunrise and sunset.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ports/records/tick_lengths.h"

namespace kav {

struct Game;

// Moves the clock on ten minutes, once per pulse; writes the time line into the war diary.
void Advance_Clock(Game& g);

// Rebuilds ClockText and the day-or-night state from the clock and tells the windows (the clock
// changed). A turn from day to night or back shows the weather anew (which a network host sends
// to the client).
void Update_Clock(Game& g);
// Its three steps. ClockText and DayNightText from the clock, true when day turned to night or
// back; the windows told that the clock changed, and on a turn the weather panel; and the
// weather told to the client on a turn.
bool Set_Clock_Texts(Game& g);
void Show_Clock(Game& g, bool dayOrNightTurned);
void Tell_Peer_Clock(Game& g, bool dayOrNightTurned);

// The morning a week's planning begins in, for a new campaign and after every night: day at
// 0900 with the first unit selected. The day text comes with the hour, so the clock's next
// update finds no turn from night to day to show or to tell the peer.
void ResetToMorning(Game& g);

// The clock at the night's start, 1600, with its text and day or night as Update_Clock leaves
// them: the host's night, the client's as the host's night comes, and a recorded night played
// back all begin here.
void Set_Night_Start_Clock(Game& g);

// A four-digit clock text read as a number, "0420" as 420; what is not a number gives 0.
int ClockTextValue(std::string_view text);

// Resets the night's machinery before a new or loaded campaign and when a game is left: the
// game timer stopped at normal speed and its tick count at the start, the missions, messages,
// route display and raid panel cleared. Every end of a game passes here, so the last game's
// dealings with a network peer end here too (ForgetNetworkGame).
void Initialize_Game_Data(Game& g);

}  // namespace kav
