// Taking messages off the network, one at a time and in the order they came.
#pragma once

#include <string>

namespace kav {

struct Game;

// The status list of received texts never holds more than this many lines plus the new one.
inline constexpr std::size_t kStatusListLimit = 100;

// Takes at most one waiting message. A notice of the session (sender 0) that a player joined or
// left refreshes the player list; a kind-3 line goes to the status list as "name>text"; a kind-5
// or kind-6 message goes to the status list, is carried out through the handler gate (held while
// a wait, a modal box or another handler runs) and, on a client, is recorded after it was carried
// out, also when it failed. Other kinds are dropped.
void Receive_Net_Message(Game& g);

// Carries out one message (also each line of a recorded night); the result says why it failed.
// Placeholder until "The message dispatcher: set-up, control and night messages, and the checks on
// every peer message" lands: it parses the text, carries out nothing and says so, so a replay
// stops at its first entry.
std::string Process_Net_Message(Game& g, const std::string& text);

// Refreshes the status window's player list.
// Placeholder until the later network issues bring the status window.
void List_Players(Game& g);

}  // namespace kav
