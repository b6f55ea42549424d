// A game that runs without windows, sound or waits: the night runner's and the campaign
// runner's base. How to use it:
//
//     std::string error;
//     if (!kav::tools::CopyStagedInstallation(KAV_STAGE_DIR, scratch, &error)) ...;
//     kav::tools::HeadlessGame headless(scratch, std::cerr);   // services in place, reference
//     kav::Game& g = headless.game();                           // data read as start-up does
//     g.dice.Seed(7);
//     if (!headless.LoadGameFile("week10.njg")) return 1;       // the loader's box went to cerr
//     std::vector<std::string> refused = kav::tools::ApplyNightPlan(g, script);  // night_script.h
//     kav::tools::RunNight(headless, script);                           // night_run.h
//
// RunNight ends the planning with its checks, opens the night with OpenNight and fires the game
// timer until the night stops it; New_Turn then ends the night as on screen (the German e-mail
// player's save command reaches onSaveCommand). A new campaign instead of a file: New_Game(g) (rules/week/new_game.h).
//
// The services: the computer opponent (kav_opponent) and the headless services
// (tools/headless/headless_services.h): a virtual clock on which every wait passes at once, boxes
// written to an error stream and answered with their first button, a main window that only
// answers its save command, and the do-nothing services for the rest, the situation display
// among them: no window procedure runs. Sound and videos are off.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "opponent/computer_opponent.h"
#include "ports/game.h"
#include "tools/headless/headless_services.h"

namespace kav::tools {

// Copies what the game reads at run time from the staged installation `stage` (the data files,
// the start campaign) into `folder`, and makes its "Saved Games" folder. The installation's war
// diary is not copied, nor a file that a game playing there removes while it is copied. False,
// with `error` set, when something could not be copied; a part the installation lacks is named
// itself.
bool CopyStagedInstallation(const std::filesystem::path& stage, const std::filesystem::path& folder,
                            std::string* error);

// Makes a new, empty folder "<stem>-XXXXXX" (a unique ending) in `parent`, which is made when
// missing. No value, with `error` set, when it cannot be made.
std::optional<std::filesystem::path> MakeScratchFolder(const std::filesystem::path& parent, const std::string& stem,
                                                       std::string* error);

// Removes a scratch folder with everything in it when it goes out of scope.
struct ScratchFolderGuard {
    std::filesystem::path folder;
    ScratchFolderGuard() = default;
    explicit ScratchFolderGuard(std::filesystem::path f) : folder(std::move(f)) {}
    ScratchFolderGuard(const ScratchFolderGuard&) = delete;
    ScratchFolderGuard& operator=(const ScratchFolderGuard&) = delete;
    ~ScratchFolderGuard();
};

class HeadlessGame {
public:
    // A game installed in `installation` (a copy made with CopyStagedInstallation), with the
    // preferences, aircraft and events files read, sound and videos off, and boxes written to
    // `messages`.
    HeadlessGame(const std::filesystem::path& installation, std::ostream& messages);
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    Game& game() { return *game_; }
    // What the main window's save command (command-bar button 1) does; nothing by default.
    std::function<void()> onSaveCommand;
    const std::filesystem::path& installation() const { return installation_; }

    // Loads a game file as Game_File does and tells the peer (there is nothing to show it on).
    // False when it could not be loaded; the loader's box went to the message stream and the
    // game is as it was.
    bool LoadGameFile(const std::filesystem::path& file);
    // Saves the campaign as Game_File does, the file recording only its own name. False when
    // the save failed (its "  File Error!" box was shown).
    bool SaveGameFile(const std::filesystem::path& file);

    // Whether the game timer runs (the night goes on).
    bool GameTimerOn() const;

private:
    std::filesystem::path installation_;
    std::unique_ptr<Game> game_ = std::make_unique<Game>();
    ComputerOpponent opponent_;
    HeadlessMainWindow mainWindow_;
    HeadlessNotifications notifications_;
    HeadlessPlatform platform_;
    StreamDialogs dialogs_;
};

}  // namespace kav::tools
