// Whole-file reads and replacing writes.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include <signal.h>
#include <sys/resource.h>

#include "rules/files/file_io.h"

using namespace kav;
namespace fs = std::filesystem;

namespace {
// Empties and recreates the folder so each case counts only the entries it made itself.
fs::path FreshFolder(const char* name)
{
    const fs::path dir = fs::path(::testing::TempDir()) / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}
// Runs `write` with files limited to 4 KiB, so that writing more fails as on a full disk.
void UnderAFileSizeLimit(const std::function<void()>& write)
{
    // The current limits are kept so they can be put back once `write` returns.
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    // Going past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. Ignoring it turns
    // the overrun into a failed write that the code under test sees.
    auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    // Only the soft limit drops, to 4096 bytes; the hard limit stays, so raising the soft one back
    // afterwards is allowed.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    write();
    ::setrlimit(RLIMIT_FSIZE, &before);
    ::signal(SIGXFSZ, oldHandler);
}
}  // namespace

TEST(FileIo, ReadingNeverCreatesAFile)
{
    const fs::path dir = FreshFolder("file_io_read");
    // The second argument is the size limit in bytes. Reading a missing path fails and must not
    // leave an empty file behind.
    EXPECT_FALSE(ReadFileBytes((dir / "missing.dat").string(), 100));
    EXPECT_FALSE(fs::exists(dir / "missing.dat"));
    EXPECT_FALSE(ReadFileBytes(dir.string(), 100)) << "a folder has no bytes to read";

    // Three bytes with a NUL inside are read back whole. A limit of 3 equals the size and is
    // accepted, while 2 is below it and the read fails.
    std::ofstream(dir / "x.dat", std::ios::binary) << std::string("a\0b", 3);
    EXPECT_EQ(ReadFileBytes((dir / "x.dat").string(), 3), std::string("a\0b", 3));
    EXPECT_FALSE(ReadFileBytes((dir / "x.dat").string(), 2)) << "a file above the limit is not read";
}

TEST(FileIo, ReplacingWritesTheWholeFileAndLeavesNoTemporaryBehind)
{
    const fs::path dir = FreshFolder("file_io_write");
    const std::string path = (dir / "KAV.dat").string();
    // The second text is shorter, so the result shows the old contents were dropped rather than
    // overwritten in place. One entry in the folder means no temporary stayed.
    EXPECT_TRUE(ReplaceFileContents(path, "first contents"));
    EXPECT_TRUE(ReplaceFileContents(path, "second"));
    EXPECT_EQ(ReadFileBytes(path, 100), "second");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST(FileIo, AFailedWriteLeavesTheOldFileAsItWas)
{
    const fs::path dir = FreshFolder("file_io_fail");
    // A target inside a missing folder fails.
    EXPECT_FALSE(ReplaceFileContents((dir / "no such folder" / "KAV.dat").string(), "x"));
    // A folder in the way of the file: the rename fails and nothing is left over.
    fs::create_directories(dir / "taken");
    std::ofstream(dir / "taken" / "inside") << "old";
    // The path names a non-empty folder, so the final rename onto it fails; the single entry
    // afterwards is that folder.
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
    bool replaced = true;
    // One MiB against a 4 KiB limit fails part way. The old contents must remain, with no partial
    // file beside them.
    UnderAFileSizeLimit([&] { replaced = ReplaceFileContents(path, std::string(1 << 20, 'x')); });

    EXPECT_FALSE(replaced);
    EXPECT_EQ(ReadFileBytes(path, 100), "the previous save");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST(FileIo, AWriteProtectedFileIsRefusedAndAReplacedFileKeepsItsPermissions)
{
    const fs::path dir = FreshFolder("file_io_permissions");
    const std::string path = (dir / "Game1.btl").string();
    ASSERT_TRUE(ReplaceFileContents(path, "protected"));
    // Read-only for everyone while the folder stays writable, so the refusal shows the file's own
    // mode is honoured and not only the folder's.
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_FALSE(ReplaceFileContents(path, "overwritten")) << "even where the folder would allow it";
    EXPECT_EQ(ReadFileBytes(path, 100), "protected");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);

    // Two writable modes, one with group bits. After each replace the file's permissions must
    // equal exactly the mode set beforehand.
    for (fs::perms mode : {fs::perms::owner_read | fs::perms::owner_write,
                           fs::perms::owner_all | fs::perms::group_read | fs::perms::group_write}) {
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
    // The first link is relative to its own folder, and the second is absolute and points at the
    // first, so the write has two steps to follow to the real file.
    fs::create_symlink("elsewhere/Game1.btl", dir / "first");
    fs::create_symlink(dir / "first", dir / "second");  // a link to a link

    EXPECT_TRUE(ReplaceFileContents((dir / "second").string(), "new"));
    EXPECT_TRUE(fs::is_symlink(dir / "first"));
    EXPECT_TRUE(fs::is_symlink(dir / "second"));
    EXPECT_EQ(ReadFileBytes(target.string(), 100), "new");
    // Only the target is in elsewhere afterwards, so no temporary stayed there either.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "elsewhere"), fs::directory_iterator()), 1);

    // A link that points to nothing yet creates its file; a loop of links is refused.
    fs::create_symlink("elsewhere/Game2.btl", dir / "dangling");
    // The dangling link's target is created and the link stays a link.
    EXPECT_TRUE(ReplaceFileContents((dir / "dangling").string(), "created"));
    EXPECT_TRUE(fs::is_symlink(dir / "dangling"));
    EXPECT_EQ(ReadFileBytes((dir / "elsewhere" / "Game2.btl").string(), 100), "created");
    // A link to itself never resolves, so the write fails.
    fs::create_symlink("loop", dir / "loop");
    EXPECT_FALSE(ReplaceFileContents((dir / "loop").string(), "x"));
}

// Each failure tells its reason, in the words the file error boxes show.
TEST(FileIo, AFailureSaysWhyInPlainWords)
{
    const fs::path dir = FreshFolder("file_io_reasons");
    FileProblem problem;
    // Each call sets `problem`, and FileProblemText turns it into the box's wording.
    EXPECT_FALSE(ReadFileBytes((dir / "missing.btl").string(), 100, &problem));
    EXPECT_EQ(FileProblemText(problem), "The file was not found.");
    EXPECT_FALSE(ReadFileBytes(dir.string(), 100, &problem));
    EXPECT_EQ(FileProblemText(problem), "There is a folder, not a file, of that name.");
    // 200 bytes against a limit of 100 gives the too-large reason. The same file, later made
    // read-only, serves the permission case.
    std::ofstream(dir / "big.btl") << std::string(200, 'x');
    EXPECT_FALSE(ReadFileBytes((dir / "big.btl").string(), 100, &problem));
    EXPECT_EQ(FileProblemText(problem), "The file is too large.");
    EXPECT_FALSE(ReplaceFileContents((dir / "no such folder" / "x.btl").string(), "x", &problem));
    EXPECT_EQ(FileProblemText(problem), "The folder was not found.");
    fs::permissions(dir / "big.btl", fs::perms::owner_read);
    EXPECT_FALSE(ReplaceFileContents((dir / "big.btl").string(), "x", &problem));
    EXPECT_EQ(FileProblemText(problem), "No permission: the file or its folder is protected.");

    // The system's errors as the boxes name them; a full disk cannot be made here.
    const std::pair<int, const char*> errors[] = {
        {ENOSPC, "The disk is full."},
        {EDQUOT, "The disk is full."},
        {EROFS, "No permission: the file or its folder is protected."},
        {EACCES, "No permission: the file or its folder is protected."},
        {EIO, "The system reports: Input/output error."},
    };
    // FileProblemOf maps an errno value to a problem. A quota error reads as a full disk and a
    // read-only filesystem as no permission, while EIO shows the system's own message after "The
    // system reports: ".
    for (const auto& [error, text] : errors) EXPECT_EQ(FileProblemText(FileProblemOf(error, true)), text) << error;
    // A damaged-file problem carries its line number into the text.
    EXPECT_EQ(FileProblemText({FileProblem::Kind::Damaged, 212, 0}), "The file is damaged at line 212.");
}

// A new file never replaces anything, a link included, and takes the first free name beside
// what is there; a write that fails leaves nothing behind.
TEST(FileIo, ANewFileTakesAFreeNameAndReplacesNothing)
{
    const fs::path dir = FreshFolder("file_io_new");
    fs::create_directories(dir / "elsewhere");
    std::ofstream(dir / "Game1.btl") << "mine";
    // The link counts as a taken name although it points nowhere. So the first copy takes (3), the
    // next (4), and the link's target is never created.
    fs::create_symlink(dir / "elsewhere" / "target.btl", dir / "Game1 (2).btl");  // points nowhere yet
    EXPECT_EQ(WriteNewFile(dir.string(), "Game1.btl", "received"), "Game1 (3).btl");
    EXPECT_EQ(WriteNewFile(dir.string(), "Game1.btl", "again"), "Game1 (4).btl");
    // A free name is used as it is, with no number added.
    EXPECT_EQ(WriteNewFile(dir.string(), "Fresh.btl", "new"), "Fresh.btl");
    EXPECT_EQ(ReadFileBytes((dir / "Game1.btl").string(), 100), "mine");
    EXPECT_EQ(ReadFileBytes((dir / "Game1 (3).btl").string(), 100), "received");
    EXPECT_FALSE(fs::exists(dir / "elsewhere" / "target.btl")) << "the link was not followed";

    // Every name taken.
    for (int n = 2; n <= kNewFileNameTries; ++n) std::ofstream(dir / ("Full (" + std::to_string(n) + ").btl")) << "x";
    std::ofstream(dir / "Full.btl") << "x";
    FileProblem problem;
    EXPECT_FALSE(WriteNewFile(dir.string(), "Full.btl", "x", &problem));
    EXPECT_EQ(FileProblemText(problem), "No free file name was left in the folder.");

    // A write past a file-size limit (a stand-in for a full disk) removes the file it began.
    std::optional<std::string> written;
    // A new file that hits the size limit reports the too-large reason and is deleted, not left
    // half written.
    UnderAFileSizeLimit([&] { written = WriteNewFile(dir.string(), "Huge.btl", std::string(1 << 20, 'x'), &problem); });
    EXPECT_FALSE(written);
    EXPECT_EQ(FileProblemText(problem), "The file is too large.");
    EXPECT_FALSE(fs::exists(dir / "Huge.btl"));
}
