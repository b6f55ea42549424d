// Taking messages off the network, one at a time and in the order they came.
#pragma once

#include <string>

#include "engine/net/dispatcher.h"

namespace kav {

struct Game;

// The status list of received texts never holds more than this many lines plus the new one.
inline constexpr std::size_t kStatusListLimit = 100;

// Takes at most one waiting message. A notice of the session (sender 0) that a player joined or
// left refreshes the player list; a kind-3 line goes to the status list as "name>text"; a kind-5
// or kind-6 message goes to the status list, is carried out through the handler gate (held while
// a wait, a modal box or another handler runs) and, on a client, is recorded after it was carried
// out, also when it failed. Other kinds are dropped. True when a message was taken, so that the
// receive loop knows whether another may be waiting.
bool Receive_Net_Message(Game& g);

// Counts the session's players (PlayerCount) and refreshes the status window's player list.
void List_Players(Game& g);

}  // namespace kav
