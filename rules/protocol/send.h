// Sending a message to the network peer, and recording the night's messages in the turn
// transcript so that a recorded night can be played back.
#pragma once

#include <string>

#include "rules/protocol/message_codec.h"

namespace kav {

struct Game;

// Build the text with NetMessage and send it with SendToPeer (rules/protocol/message_codec.h).

// Sends `text` to the peer in a network game and records a kind-6 text where this computer
// keeps the night's record (single player, play by e-mail, network host). Nothing is recorded
// while a recorded night is being replayed. Transport errors are the transport's.
void Send_Net_Message(Game& g, int kind, const std::string& text);

// Appends a copy of `text` to the turn transcript.
void Record_Message(Game& g, const std::string& text);

}  // namespace kav
