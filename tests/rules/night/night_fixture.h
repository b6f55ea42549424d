// A game wired to recording fakes, with its installation folder in a fresh temporary folder so
// that the war diary can be read back.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "ports/game.h"
#include "ports/records/war_diary_file.h"
#include "rules/reports/war_diary.h"
#include "tests/fakes/recording_services.h"

namespace kav::testing {

// Windows-1252 text of the games' own files: "¦" is one byte.
inline constexpr char kBar[] = "\xA6";

// The value of Rnd that makes a dN come up `face`.
inline double Face(int face, int sides)
{
    return (face - 0.5) / sides;
}

class NightFixture : public ::testing::Test {
protected:
    NightFixture()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::temp_directory_path() /
                 (std::string("kav_") + info->test_suite_name() + "_" + info->name() + "_" +
                  std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "data");
        fakes.platform.installationFolder = folder.string();
        g->services = fakes.AsServices();
        g->GameType = 1;
        g->TickInterval = 1000;
    }
    ~NightFixture() override
    {
        g->warDiary->Close();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    void OpenDiary() { ASSERT_TRUE(g->warDiary->Open(WarDiaryPath(*g))); }

    // The diary's lines once it is closed, split at CR LF.
    std::vector<std::string> DiaryLines()
    {
        g->warDiary->Close();
        std::ifstream in(WarDiaryPath(*g), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        std::vector<std::string> lines;
        std::string all = bytes.str();
        for (std::size_t start = 0; start < all.size();) {
            std::size_t end = all.find("\r\n", start);
            if (end == std::string::npos) {
                lines.push_back(all.substr(start) + "<no line end>");
                break;
            }
            lines.push_back(all.substr(start, end - start));
            start = end + 2;
        }
        return lines;
    }

    // The transcript lines 1..TranscriptCount.
    std::vector<std::string> Transcript() const
    {
        return {g->TurnTranscript.begin() + 1, g->TurnTranscript.end()};
    }

    // The clips the windows were told to show, each with the caption it began with.
    std::vector<std::pair<int, std::string>> ClipsTold() const
    {
        std::vector<std::pair<int, std::string>> clips;
        const std::string loading = "ClipLoading ";
        const std::string began = "ClipBegan \"";
        for (const std::string& e : fakes.notifications.calls.Entries()) {
            if (e.starts_with(loading)) clips.emplace_back(std::stoi(e.substr(loading.size())), "");
            else if (e.starts_with(began) && !clips.empty())
                clips.back().second = e.substr(began.size(), e.size() - began.size() - 1);
        }
        return clips;
    }

    std::filesystem::path folder;
    fakes::FakeServices fakes;
    std::unique_ptr<Game> g = std::make_unique<Game>();
};

}  // namespace kav::testing
