// Receiving a game file from the peer: the file name it gives, checked and kept to a bare name
// in the saved-games folder, and the lines kept until the transfer's end.
#pragma once

#include <cstdint>
#include <functional>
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

// What the peer may have this computer write in its saved-games folder in one session, the games
// it sends and the saves it asks for together: far more than a whole campaign's saves, and far
// less than a disk. A file is written while the session has written fewer files and bytes.
inline constexpr int32_t kMostFilesFromPeer = 200;
inline constexpr int64_t kMostBytesFromPeer = int64_t{64} << 20;

// Why no further file of the peer's is written in this session, or empty while one may be.
std::string PeerFilesRefusal(const Game& g);
// Counts a file written for the peer against the session's bounds.
void PeerFileWritten(Game& g, std::size_t bytes);

// Tells the player of a file from the peer: the first time in a phase of the week by `showBox`,
// after that as `line` in the status window, so that a peer that sends file after file opens
// one box and not one for each.
void TellOfPeerFile(Game& g, const std::function<void()>& showBox, const std::string& line);

// A file the peer sent or asked for is kept as a new file (SaveNewGameFile, WriteNewFile); when
// it had to take another name than `asked`, the player is told so (TellOfPeerFile): `what`, the
// name it took, and that it lies beside the file of the name asked for (KeptNameText).
void TellKeptName(Game& g, const std::string& asked, const std::string& kept, const std::string& what);
std::string KeptNameText(const std::string& what, const std::string& kept);

// The steps of the transfer's messages, and their checks.
std::string CheckFileBegin(const Game& g, const ReceivedFields& f);
void FileBegin(Game& g, const ReceivedFields& f);
std::string CheckTransferOpen(const Game& g, const ReceivedFields& f);
void FileLine(Game& g, const ReceivedFields& f);
void FileEnd(Game& g, const ReceivedFields& f);
std::string CheckLoadReceivedFile(const Game& g, const ReceivedFields& f);
void LoadReceivedFile(Game& g, const ReceivedFields& f);

}  // namespace kav
