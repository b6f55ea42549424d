// Loading and saving a whole campaign as a game file: saved games, the automatic saves, the
// play-by-e-mail turn files and the start file of every new campaign all go through Game_File.
// A file that is not a whole, sound campaign is refused and the campaign in memory stays as it
// was; a save that fails leaves the previous file on disk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kav {

struct Game;
struct GameState;

// The largest game file the game reads. The longest campaigns, transcripts and all, make files
// of well under 100 KB; a file many times larger is no game file and is refused before it is read.
inline constexpr std::size_t kMaxGameFileBytes = std::size_t{4} << 20;

// Game_File modes; any other mode does nothing.
namespace GameFileMode {
inline constexpr int16_t Load = 1;
inline constexpr int16_t Save = 2;
}  // namespace GameFileMode

// Loads (mode 1) or saves (mode 2) the campaign at the path set with SetGameFilePath. A file
// that cannot be opened or is not a whole campaign, or a save that fails, shows the
// "  File Error!" box. True when the file was loaded or saved.
bool Game_File(Game& g, int16_t mode);

// Sets the path of the next load or save: GameFilePath gets its first 100 characters (what a
// game file stores), the file is opened with the whole of it.
void SetGameFilePath(Game& g, std::string_view path);

// The path Game_File opens: the whole path given to SetGameFilePath while GameFilePath still
// holds its beginning; otherwise (a caller set GameFilePath itself, or a load replaced it)
// GameFilePath without its trailing blanks.
std::string GameFileIoPath(const GameState& g);

// The campaign as the bytes of a game file; no value when a growing list holds fewer records
// than its count says.
std::optional<std::string> CampaignToGameFile(const GameState& g);

// Loads the campaign from the bytes of a game file and rebuilds what the loader derives (the
// German mission types, the airfields and cities on the maps, the clock, the victory status).
// When the bytes are not a whole game file nothing at all changes, the result is false and
// `error` (when given) names the first bad item.
bool LoadCampaignFromGameFile(Game& g, std::string_view bytes, std::string* error = nullptr);

}  // namespace kav
