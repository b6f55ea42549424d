// An installation folder of the test process's own, made from the staged one the first time it
// is asked for and removed when the process ends: the data files and the start campaign are
// copied, the rest linked. What the game writes into its installation (the war diary of a night
// it plays, a developer run's logs, saved games) so stays out of the staged folder, which other
// tests copy meanwhile and the player plays from.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace kav::testing {

inline const std::string& OwnInstallation()
{
    namespace fs = std::filesystem;
    struct Folder {
        fs::path path;
        Folder()
        {
            std::string pattern = (fs::temp_directory_path() / "kav_installation_XXXXXX").string();
            if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no folder for " + pattern);
            path = pattern;
            const fs::path stage = KAV_STAGE_DIR;
            for (const fs::directory_entry& entry : fs::directory_iterator(stage)) {
                const fs::path name = entry.path().filename();
                if (name == "start.kav")
                    fs::copy_file(entry.path(), path / name);
                else if (name != "data" && name != "Saved Games")
                    fs::create_symlink(entry.path(), path / name);
            }
            fs::create_directories(path / "Saved Games");
            fs::create_directories(path / "data");
            for (const fs::directory_entry& entry : fs::directory_iterator(stage / "data")) {
                const fs::path name = entry.path().filename();
                // A file the game writes in the staged folder (a developer run's log, say) may
                // be gone by the time it is copied.
                std::error_code gone;
                if (entry.is_directory(gone))
                    fs::create_directory_symlink(entry.path(), path / "data" / name);
                else
                    fs::copy_file(entry.path(), path / "data" / name, gone);
            }
        }
        ~Folder()
        {
            std::error_code ignored;
            fs::remove_all(path, ignored);
        }
    };
    static const Folder folder;
    static const std::string text = folder.path.string();
    return text;
}

}  // namespace kav::testing
