// Where the next game-file load or save goes. GameFilePath holds at most 100 characters, and
// that is what a game file stores; the file itself is opened with the whole path, so a long
// installation folder never sends a save to a cut-off path. Beside it, where the aircraft file of
// the installation is read from. None of it is saved with the game.
#pragma once

#include <string>

namespace kav {

struct GameFileLocation {
    // The whole path last given to SetGameFilePath.
    std::string GameFileFullPath;
    // Where the file window opens: the saved-games folder of the installation folder at first,
    // then the folder and drive of the last load or save.
    std::string SavedGamesFolder;
    std::string SavedGamesDrive;
    // The aircraft file of the installation, set by start-up before the file is read.
    std::string AircraftFilePath;

    bool operator==(const GameFileLocation&) const = default;
};

}  // namespace kav
