// The chat between the two players of a network game, as the game decides it: the history of
// lines, the keys of the chat input, sending a line, receiving one and the blink of the incoming
// list. The chat window (ui/net/frmKAVCommo) calls these with its events and shows what they
// return; the history lives in the game for the whole run.
#pragma once

#include <string>
#include <vector>

namespace kav {

struct Game;

// The input is sent by itself when a key brings the count past this.
inline constexpr int kChatAutoSendKeys = 152;
// The timer ticks of one blink, every 500 ms.
inline constexpr int16_t kChatBlinkTicks = 6;
inline constexpr int kChatBlinkIntervalMs = 500;

// The keys the chat input treats apart.
namespace ChatKey {
inline constexpr int Backspace = 8;
inline constexpr int Enter = 13;
inline constexpr int Bar = 124;        // "|"
inline constexpr int BrokenBar = 0xA6;  // the message separator
}  // namespace ChatKey

// The line becomes the newest; the oldest of the thirty is dropped.
void ChatPush(Game& g, const std::string& sender, const std::string& text);
// The rows of the incoming list, newest first: " From " + sender + ": " + text, both trimmed,
// for the 29 newest lines in use (the oldest kept line is never listed).
std::vector<std::string> ChatRows(const Game& g);

// Sends `input` (the chat window's send, its Enter and its automatic send): the map's click mode
// back to the one saved at the click into the input, the count cleared, the ChatMessage sent in a
// network game, the line pushed as typed and listed, and `input` emptied.
void Chat_Send(Game& g, std::string& input);

// The player clicked into the input: the map's click mode is saved and set to typing, the count
// cleared and `input` emptied.
void Chat_InputClicked(Game& g, std::string& input);

// A key typed into the input, before it reaches the input (`key` its character code, Enter 13,
// backspace 8). Changes `input` as the key's rules say and returns whether the key itself then
// goes into the input: Enter sends and adds nothing; "|" and the separator "¦" clear the whole
// input with sound 101 and add nothing; any other key goes in, and the key that brings the count
// past 152 first sends the input, so that it starts the next line.
bool Chat_KeyPress(Game& g, int key, std::string& input);

// One tick of the blink timer: what the incoming list's background becomes.
enum class ChatBlink {
    Unchanged,
    WindowColour,
    MenuColour,
    MenuColourAndStop,  // the blink is over: the timer goes off
};
ChatBlink Chat_BlinkTick(Game& g);

// A line from the peer (the ChatMessage receiver): the chat window shown at its place when it is
// not visible, the line pushed and listed, the blink started and the chat sound played.
void Chat_Received(Game& g, const std::string& sender, const std::string& text);

// Sends one chat line to the peer as this player's (the host's "Let's Play..." goes this way
// too); nothing is pushed into this computer's history.
void SendChatLine(Game& g, const std::string& text);

}  // namespace kav
