// The night's clock of ticks: eight ticks of the game timer make a pulse, shown by the red hand
// of the small clock face, and the computer that resolves the night runs the pulse on the first
// tick of each round. A pause stops the ticks while the timer goes on firing.
#pragma once

#include "rules/week/pulse.h"

namespace kav {

struct Game;

// The game timer's ticks that make a pulse: TickStep runs 1..8.
inline constexpr int kTicksPerPulse = 8;

// The game timer's firing: while paused it only repeats the paused state to the peer (Nothing);
// otherwise it takes a tick and gives what the tick did.
[[nodiscard]] TickOutcome tmrGame_Timer(Game& g);

// One tick: TickStep moves on (8 is followed by 1), the peer or the recorded night hears of it,
// the windows are told (the clock ticked), and by the kind of game the pulse runs (tick 1 on the
// resolving computer) or a replayed night waits one tick interval. What the pulse did, or Nothing
// when none ran; when the night is over the caller runs the weekly turn (Turn_After_Night).
[[nodiscard]] TickOutcome Game_Tick(Game& g);

// Pauses a running night or resumes a paused one; nothing happens for any other Running value.
void Toggle_Pause(Game& g);

// The night paused or resumed on this computer: the running flag, the background sound, and the
// windows told (the maps and unit panels stay open in a pause only to a German player with the
// German pause feature). `tellPeer` sends the new state to the peer; a computer that follows its
// peer's pause tells nobody.
void PauseNight(Game& g, bool tellPeer);
void ResumeNight(Game& g, bool tellPeer);

}  // namespace kav
