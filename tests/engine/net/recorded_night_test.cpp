// The golden night's record, carried out line by line as the British e-mail player's replay
// carries it out: every line is one the dispatcher takes.
#include <fstream>
#include <string>

#include "engine/files/game_file.h"
#include "engine/net/dispatcher.h"
#include "tests/engine/night/night_fixture.h"

namespace kav::testing {
namespace {

class RecordedNight : public NightFixture {};

TEST_F(RecordedNight, EveryLineOfTheGoldenNightIsCarriedOut)
{
    SetGameFilePath(*g, KAV_SOURCE_DIR "/tests/golden/night/expected/saved_game.btl");
    ASSERT_TRUE(Game_File(*g, GameFileMode::Load));
    g->GameType = GameTypeCode::PlayByEmail;
    g->PlayerSide = SideCode::British;
    g->ReplayActive = -1;
    g->GamePhase = GamePhaseCode::Replay;
    std::ifstream in(KAV_SOURCE_DIR "/tests/golden/night/expected/transcript.txt", std::ios::binary);
    std::string line;
    int lines = 0;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        ++lines;
        ASSERT_EQ(Process_Net_Message(*g, line), "") << "line " << lines << ": " << line;
    }
    EXPECT_GT(lines, 2000);
    EXPECT_EQ(fakes.network.sent.size(), 0u) << "a replay sends nothing";
}

}  // namespace
}  // namespace kav::testing
