// The operations on the game's binary data files. Reading never creates or changes a file, and
// saving the preferences never leaves a half-written file behind.
#include "rules/reference/binary_data_files.h"

#include <filesystem>
#include <system_error>

#include "ports/controls/answer_box.h"
#include "ports/game.h"
#include "rules/files/file_io.h"
#include "rules/reference/aircraft_types.h"
#include "rules/reference/preferences.h"
#include "rules/reference/special_events.h"

namespace kav {

namespace {

// The "  File Error!" box with its text and, on a line of its own, the reason.
void ShowFileError(Game& g, const std::string& text, const FileProblem& problem)
{
    ShowAnswerBox(g, "  File Error!", text + "\n" + FileProblemText(problem), "OK", 1);
}

// A file that was read but holds too few records.
constexpr FileProblem kDamaged{FileProblem::Kind::Damaged, 0, 0};

// The files have fixed sizes; a file far larger than its size is refused before it is read.
constexpr std::size_t ReadLimit(std::size_t fileSize) { return fileSize + 65536; }

void LoadAircraft(Game& g)
{
    FileProblem problem = kDamaged;
    const auto bytes = ReadFileBytes(g.AircraftFilePath, ReadLimit(AircraftFileSize), &problem);
    if (!bytes || DecodeAircraftFile(*bytes, g.AircraftTypes.Writable()) < LastAircraftType)
        ShowFileError(g, "Cannot load aircraft file!", problem);
}

void LoadEvents(Game& g)
{
    g.CurrentEvent = 0;
    FileProblem problem = kDamaged;
    const auto bytes = ReadFileBytes(DataFilePath(g, EventsFileName), ReadLimit(EventsFileSize), &problem);
    if (!bytes || !DecodeEventsFile(*bytes, g.EventCP, g.SpecialEvents.Writable()).Complete())
        ShowFileError(g, "Cannot load Events file!", problem);
}

bool Exists(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::exists(path, ec) || ec;
}

void LoadPreferences(Game& g)
{
    const std::string path = DataFilePath(g, PreferencesFileName);
    if (!Exists(path)) return;  // first run: the defaults stand
    FileProblem problem = kDamaged;
    const auto bytes = ReadFileBytes(path, ReadLimit(PreferencesFileSize), &problem);
    if (!bytes || DecodePreferences(*bytes, g) < PreferenceValueCount)
        ShowFileError(g, "Cannot load preferences file!", problem);
}

void SavePreferences(Game& g)
{
    const std::string path = DataFilePath(g, PreferencesFileName);
    // Whatever a longer file holds after the saved values is kept, so it must be read first.
    std::string existing;
    FileProblem problem;
    if (Exists(path)) {
        const auto bytes = ReadFileBytes(path, ReadLimit(PreferencesFileSize), &problem);
        if (!bytes) return ShowFileError(g, "Cannot save preferences file!", problem);
        existing = *bytes;
    }
    if (!ReplaceFileContents(path, OverlayPreferences(existing, g), &problem))
        ShowFileError(g, "Cannot save preferences file!", problem);
}

}  // namespace

std::string DataFilePath(Game& g, std::string_view fileName)
{
    return g.services.platform->InstallationFolder() + "/" + std::string(fileName);
}

void Binary_Data_Files(Game& g, int operation)
{
    switch (operation) {
        case BinaryDataOperation::LoadAircraft: return LoadAircraft(g);
        case BinaryDataOperation::LoadEvents: return LoadEvents(g);
        case BinaryDataOperation::LoadPreferences: return LoadPreferences(g);
        case BinaryDataOperation::SavePreferences: return SavePreferences(g);
        default: return;
    }
}

}  // namespace kav
