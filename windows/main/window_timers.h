// The ticks of the main window's timers other than the game timer (rules/week/game_tick.h)
// and the video timer (rules/reports/event_clips.h): the speed button's and the status label's
// blinking, the night's seconds, the command points flash, the held button's repeat, the bomb
// burst, and the two one-shot timers that change windows after the current event. What they
// count between ticks lives in the game's play state.
#pragma once

namespace kav {

struct Game;

// tmrGSpeed, 500 ms: the accelerated speed button blinks between its two pictures.
void tmrGSpeed_Timer(Game& g);
// tmrTime, 1000 ms: one more real second of the night.
void tmrTime_Timer(Game& g);
// tmrMPStatus, 500 ms: the status label blinks.
void tmrMPStatus_Timer(Game& g);
// tmrFlash, 300 ms: the command points label flashes three times and the timer stops itself.
void tmrFlash_Timer(Game& g);
// tmrButtonP, 300 ms: a click, then the held button's action again (RepeatAction); with
// RepeatAction 0 the timer stops itself.
void tmrButtonP_Timer(Game& g);
// tmrBomb, 100 ms: one of the bomb burst's 36 steps; a burst started while one runs shares
// the running steps.
void tmrBomb_Timer(Game& g);
// Timer1, once: back to the game set-up with a fresh campaign.
void Timer1_Timer(Game& g);
// Timer3, once: the host or join window of a network game.
void Timer3_Timer(Game& g);
// tmrClosing, once after the closing screen's five seconds: the default pointer and the timer
// off; the window then unloads, which ends the program.
void tmrClosing_Timer(Game& g);

}  // namespace kav
