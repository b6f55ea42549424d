// The night's message list and the war-diary lines: the two sinks of everything the night
// tells the player. Each text is handed to its sink and goes to the list of the main window, the
// war diary and the network peer.
#pragma once

#include <string>

namespace kav {

struct Game;

// Empties every line of the list.
void ClearMessageLines(Game& g);

// Empties the night's message lines and the message list, and puts the speed back to normal:
// TickInterval 1000 and the game timer's interval with it. Every load and save and the end of
// a night do this.
void Reset_Messages_And_Speed(Game& g);
// Its two halves: the message lines emptied and TickInterval 1000; the message list and the game
// timer's interval shown so.
void Reset_Message_Lines_And_Speed(Game& g);
void Show_Messages_And_Speed_Reset(Game& g);

// Posts `text`: to the peer (and the transcript), the war diary, and the message list with the
// clock in front.
void Post_Message(Game& g, const std::string& text);

// Writes one line to the war diary only, and sends it to the peer. Silent during a replay.
void War_Diary_Line(Game& g, const std::string& text);

}  // namespace kav
