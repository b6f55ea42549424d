// File and shell helpers: file names, the file-existence test and what is asked of the desktop.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "ports/game.h"
#include "rules/files/file_helpers.h"
#include "tests/fakes/recording_services.h"

using namespace kav;

TEST(GetFileName, GivesTheNameBetweenTheLastSeparatorAndTheFirstDot)
{
    struct Case {
        std::string path;
        const char* name;
    };
    // Both separators count. Trailing padding is ignored, and only the part before the first dot
    // is kept, so "my.game.btl" gives "my". A path ending in a separator, or a bare extension,
    // gives an empty name. Spaces around the name are trimmed while inner spaces stay.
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
    // EXPECT checks do not stop the test, so the folder's removal at the end runs even when one
    // fails.
    const auto dir = std::filesystem::path(::testing::TempDir()) / "file_exists_test";
    std::filesystem::create_directories(dir);
    const auto file = dir / "week12.btl";
    std::ofstream(file) << "x";

    EXPECT_TRUE(File_Exists(file.string()));
    // A folder, a missing file, a path through a missing folder and an empty path all give false.
    EXPECT_FALSE(File_Exists(dir.string())) << "a folder is not a file";
    EXPECT_FALSE(File_Exists((dir / "missing.btl").string()));
    EXPECT_FALSE(File_Exists((dir / "no such folder" / "x.btl").string()));
    EXPECT_FALSE(File_Exists(""));
    std::filesystem::remove_all(dir);
}

TEST(ShellHelpers, AskTheDesktopAndReportOnlyAHelpFileThatWillNotOpen)
{
    fakes::FakeServices fakes;
    auto g = std::make_unique<Game>();
    g->services = fakes.AsServices();

    // The platform's name holds a NUL followed by junk; only the part before the NUL comes back,
    // and an empty name stays empty.
    fakes.platform.computerName = std::string("NIGHTOWL\0junk", 13);
    EXPECT_EQ(Get_Computer_Name(*g), "NIGHTOWL");
    fakes.platform.computerName = "";
    EXPECT_EQ(Get_Computer_Name(*g), "");

    const auto dir = std::filesystem::path(::testing::TempDir()) / "load_document_test";
    std::filesystem::create_directories(dir / "Help");
    // A staged help file: the desktop is asked to open its full path in quotes as the very first
    // recorded call, and no box appears.
    std::ofstream(dir / "Help" / "KAV Help.html") << "<html></html>";
    fakes.platform.installationFolder = dir.string();
    EXPECT_TRUE(Load_Document(*g, kHelpDocument));
    EXPECT_EQ(fakes.calls.IndexOf("OpenDocument \"" + (dir / "Help" / "KAV Help.html").string() + "\""), 0);
    EXPECT_TRUE(fakes.dialogs.answerBoxes.empty());

    // A missing document is reported without asking the desktop; one it cannot open too.
    EXPECT_FALSE(Load_Document(*g, "\\Help\\missing.chm"));
    // The desktop now refuses. Over the whole case it gets two open requests, the success and this
    // one, because the missing file never reached it; each of the two failures raises a box.
    fakes.platform.documentsOpen = false;
    EXPECT_FALSE(Load_Document(*g, kHelpDocument));
    EXPECT_EQ(fakes.calls.CountStartingWith("OpenDocument"), 2);
    ASSERT_EQ(fakes.dialogs.answerBoxes.size(), 2u);
    // The first box comes from the missing file and offers only OK, with style 0.
    const AnswerBox& box = fakes.dialogs.answerBoxes[0];
    EXPECT_EQ(box.title, "  Kavrolund");
    EXPECT_EQ(box.text, "Cannot load help file!");
    EXPECT_EQ(box.buttons, "OK");
    EXPECT_EQ(box.style, 0);
    std::filesystem::remove_all(dir);

    // The mail client request goes to the platform once.
    Open_Mail_Client(*g);
    EXPECT_EQ(fakes.calls.CountStartingWith("OpenMailClient"), 1);
}

// The game names its files with "\\" and in more than one spelling; each reaches one file.
TEST(InstallationFile, MapsEverySpellingToTheOneStagedFile)
{
    fakes::FakeServices fakes;
    auto g = std::make_unique<Game>();
    g->services = fakes.AsServices();
    fakes.platform.installationFolder = "/opt/kav";
    struct Case {
        const char* gameName;
        const char* file;
    };
    // Backslashed names in any letter case reach the staged spelling under the installation
    // folder. So radio.txt and Radio.txt meet at one file, the .chm help name reaches the .html
    // file, and a trailing separator is dropped.
    for (const Case& c : {Case{"\\Data\\radio.txt", "/opt/kav/data/Radio.txt"},
                          Case{"\\Data\\Radio.txt", "/opt/kav/data/Radio.txt"},
                          Case{"\\data\\assistant.txt", "/opt/kav/data/assistant.txt"},
                          Case{"\\Help\\KAV Help.chm", "/opt/kav/Help/KAV Help.html"},
                          Case{"\\saved games\\week 12.btl", "/opt/kav/Saved Games/week 12.btl"},
                          Case{"\\Saved Games\\", "/opt/kav/Saved Games"},
                          Case{"\\sounds\\27.wav", "/opt/kav/sounds/27.wav"}}) {
        EXPECT_EQ(InstallationFile(*g, c.gameName), c.file) << c.gameName;
    }
}
