// A developer run on the recording fakes: a game at logging level 0 whose installation folder is
// a scratch folder with a data folder (where the program log goes), a start file and a saved
// games folder, and the lines the program log holds.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "ports/game.h"
#include "rules/savegame/program_log.h"
#include "tests/support/game_file_support.h"

namespace kav::test {

struct DeveloperRun : testing::FakedGame {
    testing::ScratchFolder folder;

    DeveloperRun()
    {
        std::filesystem::create_directories(folder.Path() / "data");
        std::filesystem::create_directories(folder.Path() / "Saved Games");
        fakes.platform.installationFolder = folder.Path().string();
        g().LogLevel = LogLevelCode::Developer;
    }

    // The start file of the staged installation, for a new campaign.
    void WithStartFile()
    {
        std::filesystem::copy_file(std::filesystem::path(KAV_STAGE_DIR) / "start.kav", folder.Path() / "start.kav");
    }

    bool LogExists() const { return std::filesystem::exists(folder.Path() / ProgramLogFileName()); }
    std::vector<std::string> LogLines() const
    {
        return testing::Lines(testing::ReadFile((folder.Path() / ProgramLogFileName()).string()));
    }
};

}  // namespace kav::test
