// Recorded nights carried out line by line as the British e-mail player's replay carries them
// out: every line of the golden night, and of each night of the golden campaign, is one of the
// recorded night's codes and one the dispatcher takes.
#include <filesystem>
#include <fstream>
#include <string>

#include "rules/protocol/dispatcher.h"
#include "rules/protocol/message_parse.h"
#include "rules/savegame/game_file.h"
#include "rules/week/turn_replay.h"
#include "tests/rules/night/night_fixture.h"

namespace kav::testing {
namespace {

const std::filesystem::path Golden = std::filesystem::path(KAV_SOURCE_DIR) / "tests" / "golden";

class RecordedNight : public NightFixture {
protected:
    // The campaign of `file` as the British e-mail player has it when his replay starts.
    void LoadForReplay(const std::filesystem::path& file)
    {
        SetGameFilePath(*g, file.string());
        ASSERT_TRUE(Game_File(*g, GameFileMode::Load));
        g->GameType = GameTypeCode::PlayByEmail;
        g->PlayerSide = SideCode::British;
        g->ReplayActive = -1;
        g->GamePhase = GamePhaseCode::Replay;
    }

    // Carries out every line of a transcript file; returns the number of lines.
    int Replay(const std::filesystem::path& transcript)
    {
        std::ifstream in(transcript, std::ios::binary);
        std::string line;
        int lines = 0;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            ++lines;
            const NetParseResult parsed = ParseNetMessage(line);
            EXPECT_TRUE(parsed.message && IsRecordedNightCode(parsed.message->code))
                << transcript.filename() << " line " << lines << ": " << line;
            const std::string refusal = Process_Net_Message(*g, line);
            EXPECT_EQ(refusal, "") << transcript.filename() << " line " << lines << ": " << line;
            if (!refusal.empty()) break;
        }
        return lines;
    }
};

TEST_F(RecordedNight, EveryLineOfTheGoldenNightIsCarriedOut)
{
    LoadForReplay(Golden / "night" / "expected" / "saved_game.btl");
    EXPECT_GT(Replay(Golden / "night" / "expected" / "transcript.txt"), 2000);
    EXPECT_EQ(fakes.network.sent.size(), 0u) << "a replay sends nothing";
}

// The campaign runner's nights, the computer on both sides, each played back on the campaign as
// it stood after the night, as the British player's computer holds it once the German turn file
// is loaded.
TEST_F(RecordedNight, EveryNightOfTheGoldenCampaignIsCarriedOut)
{
    int nights = 0;
    for (int week = 1; week <= 44; ++week) {
        const std::string name = "week" + std::string(week < 10 ? "0" : "") + std::to_string(week) + "-transcript.txt";
        const std::filesystem::path transcript = Golden / "campaign" / name;
        if (!std::filesystem::exists(transcript)) continue;
        LoadForReplay(Golden / "campaign" / "final.btl");
        if (Replay(transcript) > 0) ++nights;
    }
    EXPECT_EQ(nights, 44);
    EXPECT_EQ(fakes.network.sent.size(), 0u) << "a replay sends nothing";
}

}  // namespace
}  // namespace kav::testing
