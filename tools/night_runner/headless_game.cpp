// A game without windows (see headless_game.h).
#include "tools/night_runner/headless_game.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "ports/controls/answer_box.h"
#include "rules/files/file_io.h"
#include "rules/reports/messages.h"
#include "rules/savegame/game_file.h"
#include "rules/savegame/start_up.h"

namespace kav::tools {

namespace fs = std::filesystem;

namespace {

// The war diary of the last night played in an installation and the working file a night
// writes it to (rules/reports/war_diary.h): neither is read by the game.
bool IsWarDiary(const fs::path& name)
{
    return name == "Radio.txt" || name == "Radio.txt.part";
}

// Copies the data folder's files. The war diary is left out: a night played in the copy writes
// its own, and the installation's must never stand for it. A game playing in the installation
// may be replacing its diary while the folder is copied, so an entry that is gone by the time it
// is copied is left out too; any other failure sets `ec`.
void CopyDataFiles(const fs::path& from, const fs::path& to, std::error_code& ec)
{
    fs::directory_iterator entry(from, ec);
    for (; !ec && entry != fs::directory_iterator(); entry.increment(ec)) {
        const fs::path name = entry->path().filename();
        if (IsWarDiary(name)) continue;
        std::error_code copyError;
        fs::copy(entry->path(), to / name, fs::copy_options::overwrite_existing | fs::copy_options::recursive,
                 copyError);
        if (copyError && copyError != std::errc::no_such_file_or_directory) ec = copyError;
    }
}

}  // namespace

bool CopyStagedInstallation(const fs::path& stage, const fs::path& folder, std::string* error)
{
    // What the installation lacks is named itself, not the copy it was to go into.
    const struct {
        fs::path path;
        bool folder;
        const char* what;
    } parts[] = {{stage, true, "there is no installation folder here"},
                 {stage / "data", true, "the installation has no data folder"},
                 {stage / "start.kav", false, "the installation has no start file"}};
    for (const auto& part : parts) {
        std::error_code ignored;
        const bool found = part.folder ? fs::is_directory(part.path, ignored) : fs::is_regular_file(part.path, ignored);
        if (found) continue;
        if (error) *error = part.path.string() + ": " + part.what;
        return false;
    }
    std::error_code ec;
    fs::create_directories(folder / "data", ec);
    if (!ec) fs::create_directories(folder / "Saved Games", ec);
    if (!ec) CopyDataFiles(stage / "data", folder / "data", ec);
    if (!ec) fs::copy_file(stage / "start.kav", folder / "start.kav", fs::copy_options::overwrite_existing, ec);
    if (ec && error) *error = stage.string() + ": cannot copy the installation to " + folder.string() + ": " + ec.message();
    return !ec;
}

std::optional<fs::path> MakeScratchFolder(const fs::path& parent, const std::string& stem, std::string* error)
{
    std::error_code ec;
    fs::create_directories(parent, ec);
    std::string pattern = (parent / (stem + "-XXXXXX")).string();
    if (ec || ::mkdtemp(pattern.data()) == nullptr) {
        if (error) *error = "cannot make a scratch folder in " + parent.string() + ": " + (ec ? ec.message() : std::strerror(errno));
        return std::nullopt;
    }
    return fs::path(pattern);
}

ScratchFolderGuard::~ScratchFolderGuard()
{
    if (folder.empty()) return;
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

HeadlessGame::HeadlessGame(const fs::path& installation, std::ostream& messages)
    : installation_(installation), dialogs_(messages)
{
    Game& g = *game_;
    platform_.installationFolder = installation.string();
    mainWindow_.onSave = [this] {
        if (onSaveCommand) onSaveCommand();
    };
    g.services.opponent = &opponent_;
    g.services.mainWindow = &mainWindow_;
    g.services.platform = &platform_;
    g.services.dialogs = &dialogs_;
    g.services.notifications = &notifications_;
    StartUpPreferences(g);
    StartUpReferenceData(g);
    g.SoundOn = 0;
    g.VideosOn = 0;
}

bool HeadlessGame::LoadGameFile(const fs::path& file)
{
    Game& g = *game_;
    SetGameFilePath(g, file.string());
    const std::optional<LoadedGame> loaded = Load_Game_File(g);
    if (loaded) Tell_Peer_Loaded_Game(g, *loaded);
    g.SoundOn = 0;
    g.VideosOn = 0;
    return loaded.has_value();
}

bool HeadlessGame::SaveGameFile(const fs::path& file)
{
    // A game file records the path it was saved under; only the name goes in here, so that a
    // run's files do not depend on the folder they were written to. Otherwise as Game_File
    // saves: the night's messages emptied and the speed reset after a save.
    Game& g = *game_;
    SetGameFilePath(g, file.filename().string());
    const std::optional<std::string> bytes = CampaignToGameFile(g);
    if (!bytes || !ReplaceFileContents(file.string(), *bytes)) {
        ShowAnswerBox(g, "  File Error!", "Cannot save ... " + file.string(), "OK", 1);
        return false;
    }
    ++g.gameFilesSaved;
    Reset_Messages_And_Speed(g);
    return true;
}

bool HeadlessGame::GameTimerOn() const { return game_->GameTimerRuns; }

}  // namespace kav::tools
