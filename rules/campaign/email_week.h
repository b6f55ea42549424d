// The week's draws in a game by e-mail. The British player's computer rolls every week over
// (the German one only resolves the night and hands the turn back), so it alone draws the week's
// weather, reinforcements, withdrawals, command points, special event and demand. All but the
// event are campaign records that the turn file saves; the event travels in the British turn
// file's transcript, and the German computer shows it rather than drawing one of its own.
#pragma once

#include <cstdint>

namespace kav {

struct Game;
struct GameState;

// On the British e-mail player's computer, after the roll-over has drawn the week's event:
// records it (with the week) in the transcript the turn file will carry.
void Record_Week_Event(Game& g);

// The event recorded for the current week in the loaded transcript; 0 when there is none (week
// 1, or a turn file that does not carry it).
int16_t Week_Event_Of_Turn_File(const GameState& g);

// On the German e-mail player's computer, once the British turn file is taken: the week's event
// from the file, and the player's command points and the special events as the British computer
// left them. Nothing is drawn and no points are reset.
void Take_Week_Of_Turn_File(Game& g);

}  // namespace kav
