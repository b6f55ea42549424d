// What a failing comparison of two campaigns prints: the lines of the game file (as the digest
// reads it) in which they differ, so that a test names the field rather than two digests.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "engine/net/campaign_digest.h"

namespace kav::testing {

inline std::vector<std::string> GameFileLines(const GameState& g)
{
    std::vector<std::string> lines;
    std::istringstream in(Digested_Game_File(g).value_or(std::string{}));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// "line N: <a>\n   vs: <b>" for at most `most` differing lines, or "" when the files agree.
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
        out += "line " + std::to_string(n + 1) + ": " + l + "\n   vs: " + r + "\n";
        ++shown;
    }
    if (left.size() != right.size())
        out += std::to_string(left.size()) + " lines against " + std::to_string(right.size()) + "\n";
    return out;
}

}  // namespace kav::testing
