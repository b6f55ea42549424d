// The game's share of the program's start and end (see start_up.h).
#include "rules/savegame/start_up.h"

#include <bit>

#include "ports/game.h"
#include "ports/records/war_diary_file.h"
#include "rules/protocol/message_codec.h"
#include "rules/protocol/session_layer.h"
#include "rules/reference/binary_data_files.h"
#include "rules/reference/preferences.h"

namespace kav {

// The seed is the bit pattern of the single-precision seconds value, not its number; for example
// 12:00:00.500 gives 43200.5f, whose 32 bits widen to the 64-bit seed.
uint64_t StartUpSeed(const LocalDateTime& now)
{
    // Whole seconds since midnight run 0..86399 and fit an int; the milliseconds add a fraction
    // below one second.
    const float seconds = static_cast<float>(now.hour * 3600 + now.minute * 60 + now.second) +
                          static_cast<float>(now.millisecond) / 1000.0f;
    return std::bit_cast<uint32_t>(seconds);
}

void StartUpPreferences(Game& g)
{
    SetPreferenceDefaults(g);
    // The defaults come first, so every value the preferences file holds overrides its default and
    // every value it lacks keeps it.
    Binary_Data_Files(g, BinaryDataOperation::LoadPreferences);
}

void SeedDiceAtStartUp(Game& g) { g.dice.Seed(StartUpSeed(g.services.platform->Now())); }

void StartUpReferenceData(Game& g)
{
    g.AircraftFilePath = DataFilePath(g, "data/aircraft.dat");
    Binary_Data_Files(g, BinaryDataOperation::LoadAircraft);
    Binary_Data_Files(g, BinaryDataOperation::LoadEvents);
    g.SavedGamesFolder = g.services.platform->InstallationFolder() + "/Saved Games";
    // The drive field takes the same folder text as the saved-games folder.
    g.SavedGamesDrive = g.SavedGamesFolder;
}

void ShutDownGame(Game& g)
{
    // The quit message goes out before Exit_Network leaves the session, while the peer can still
    // be reached.
    if (g.IsNetworkGame()) SendToPeer(g, kLiveMessage, Outgoing<MessageCode::PlayerQuit>());
    Exit_Network(g);
    g.warDiary->Close();
}

}  // namespace kav
