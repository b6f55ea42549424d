// Taking messages off the network, one at a time and in the order they came.
#pragma once

#include <string>

#include "rules/protocol/dispatcher.h"
#include "rules/protocol/status_list.h"

namespace kav {

struct Game;

// Takes at most one waiting message, and none while a wait, a modal box or another handler runs:
// the messages then wait with the network, in its bounded queue. A notice of the session
// (sender 0) that a player joined or left refreshes the player list, and a lost connection shows
// the quit box; a kind-3 line goes to the status list as "name>text"; a kind-5 or kind-6 message
// goes to the status list, is carried out through the handler gate and, on a client, is recorded
// after it was carried out, also when it failed. Other kinds are dropped. True when a message
// was taken, so that the receive loop knows whether another may be waiting.
bool Receive_Net_Message(Game& g);

}  // namespace kav
