// What the main window shows of the night's clock: the time and date labels and the hands of the
// small clock face, the tick hand, the pause and speed buttons, the status label of a pause, and
// the game timer that drives the night's ticks, each as the clock's rules leave the game.
#pragma once

namespace kav {

struct Game;

// The clock's time labels, the date, and the minute and hour hands from ClockHour and
// ClockMinute (a clock off the face, as only a damaged file gives, leaves the hands alone).
void Show_Clock_Face(Game& g);
// The tick hand back at the top, where every pulse starts it.
void Reset_Tick_Hand(Game& g);
// The tick hand at TickStep 1..8, once round the face per pulse, under the other two hands.
void Show_Tick_Hand(Game& g);

// The game timer as the game holds it: on or off by GameTimerRuns.
void Show_Game_Timer(Game& g);
// The game timer at TickInterval milliseconds a tick.
void Show_Game_Timer_Interval(Game& g);

// The two maps and the two unit-data panels take clicks, or (in a pause) do not.
void Enable_Maps_And_Panels(Game& g, bool enabled);

// Everything of the night's clock as a fresh game starts it: the game timer stopped at
// TickInterval, the speed blink and the night's seconds stopped, the pause and speed buttons
// greyed, no status screen or pause label of the last game, the maps and panels taking clicks.
void Show_Night_Machinery_Reset(Game& g);

// The status label of a paused night: "Game Paused" on red.
void Show_Paused_Status(Game& g);
// The night paused on this computer: the maps and unit panels shut unless `mapsStayOpen`, the
// resume button, the speed button greyed (its blink stopped at accelerated speed), and the
// status label ("Pausing Game..." until a network peer confirms) set to blink.
void Show_Night_Paused(Game& g, bool mapsStayOpen);
// The night resumed: maps and panels open, the pause button, the speed button enabled (blinking
// again at accelerated speed) and the status label gone.
void Show_Night_Resumed(Game& g);

// The speed button at normal speed: the normal picture and enabled when the player may change the
// speed, greyed and disabled when not.
void Show_Normal_Speed_Button(Game& g, bool playerMayChange);
// The game timer at the take-off's normal speed, the speed button no longer blinking.
void Show_Takeoff_Speed(Game& g);

}  // namespace kav
