// Whole-file reads and replacing writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <signal.h>
#include <sys/resource.h>

#include "engine/files/file_io.h"

using namespace kav;
namespace fs = std::filesystem;

namespace {
fs::path FreshFolder(const char* name)
{
    const fs::path dir = fs::path(testing::TempDir()) / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}
}  // namespace

TEST(FileIo, ReadingNeverCreatesAFile)
{
    const fs::path dir = FreshFolder("file_io_read");
    EXPECT_FALSE(ReadFileBytes((dir / "missing.dat").string()));
    EXPECT_FALSE(fs::exists(dir / "missing.dat"));
    EXPECT_FALSE(ReadFileBytes(dir.string())) << "a folder has no bytes to read";

    std::ofstream(dir / "x.dat", std::ios::binary) << std::string("a\0b", 3);
    EXPECT_EQ(ReadFileBytes((dir / "x.dat").string()), std::string("a\0b", 3));
}

TEST(FileIo, ReplacingWritesTheWholeFileAndLeavesNoTemporaryBehind)
{
    const fs::path dir = FreshFolder("file_io_write");
    const std::string path = (dir / "KAV.dat").string();
    EXPECT_TRUE(ReplaceFileContents(path, "first contents"));
    EXPECT_TRUE(ReplaceFileContents(path, "second"));
    EXPECT_EQ(ReadFileBytes(path), "second");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST(FileIo, AFailedWriteLeavesTheOldFileAsItWas)
{
    const fs::path dir = FreshFolder("file_io_fail");
    EXPECT_FALSE(ReplaceFileContents((dir / "no such folder" / "KAV.dat").string(), "x"));
    // A folder in the way of the file: the rename fails and nothing is left over.
    fs::create_directories(dir / "taken");
    std::ofstream(dir / "taken" / "inside") << "old";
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
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool replaced = ReplaceFileContents(path, std::string(1 << 20, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &before);
    ::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(replaced);
    EXPECT_EQ(ReadFileBytes(path), "the previous save");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}
