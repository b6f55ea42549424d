// Sending the whole campaign to the network peer, line by line as the game file holds it: the
// peer keeps the lines in a file of the same name in its saved-games folder (file_transfer.h) and
// loads it when told to, so both computers play the same campaign.
#pragma once

#include <optional>
#include <string>

namespace kav {

struct Game;
struct GameState;

// Sends FileBegin with the bare name, every line of the game file's eleven sections built from
// the campaign in memory, and FileEnd, each as a live message. Texts travel in double quotes and
// trimmed, numbers in the plain form (with its blank in sections 1-3, 10 and 11, without it in
// sections 4-8), transcript lines in the long form. Outside a network game nothing leaves the
// computer. A campaign whose counts promise more records than it holds sends nothing.
void Send_Game_Data(Game& g, const std::string& name);

// The game file the peer writes from Send_Game_Data's lines, each ended by CR LF: what a
// computer that sends its campaign loads itself, so that both go on from the same file. No value
// when the campaign would send nothing.
std::optional<std::string> TransferredGameFile(const GameState& g);

}  // namespace kav
