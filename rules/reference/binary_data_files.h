// Reading the reference data at start-up and reading and saving the player's preferences: the
// four operations on the game's binary data files.
#pragma once

#include <string>
#include <string_view>

namespace kav {

struct Game;

// The operations of Binary_Data_Files.
namespace BinaryDataOperation {
inline constexpr int LoadAircraft = 3;      // AircraftFilePath into AircraftTypes
inline constexpr int LoadEvents = 6;        // the events file into EventCP and SpecialEvents
inline constexpr int LoadPreferences = 12;  // the preferences file into the saved option flags
inline constexpr int SavePreferences = 13;  // the saved option flags into the preferences file
}  // namespace BinaryDataOperation

// Runs one operation; any other number does nothing. A file that is missing, cannot be read or
// ends too soon is reported in the "  File Error!" box and the caller goes on with what the
// tables hold: whole records read stay, the others keep what they held. A missing preferences
// file is no error: the options keep their defaults until the player saves them.
void Binary_Data_Files(Game& g, int operation);

// Where a data file lives: the installation folder followed by the file's name.
std::string DataFilePath(Game& g, std::string_view fileName);

}  // namespace kav
