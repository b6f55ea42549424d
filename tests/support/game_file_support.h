// Helpers of the game-file tests: a scratch folder, a game wired to recording fakes, the lines
// and items of a file, and the comparison of two campaigns that names the first line of the
// game file where they differ.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "ports/game.h"
#include "rules/savegame/game_file.h"
#include "tests/fakes/recording_services.h"

namespace kav::testing {

// A game whose services are recording fakes.
struct FakedGame {
    fakes::FakeServices fakes;
    std::unique_ptr<Game> game = std::make_unique<Game>();
    FakedGame() { game->services = fakes.AsServices(); }
    Game& g() { return *game; }
};

// A load as the game's callers run it: the bytes read and taken over, then the windows told of
// the loaded game, then the peer told. False (and nothing shown) when the bytes were refused.
inline bool LoadAndShow(Game& g, std::string_view bytes)
{
    LoadedGame loaded;
    if (!LoadCampaignFromGameFile(g, bytes, nullptr, nullptr, &loaded)) return false;
    g.services.notifications->GameLoaded(g, loaded.dayOrNightTurned);
    Tell_Peer_Loaded_Game(g, loaded);
    return true;
}

// A fresh folder under the system's temporary folder, removed again at the end of the test.
class ScratchFolder {
public:
    ScratchFolder()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                ("kav_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
                 std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() { std::filesystem::remove_all(path_); }
    std::string File(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// The lines of a file, each without its CR LF.
inline std::vector<std::string> Lines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(bytes.substr(start, end - start));
    }
    if (start < bytes.size()) lines.push_back(bytes.substr(start));
    return lines;
}

// The items of one line as written, quotes kept; commas inside quotes do not split.
inline std::vector<std::string> Items(const std::string& line)
{
    std::vector<std::string> items(1);
    bool quoted = false;
    for (char c : line) {
        if (c == '"') quoted = !quoted;
        if (c == ',' && !quoted) {
            items.emplace_back();
        } else {
            items.back() += c;
        }
    }
    return items;
}

// A game file as a program from before the campaign's own lines wrote it: the transcript lines
// of the message codes given (a campaign's mark 167, the roll-over seed 168) left out, and the
// count of transcript lines (the first line's seventh item) less by as many.
inline std::string WithoutTranscriptCodes(const std::string& bytes, const std::vector<std::string>& codes)
{
    int dropped = 0;
    std::string out;
    for (const std::string& line : Lines(bytes)) {
        const bool drop = std::any_of(codes.begin(), codes.end(), [&line](const std::string& code) {
            return line.rfind("\"" + code + "\xA6", 0) == 0;
        });
        if (drop) {
            ++dropped;
            continue;
        }
        out += line + "\r\n";
    }
    std::size_t at = 0;
    for (int comma = 0; comma < 6; ++comma) at = out.find(',', at) + 1;
    const std::size_t end = out.find(',', at);
    return out.replace(at, end - at, std::to_string(std::stoi(out.substr(at, end - at)) - dropped));
}

// The saved campaign of `actual` is that of `expected`, field by field; what the loader
// computes afresh (score, day or night, the week's night from the calendar) is taken from
// `actual`. On a difference the first
// game-file line that differs is shown.
inline void ExpectSameSavedCampaign(const GameState& expected, const GameState& actual)
{
    auto e = std::make_unique<GameState>(expected);
    e->VictoryPoints = actual.VictoryPoints;
    e->VictoryLevel = actual.VictoryLevel;
    e->DayNightText = actual.DayNightText;
    e->NightLength = actual.NightLength;
    e->SunsetPulse = actual.SunsetPulse;
    bool same = static_cast<const CampaignRecords&>(*e) == actual &&
                static_cast<const NightAndWeekRecords&>(*e) == actual &&
                static_cast<const CampaignState&>(*e) == actual &&
                static_cast<const CampaignFigures&>(*e) == actual;
    if (same) return;
    auto el = Lines(*CampaignToGameFile(*e));
    auto al = Lines(*CampaignToGameFile(actual));
    for (std::size_t i = 0; i < std::min(el.size(), al.size()); ++i) {
        if (el[i] != al[i]) {
            ADD_FAILURE() << "campaigns differ; first at game-file line " << i + 1 << "\n expected: " << el[i]
                          << "\n   actual: " << al[i];
            return;
        }
    }
    ADD_FAILURE() << "campaigns differ (" << el.size() << " lines against " << al.size()
                  << ", or in a field the file does not hold)";
}

}  // namespace kav::testing
