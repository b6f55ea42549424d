// The night's message list and the war-diary lines: the two sinks of everything the night
// tells the player. Texts are built in the shared MessageText (or passed in) and go to the list
// of the main window, the war diary and the network peer.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/checked_array.h"

namespace kav {

struct Game;

// One line of the night's message list: the clock, ":  " and the message.
struct MessageLine {
    int16_t InUse = 0;  // 0 free, 1 in use
    std::string Text;
    bool operator==(const MessageLine&) const = default;
};

// Lines 1..50, filled from 1 upward without gaps, oldest first; line 50 only ever holds the
// newest line for the moment before the list moves up, so at most 49 lines stay.
using MessageLineList = CheckedArray<MessageLine, 50>;

// The night's message list as the engine keeps it; the list box of the main window shows it.
struct NightMessages {
    MessageLineList MessageLines;
    int16_t LastMessageLine = 0;  // the line written last

    bool operator==(const NightMessages&) const = default;
};

// Empties every line of the list.
void ClearMessageLines(Game& g);

// Empties the night's message lines and the message list, and puts the speed back to normal:
// TickInterval 1000 and the game timer's interval with it. Every load and save and the end of
// a night do this.
void Reset_Messages_And_Speed(Game& g);

// Posts MessageText: to the peer (and the transcript), the war diary, and the message list with
// the clock in front; MessageText then holds the stamped line.
void Post_Message(Game& g);
// The same for a text built elsewhere: MessageText := text, then posted.
void Post_Message(Game& g, const std::string& text);

// Writes one line to the war diary only, and sends it to the peer. Silent during a replay.
void War_Diary_Line(Game& g, const std::string& text);

}  // namespace kav
