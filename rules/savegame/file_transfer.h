// Receiving a game file from the peer: the file name it gives, checked and kept to a bare name
// in the saved-games folder, and the lines kept until the transfer's end.
#pragma once

#include <string>
#include <string_view>

#include "rules/protocol/message_handlers.h"

namespace kav {

struct Game;

// The bare file name of a peer's name: its last path part (after "\" or "/"), trimmed, with
// ".btl" appended when it has no such ending. Empty when the name cannot be a saved game's: empty,
// "." or "..", beginning with a dot, holding a control character, or longer than
// kLongestReceivedName; `refusal` then says why.
std::string ReceivedFileName(std::string_view peerName, std::string* refusal);
inline constexpr std::size_t kLongestReceivedName = 80;

// The saved-games folder of this installation, and the file of a bare name in it.
std::string SavedGamesFolder(Game& g);
std::string SavedGamePath(Game& g, const std::string& bareName);

// A file the peer sent or asked for is kept as a new file (SaveNewGameFile, WriteNewFile); when
// it had to take another name than `asked`, the player is told so in a box: `what`, the name it
// took, and that it lies beside the file of the name asked for.
void TellKeptName(Game& g, const std::string& asked, const std::string& kept, const std::string& what);

// The steps of the transfer's messages, and their checks.
std::string CheckFileBegin(const Game& g, const ReceivedFields& f);
void FileBegin(Game& g, const ReceivedFields& f);
std::string CheckTransferOpen(const Game& g, const ReceivedFields& f);
void FileLine(Game& g, const ReceivedFields& f);
void FileEnd(Game& g, const ReceivedFields& f);
std::string CheckLoadReceivedFile(const Game& g, const ReceivedFields& f);
void LoadReceivedFile(Game& g, const ReceivedFields& f);

}  // namespace kav
