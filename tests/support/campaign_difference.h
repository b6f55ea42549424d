// What a failing comparison of two campaigns prints: the lines of the game file (as the digest
// reads it) in which they differ, each named by the record it holds, so that a test names the
// field rather than two digests.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "rules/savegame/campaign_digest.h"

namespace kav::testing {

inline std::vector<std::string> GameFileLines(const GameState& g)
{
    std::vector<std::string> lines;
    std::istringstream in(Digested_Game_File(g).value_or(std::string{}));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The record that line `line` (from 1) of a game file holds (docs/game-file.md).
inline std::string RecordOfLine(std::size_t line)
{
    if (line <= 3) return "section " + std::to_string(line);
    if (line <= 203) return "unit " + std::to_string(line - 3);
    if (line <= 303) return "target " + std::to_string(line - 203);
    if (line <= 348) return "mission " + std::to_string(line - 303);
    if (line <= 392) return "week " + std::to_string(line - 348);
    return "line " + std::to_string(line);
}

// "<record>: <a>\n   vs: <b>" for at most `most` differing lines, or "" when the files agree.
inline std::string CampaignDifference(const GameState& a, const GameState& b, int most = 6)
{
    const std::vector<std::string> left = GameFileLines(a);
    const std::vector<std::string> right = GameFileLines(b);
    std::string out;
    int shown = 0;
    for (std::size_t n = 0; n < std::max(left.size(), right.size()) && shown < most; ++n) {
        const std::string l = n < left.size() ? left[n] : "(none)";
        const std::string r = n < right.size() ? right[n] : "(none)";
        if (l == r) continue;
        out += RecordOfLine(n + 1) + ": " + l + "\n   vs: " + r + "\n";
        ++shown;
    }
    if (left.size() != right.size())
        out += std::to_string(left.size()) + " lines against " + std::to_string(right.size()) + "\n";
    return out;
}

}  // namespace kav::testing
