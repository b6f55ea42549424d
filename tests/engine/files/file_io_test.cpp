// Whole-file reads and replacing writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <signal.h>
#include <sys/resource.h>

#include "engine/files/file_io.h"

using namespace kav;
namespace fs = std::filesystem;

namespace {
fs::path FreshFolder(const char* name)
{
    // Anything left by an earlier run is removed first, so the directory counts below start from
    // an empty folder.
    const fs::path dir = fs::path(testing::TempDir()) / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}
}  // namespace

TEST(FileIo, ReadingNeverCreatesAFile)
{
    const fs::path dir = FreshFolder("file_io_read");
    // A missing path and a folder both give an empty result, and reading must not create the file
    // it looked for.
    EXPECT_FALSE(ReadFileBytes((dir / "missing.dat").string(), 100));
    EXPECT_FALSE(fs::exists(dir / "missing.dat"));
    EXPECT_FALSE(ReadFileBytes(dir.string(), 100)) << "a folder has no bytes to read";

    // The string is built with length 3 so the embedded NUL is written and must come back among
    // the bytes.
    std::ofstream(dir / "x.dat", std::ios::binary) << std::string("a\0b", 3);
    EXPECT_EQ(ReadFileBytes((dir / "x.dat").string(), 3), std::string("a\0b", 3));
    // The second argument is a size limit: a 3-byte file is read with a limit of 3 and refused
    // with a limit of 2.
    EXPECT_FALSE(ReadFileBytes((dir / "x.dat").string(), 2)) << "a file above the limit is not read";
}

TEST(FileIo, ReplacingWritesTheWholeFileAndLeavesNoTemporaryBehind)
{
    const fs::path dir = FreshFolder("file_io_write");
    const std::string path = (dir / "KAV.dat").string();
    EXPECT_TRUE(ReplaceFileContents(path, "first contents"));
    EXPECT_TRUE(ReplaceFileContents(path, "second"));
    EXPECT_EQ(ReadFileBytes(path, 100), "second");
    // A single entry after two replacements means no temporary file was left beside the real one.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST(FileIo, AFailedWriteLeavesTheOldFileAsItWas)
{
    const fs::path dir = FreshFolder("file_io_fail");
    EXPECT_FALSE(ReplaceFileContents((dir / "no such folder" / "KAV.dat").string(), "x"));
    // A folder in the way of the file: the rename fails and nothing is left over.
    fs::create_directories(dir / "taken");
    std::ofstream(dir / "taken" / "inside") << "old";
    // The path names a non-empty folder; the replace fails, the folder survives, and no stray file
    // is left next to it.
    EXPECT_FALSE(ReplaceFileContents((dir / "taken").string(), "x"));
    EXPECT_TRUE(fs::is_directory(dir / "taken"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST(FileIo, AWriteThatRunsOutOfSpaceLeavesTheOldFileAsItWas)
{
    const fs::path dir = FreshFolder("file_io_full");
    const std::string path = (dir / "AutoSave1.btl").string();
    ASSERT_TRUE(ReplaceFileContents(path, "the previous save"));

    // A file-size limit stands in for a full disk: writing past it fails.
    rlimit before{};
    // RLIMIT_FSIZE caps the size of any file the process writes. Ignoring SIGXFSZ makes a write
    // past the cap fail with an error instead of ending the process, and 1 << 20 bytes is far past
    // 4096.
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The limit and the handler are put back straight after the one call, before any expectation
    // can end the test early.
    const bool replaced = ReplaceFileContents(path, std::string(1 << 20, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &before);
    ::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(replaced);
    EXPECT_EQ(ReadFileBytes(path, 100), "the previous save");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST(FileIo, AWriteProtectedFileIsRefusedAndAReplacedFileKeepsItsPermissions)
{
    const fs::path dir = FreshFolder("file_io_permissions");
    const std::string path = (dir / "Game1.btl").string();
    ASSERT_TRUE(ReplaceFileContents(path, "protected"));
    // The file is made read-only for everyone while the folder stays writable, so a
    // write-then-rename could still succeed; the replace must be refused anyway.
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_FALSE(ReplaceFileContents(path, "overwritten")) << "even where the folder would allow it";
    EXPECT_EQ(ReadFileBytes(path, 100), "protected");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);

    for (fs::perms mode : {fs::perms::owner_read | fs::perms::owner_write,
                           fs::perms::owner_all | fs::perms::group_read | fs::perms::group_write}) {
        // Each mode is set before a save and must be the file's mode after it, so a replacement
        // keeps the permissions it found.
        fs::permissions(path, mode);
        EXPECT_TRUE(ReplaceFileContents(path, "saved again"));
        EXPECT_EQ(fs::status(path).permissions(), mode);
    }
}

TEST(FileIo, ASaveThroughASymbolicLinkReplacesTheFileItPointsToAndKeepsTheLink)
{
    const fs::path dir = FreshFolder("file_io_link");
    fs::create_directories(dir / "elsewhere");
    const fs::path target = dir / "elsewhere" / "Game1.btl";
    std::ofstream(target) << "old";
    // The first link is relative and resolves from its own folder; the second points to the first
    // by full path, making a chain of two.
    fs::create_symlink("elsewhere/Game1.btl", dir / "first");
    fs::create_symlink(dir / "first", dir / "second");  // a link to a link

    EXPECT_TRUE(ReplaceFileContents((dir / "second").string(), "new"));
    EXPECT_TRUE(fs::is_symlink(dir / "first"));
    EXPECT_TRUE(fs::is_symlink(dir / "second"));
    EXPECT_EQ(ReadFileBytes(target.string(), 100), "new");
    // The target's folder holds one entry, so the write landed on the file itself and left no
    // temporary beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "elsewhere"), fs::directory_iterator()), 1);

    // A link that points to nothing yet creates its file; a loop of links is refused.
    fs::create_symlink("elsewhere/Game2.btl", dir / "dangling");
    EXPECT_TRUE(ReplaceFileContents((dir / "dangling").string(), "created"));
    EXPECT_TRUE(fs::is_symlink(dir / "dangling"));
    EXPECT_EQ(ReadFileBytes((dir / "elsewhere" / "Game2.btl").string(), 100), "created");
    // A link that names itself never resolves, so the replace must fail.
    fs::create_symlink("loop", dir / "loop");
    EXPECT_FALSE(ReplaceFileContents((dir / "loop").string(), "x"));
}
