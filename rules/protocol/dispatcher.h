// Carrying out one message from the peer, or one line of a recorded night.
//
// Every message is checked whole before its first step: the parse, the 16-bit rule of its number
// fields, the side it may come from (declared with its code in kMessageTable), the range of
// every field its steps read, in a network game the phase in which it comes (kMessagePhases),
// and what those steps would read (a transfer that is open, a Gruppe with an airfield). A
// refused message changes, writes and sends nothing, and says why.
#pragma once

#include <string>

namespace kav {

struct Game;
class NetMessage;

// Carries out one message; the empty text when it was carried out or is one that does nothing
// (an unknown code or sub-code), otherwise why it was refused. Never throws. A recorded night
// is replayed with ReplayActive set: then only the codes a recorded night holds are taken.
std::string Process_Net_Message(Game& g, const std::string& text);

// A change the player made on this computer, carried out by the very steps that carry it out on
// the peer, with the values as the message carries them, and then sent with `kind` (in a network
// game; a recorded message is also recorded elsewhere). The caller has made its own checks and
// played its sound. The empty text when it was carried out and sent, otherwise why the steps
// refused it: then nothing changed and nothing was sent.
std::string Carry_Local_Change(Game& g, const NetMessage& message, int kind);

}  // namespace kav
