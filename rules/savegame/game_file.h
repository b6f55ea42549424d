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
struct FileProblem;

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
// "  File Error!" box, "Cannot load ... " or "Cannot save ... " with the path and, on a second
// line, the reason in plain words (file_io.h). True when the file was loaded or saved. A load
// here shows nothing of the loaded game; a caller that shows it uses Load_Game_File.
bool Game_File(Game& g, int16_t mode);

// What a load changed beyond the campaign it took over, for the two steps that follow it: the
// windows show the loaded game (SituationDisplayService::Show_Loaded_Game), then the peer is
// told (Tell_Peer_Loaded_Game). The loaded clock may have turned day to night or back.
struct LoadedGame {
    bool dayOrNightTurned = false;
};

// The load of Game_File: the file at the path set with SetGameFilePath read, checked and taken
// over, with the "  File Error!" box when it cannot be. No value when the campaign stays as it
// was.
std::optional<LoadedGame> Load_Game_File(Game& g);

// What the peer hears of a load: the weather, from a network host, when the loaded clock turned
// day to night or back.
void Tell_Peer_Loaded_Game(Game& g, const LoadedGame& loaded);

// The "  File Error!" box: `what` ("Cannot load ... ", "Cannot save ... ") and the path as the
// game holds it (a short path with the blanks of its 100-character field, a longer one whole),
// then, on a line of its own, the reason in plain words.
void ShowGameFileError(Game& g, std::string_view what, std::string path, const FileProblem& problem);

// Saves the campaign as a new file in the folder, the way a file that the peer sends or asks for
// is kept: under `name`, or, when anything stands under that name, under the first free name
// beside it ("Game1 (2).btl"); nothing is replaced and no link is followed (WriteNewFile). The
// file holds the path it was saved under, which becomes GameFilePath. The name saved under, or
// empty when the save failed and the "  File Error!" box was shown; `bytes` gets the file's size.
std::string SaveNewGameFile(Game& g, const std::string& folder, const std::string& name, std::size_t& bytes);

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

// Loads the campaign from the bytes of a game file: reads and checks it into a fresh copy, then
// takes the copy over and rebuilds what the loader derives (the German mission types, the
// airfields' units and the cities' flak, the clock's texts, the victory status); nothing is
// shown. When the bytes are not a whole game file nothing at all changes, the result is false,
// `error` (when given) names the first bad item and `line` (when given) the line of the file
// that holds it (0 when no line can be named). `loaded` (when given) gets what the windows and
// the peer follow.
bool LoadCampaignFromGameFile(Game& g, std::string_view bytes, std::string* error = nullptr,
                              long long* line = nullptr, LoadedGame* loaded = nullptr);

}  // namespace kav
