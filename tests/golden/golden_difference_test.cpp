// What a failing golden comparison prints: the first differing line with its neighbours, the
// line ends and the Windows-1252 letters shown as the bytes they are.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/golden_files.h"

namespace kav::testing {
namespace {

TEST(GoldenDifference, ShowsTheFirstDifferingLineWithItsNeighbours)
{
    // Seven CRLF lines of 53 bytes (9+8+6+8+8+6+8); the "lost" case swaps an 8-byte line for a
    // 6-byte one, giving 51.
    const std::string night = "Night 1\r\nRaid A\r\nflak\r\nlanded\r\nRaid B\r\nflak\r\nlanded\r\n";
    // One comparison: the two texts, the exact report expected, and a label printed when it fails.
    struct Case {
        const char* what;
        std::string expected;
        std::string actual;
        std::string shown;
    };
    // An empty report means the texts are equal. Control characters and non-ASCII bytes appear
    // escaped, so "\\r\\n" shows a CRLF end and "\\xe4" the raw byte.
    const Case cases[] = {
        {"the same bytes", night, night, ""},
        {"a line in the middle", night, "Night 1\r\nRaid A\r\nflak\r\nlost\r\nRaid B\r\nflak\r\nlanded\r\n",
         "first difference at line 4 (lines: 7 expected, 7 actual; bytes: 53 expected, 51 actual)\n"
         "       2  Raid A\\r\\n\n"
         "       3  flak\\r\\n\n"
         "expected:\n"
         ">      4  landed\\r\\n\n"
         "       5  Raid B\\r\\n\n"
         "       6  flak\\r\\n\n"
         "actual:\n"
         ">      4  lost\\r\\n\n"
         "       5  Raid B\\r\\n\n"
         "       6  flak\\r\\n\n"},
        {"the actual is shorter", night, "Night 1\r\nRaid A\r\n",
         "first difference at line 3 (lines: 7 expected, 2 actual; bytes: 53 expected, 17 actual)\n"
         "       1  Night 1\\r\\n\n"
         "       2  Raid A\\r\\n\n"
         "expected:\n"
         ">      3  flak\\r\\n\n"
         "       4  landed\\r\\n\n"
         "       5  Raid B\\r\\n\n"
         "actual:\n"
         ">      3  (end of file)\n"},
        {"a CR lost from a line end", "Night 1\r\nRaid A\r\n", "Night 1\r\nRaid A\n",
         "first difference at line 2 (lines: 2 expected, 2 actual; bytes: 17 expected, 16 actual)\n"
         "       1  Night 1\\r\\n\n"
         "expected:\n"
         ">      2  Raid A\\r\\n\n"
         "actual:\n"
         ">      2  Raid A\\n\n"},
        {"the last line end missing, a letter of the file's code page", "M\xe4rz\r\n", "M\xe4rz",
         "first difference at line 1 (lines: 1 expected, 1 actual; bytes: 6 expected, 4 actual)\n"
         "expected:\n"
         ">      1  M\\xe4rz\\r\\n\n"
         "actual:\n"
         ">      1  M\\xe4rz\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextDifference(c.expected, c.actual, 2), c.shown) << c.what;
}

TEST(GoldenDifference, AFileIsComparedWithItsGoldenCopy)
{
    // The process id in the folder name keeps parallel test runs out of each other's files.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kav_golden_difference_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto write = [&folder](const char* name, const std::string& bytes) {
        // Binary mode writes "\r\n" unchanged on every platform, so the byte comparison sees
        // exactly these bytes.
        std::ofstream(folder / name, std::ios::binary) << bytes;
        // The stream is a temporary, destroyed at the end of the previous statement, so the file
        // is closed before it is read.
        return folder / name;
    };
    const std::filesystem::path golden = write("golden.txt", "a\r\nb\r\n");
    EXPECT_TRUE(SameAsGolden(golden, write("same.txt", "a\r\nb\r\n")));
    const ::testing::AssertionResult differs = SameAsGolden(golden, write("other.txt", "a\r\nc\r\n"));
    EXPECT_FALSE(differs);
    EXPECT_NE(std::string(differs.message()).find("first difference at line 2"), std::string::npos)
        << differs.message();
    // A missing actual file still yields a failure rather than an exception, and its message names
    // the file.
    const ::testing::AssertionResult missing = SameAsGolden(golden, folder / "none.txt");
    EXPECT_FALSE(missing);
    EXPECT_NE(std::string(missing.message()).find("none.txt"), std::string::npos) << missing.message();
    // EXPECT failures do not return early, so this cleanup runs even when a check above fails.
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace kav::testing
