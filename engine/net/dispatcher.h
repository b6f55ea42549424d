// Carrying out one message from the peer, or one line of a recorded night.
//
// Every message is checked whole before its first step: the parse, the 16-bit rule of its number
// fields, the side it may come from (declared with its code in kMessageTable), the range of
// every field its steps read, and what those steps would read (a transfer that is open, a Gruppe
// with an airfield). A refused message changes, writes and sends nothing, and says why.
#pragma once

#include <string>

namespace kav {

struct Game;

// Carries out one message; the empty text when it was carried out or is one that does nothing
// (an unknown code or sub-code), otherwise why it was refused. Never throws. A recorded night
// is replayed with ReplayActive set: then only the codes a recorded night holds are taken.
std::string Process_Net_Message(Game& g, const std::string& text);

}  // namespace kav
