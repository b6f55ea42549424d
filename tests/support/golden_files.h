// The comparison of a file the game wrote with its committed golden copy: byte for byte, and on a
// difference the first line that differs, with its number and the lines around it in both, so
// that a failing golden test says what changed without a regeneration.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace kav::testing {

inline std::string FileBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The lines of `bytes`, each with its line end as written ("\r\n", "\n" or none on the last).
inline std::vector<std::string_view> LinesWithEnds(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const std::size_t end = std::min(bytes.find('\n'), bytes.size() - 1) + 1;
        lines.push_back(bytes.substr(0, end));
        bytes.remove_prefix(end);
    }
    return lines;
}

// A line as it is printed: CR and LF as \r and \n, any other control or non-ASCII byte (the
// files' Windows-1252 letters) as \xNN, so that the line end and every byte can be seen.
inline std::string Shown(std::string_view line)
{
    std::string out;
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else if (byte < 0x20 || byte >= 0x7f || c == '\\') {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", byte);
            out += hex;
        } else {
            out += c;
        }
    }
    return out;
}

// "" when `expected` and `actual` are the same bytes; otherwise the number of the first line that
// differs, the `context` lines before it that both share, and that line and the `context` lines
// after it in each, marked with '>'.
inline std::string TextDifference(std::string_view expected, std::string_view actual, int context = 3)
{
    if (expected == actual) return "";
    const std::vector<std::string_view> want = LinesWithEnds(expected);
    const std::vector<std::string_view> got = LinesWithEnds(actual);
    std::size_t first = 0;
    while (first < want.size() && first < got.size() && want[first] == got[first]) ++first;
    const std::size_t around = static_cast<std::size_t>(std::max(context, 0));

    std::ostringstream out;
    const auto numbered = [&out](std::size_t index, const char* mark, std::string_view text) {
        out << mark << std::setw(7) << index + 1 << "  " << text << '\n';
    };
    out << "first difference at line " << first + 1 << " (lines: " << want.size() << " expected, "
        << got.size() << " actual; bytes: " << expected.size() << " expected, " << actual.size()
        << " actual)\n";
    for (std::size_t n = first - std::min(first, around); n < first; ++n) numbered(n, " ", Shown(want[n]));
    const auto side = [&](const char* name, const std::vector<std::string_view>& lines) {
        out << name << ":\n";
        if (first >= lines.size()) numbered(first, ">", "(end of file)");
        for (std::size_t n = first; n < lines.size() && n <= first + around; ++n)
            numbered(n, n == first ? ">" : " ", Shown(lines[n]));
    };
    side("expected", want);
    side("actual", got);
    return out.str();
}

// Success when the file `actual` holds the bytes of the golden file `golden`; otherwise a failure
// that names both and shows the first differing line.
inline ::testing::AssertionResult SameAsGolden(const std::filesystem::path& golden,
                                               const std::filesystem::path& actual)
{
    if (!std::filesystem::is_regular_file(golden))
        return ::testing::AssertionFailure() << "no golden file " << golden;
    if (!std::filesystem::is_regular_file(actual))
        return ::testing::AssertionFailure() << "no file " << actual;
    const std::string difference = TextDifference(FileBytes(golden), FileBytes(actual));
    if (difference.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " differs from " << golden << ":\n" << difference;
}

}  // namespace kav::testing
