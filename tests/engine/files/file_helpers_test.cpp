// File and shell helpers: file names and the file-existence test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/files/file_helpers.h"

using namespace kav;

TEST(GetFileName, GivesTheNameBetweenTheLastSeparatorAndTheFirstDot)
{
    struct Case {
        std::string path;
        const char* name;
    };
    // The cases cover trailing spaces on the path and around the name, both backslash and slash
    // separators, and a name cut at the first dot ("my.game.btl" gives "my"). A path ending in a
    // separator, an empty path, or one starting with a dot each give an empty name.
    for (const Case& c : {Case{"C:\\Games\\Saved Games\\week12.btl", "week12"},
                          Case{"C:\\Games\\Saved Games\\week12.btl" + std::string(60, ' '), "week12"},
                          Case{"game.btl", "game"},
                          Case{"my.game.btl", "my"},
                          Case{"C:\\Games\\notes", "notes"},
                          Case{"C:\\Games\\notes   ", "notes"},
                          Case{"C:\\Games\\", ""},
                          Case{"", ""},
                          Case{".btl", ""},
                          Case{"/home/player/Saved Games/AutoSave2.btl", "AutoSave2"},
                          Case{"C:\\Games\\week 12.btl", "week 12"},
                          Case{"C:\\Games\\  week 12 .btl   ", "week 12"}}) {
        EXPECT_EQ(Get_File_Name(c.path), c.name) << '"' << c.path << '"';
    }
}

TEST(FileExists, IsTrueOnlyForAFileThatCanBeRead)
{
    // The folder lives under googletest's temporary directory and is removed at the end, so
    // repeated runs start without it.
    const auto dir = std::filesystem::path(testing::TempDir()) / "file_exists_test";
    std::filesystem::create_directories(dir);
    const auto file = dir / "week12.btl";
    // The temporary stream writes one byte and is closed at the end of the statement, before
    // File_Exists looks at the file.
    std::ofstream(file) << "x";

    EXPECT_TRUE(File_Exists(file.string()));
    // A folder, a missing file, a file in a missing folder and an empty path must all report
    // false.
    EXPECT_FALSE(File_Exists(dir.string())) << "a folder is not a file";
    EXPECT_FALSE(File_Exists((dir / "missing.btl").string()));
    EXPECT_FALSE(File_Exists((dir / "no such folder" / "x.btl").string()));
    EXPECT_FALSE(File_Exists(""));
    std::filesystem::remove_all(dir);
}
