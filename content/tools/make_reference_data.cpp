// Writes the game's reference data and default preferences into the staged installation folder:
// "data/aircraft.dat" and "data/Events.dat" from content/aircraft.tsv and content/events.tsv, and
// "data/KAV.dat" with the options a first run starts with. Run by the build:
//   make_reference_data CONTENTDIR INSTALLDIR
#include <cstdio>
#include <filesystem>
#include <string>

#include "content/tools/content_tables.h"
#include "ports/game.h"
#include "ports/services/do_nothing_services.h"
#include "rules/files/file_io.h"
#include "rules/reference/binary_data_files.h"
#include "rules/reference/preferences.h"

namespace {

class InstallFolder : public kav::DoNothingPlatform {
public:
    explicit InstallFolder(std::string folder) : folder_(std::move(folder)) {}
    std::string InstallationFolder() override { return folder_; }

private:
    std::string folder_;
};

bool Write(const std::string& path, const std::string& bytes)
{
    if (kav::ReplaceFileContents(path, bytes)) return true;
    std::fprintf(stderr, "make_reference_data: cannot write %s\n", path.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_reference_data CONTENTDIR INSTALLDIR\n");
        return 2;
    }
    const std::string contentDir = argv[1], installDir = argv[2];
    try {
        const auto source = kav::content::ReadCampaignSource(contentDir);
        std::filesystem::create_directories(installDir + "/data");
        kav::Game g;
        InstallFolder folder(installDir);
        g.services.platform = &folder;
        if (!Write(kav::DataFilePath(g, kav::AircraftFileName), kav::EncodeAircraftFile(source.aircraft)))
            return 1;
        const int16_t eventCP = static_cast<int16_t>(source.Constant("EventCP"));
        if (!Write(kav::DataFilePath(g, kav::EventsFileName), kav::EncodeEventsFile(eventCP, source.events)))
            return 1;
        // The preferences through the options window's own save, from the first run's defaults. A
        // fresh file, so that nothing of an older one survives after its twelve bytes.
        const std::string prefs = kav::DataFilePath(g, kav::PreferencesFileName);
        std::filesystem::remove(prefs);
        kav::SetPreferenceDefaults(g);
        kav::Binary_Data_Files(g, kav::BinaryDataOperation::SavePreferences);
        if (!std::filesystem::exists(prefs)) {
            std::fprintf(stderr, "make_reference_data: cannot write %s\n", prefs.c_str());
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_reference_data: %s\n", e.what());
        return 1;
    }
    return 0;
}
