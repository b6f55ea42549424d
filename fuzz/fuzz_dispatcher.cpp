// Feeds arbitrary messages to the dispatcher, on a small campaign in a temporary installation
// folder: live on a client or a host, or as the lines of a recorded night. The first byte picks
// the computer: 'h' the host and 'c' the client while they plan, 'H' and 'C' the same in the
// night (a network game takes each code only in its phases), 'r' the replay; the rest is one
// message per line. A refused message must change and write
// nothing; an accepted one may write only in the saved-games folder and the war diary, and must
// leave a campaign that saves and loads again. Nothing may crash, leak or read out of bounds.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "ports/game.h"
#include "ports/records/war_diary_file.h"
#include "ports/services/do_nothing_services.h"
#include "rules/protocol/dispatcher.h"
#include "rules/savegame/game_file.h"
#include "tests/support/sample_campaign.h"

namespace {

void Check(bool condition)
{
    if (!condition) std::abort();
}

class FolderPlatform : public kav::DoNothingPlatform {
public:
    std::string folder;
    std::string InstallationFolder() override { return folder; }
};

const std::filesystem::path& Installation()
{
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() / ("kav_fuzz_dispatcher_" + std::to_string(::getpid()));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path / "data");
        std::filesystem::create_directories(path / "Saved Games");
        return path;
    }();
    return folder;
}

// The files outside the places a message may write, with their sizes.
std::map<std::string, std::uintmax_t> ProtectedFiles()
{
    std::map<std::string, std::uintmax_t> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Installation())) {
        const std::string path = entry.path().string();
        const bool mayChange = entry.path().parent_path() == Installation() / "Saved Games" ||
                               entry.path().parent_path() == Installation() / "data" ||
                               entry.path() == Installation() / "Saved Games" || entry.path() == Installation() / "data";
        if (!mayChange) files[path] = entry.is_regular_file() ? entry.file_size() : 0;
    }
    return files;
}

std::map<std::string, std::uintmax_t> AllFiles()
{
    std::map<std::string, std::uintmax_t> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Installation()))
        files[entry.path().string()] = entry.is_regular_file() ? entry.file_size() : 0;
    return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const char computer = input.front();
    input.remove_prefix(1);

    std::filesystem::remove_all(Installation() / "Saved Games");
    std::filesystem::create_directories(Installation() / "Saved Games");
    FolderPlatform platform;
    platform.folder = Installation().string();
    auto game = std::make_unique<kav::Game>();
    kav::Game& g = *game;
    g.services.platform = &platform;
    kav::sample::FillCampaign(g, 1, 2, 6);
    if (computer == 'h' || computer == 'H') {
        g.GameType = kav::GameTypeCode::NetworkHost;
        g.PlayerSide = kav::SideCode::German;
    } else if (computer == 'r') {
        g.GameType = kav::GameTypeCode::PlayByEmail;
        g.PlayerSide = kav::SideCode::British;
        g.ReplayActive = -1;
        g.GamePhase = kav::GamePhaseCode::Replay;
    } else {
        g.GameType = kav::GameTypeCode::NetworkClient;
        g.PlayerSide = kav::SideCode::British;
    }
    if (computer == 'H' || computer == 'C') g.GamePhase = kav::GamePhaseCode::BetweenPulses;

    const auto protectedFiles = ProtectedFiles();
    int messages = 0;
    while (!input.empty() && messages++ < 32) {
        const std::size_t end = input.find('\n');
        const std::string text(input.substr(0, end));
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
        auto before = std::make_unique<kav::GameState>(g);
        const auto files = AllFiles();
        const std::string refusal = kav::Process_Net_Message(g, text);
        if (!refusal.empty()) {
            Check(kav::SameState(*before, g));
            Check(AllFiles() == files);
        }
        Check(ProtectedFiles() == protectedFiles);
    }
    g.warDiary->Close();
    std::optional<std::string> saved = kav::CampaignToGameFile(g);
    Check(saved.has_value());
    auto again = std::make_unique<kav::Game>();
    Check(kav::LoadCampaignFromGameFile(*again, *saved));
    return 0;
}
