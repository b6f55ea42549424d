// Whole campaigns played headless, the computer on both sides: the golden campaign compared byte
// for byte with its committed files, a soak over fixed seeds, sides, scenario settings and two
// degenerate starts with every check of the runner holding, and a start that does not load.
#include "tools/campaign/campaign_runner.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ports/game.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "tests/support/golden_files.h"
#include "tools/night_runner/headless_game.h"

namespace kav::tools {
namespace {

namespace fs = std::filesystem;
using kav::testing::FileBytes;
using kav::testing::SameAsGolden;

const std::string Stage = KAV_STAGE_DIR;
const fs::path Golden = fs::path(KAV_SOURCE_DIR) / "tests" / "golden" / "campaign";

// The golden campaign: seed 1943, the British player's side, no scenario settings. Regenerate
// with scripts/regenerate-golden and read the diff before committing.
constexpr uint64_t kGoldenSeed = 1943;

class CampaignRunnerTest : public ::testing::Test {
protected:
    CampaignRunnerTest()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = fs::temp_directory_path() / (std::string("kav_campaign_") + info->name() + "_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~CampaignRunnerTest() override
    {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    CampaignOptions Options(uint64_t seed, int16_t side) const
    {
        CampaignOptions o;
        o.seed = seed;
        o.playerSide = side;
        o.installationFolder = Stage;
        o.scratchFolder = (folder / "scratch").string();
        return o;
    }

    static std::set<std::string> Files(const fs::path& dir)
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().extension() != ".md") names.insert(entry.path().filename().string());
        return names;
    }

    fs::path folder;
};

// Twice in one process, and meanwhile once more in another process with the same seed and the
// same scratch folder: each run has a scratch copy of its own, and all three give the committed
// files; no scratch copy is left behind.
TEST_F(CampaignRunnerTest, TheGoldenCampaignGivesItsCommittedFilesTwiceInOneProcessAndOnceBesideIt)
{
    ASSERT_TRUE(fs::is_directory(Golden)) << Golden;
    const std::set<std::string> expected = Files(Golden);
    ASSERT_TRUE(expected.contains("summary.csv"));
    ASSERT_TRUE(expected.contains("final.btl"));
    const fs::path besideOut = folder / "beside";
    const pid_t beside = ::fork();
    ASSERT_GE(beside, 0);
    if (beside == 0) {
        CampaignOptions o = Options(kGoldenSeed, SideCode::British);
        o.outputFolder = besideOut.string();
        ::_exit(RunCampaign(o).ok ? 0 : 1);
    }
    for (int run = 1; run <= 2; ++run) {
        CampaignOptions o = Options(kGoldenSeed, SideCode::British);
        o.outputFolder = (folder / ("run" + std::to_string(run))).string();
        const CampaignOutcome outcome = RunCampaign(o);
        ASSERT_TRUE(outcome.ok) << outcome.message;
        EXPECT_EQ(outcome.weeks.size(), 44u);
        ASSERT_EQ(Files(o.outputFolder), expected) << "run " << run;
        for (const std::string& name : expected)
            EXPECT_TRUE(SameAsGolden(Golden / name, fs::path(o.outputFolder) / name)) << "run " << run;
    }
    int status = 0;
    ASSERT_EQ(::waitpid(beside, &status, 0), beside);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    ASSERT_EQ(Files(besideOut), expected) << "the run beside";
    for (const std::string& name : expected)
        EXPECT_TRUE(SameAsGolden(Golden / name, besideOut / name)) << "the run beside";
    EXPECT_TRUE(fs::is_empty(folder / "scratch"));
    // The committed diaries are a real campaign's: raids flew, were fought and bombed.
    const std::string diaries =
        FileBytes(Golden / "week05-diary.txt") + FileBytes(Golden / "week20-diary.txt");
    EXPECT_NE(diaries.find("Bombers attack"), std::string::npos);
    EXPECT_NE(diaries.find("End of War Diary Entry"), std::string::npos);
}

// A campaign of the soak, with what it is called in a failure.
struct SoakCase {
    const char* name;
    uint64_t seed;
    int16_t side;
    std::optional<ScenarioChoice> scenario;
    void (*adjust)(Game&) = nullptr;
};

// Every airfield that has no Gruppe on it is taken off the map, so Gruppen arriving later find
// none free.
void NoFreeAirfield(Game& g)
{
    for (int t = 1; t <= 100; ++t) {
        Target& target = g.Targets[t];
        if (target.Kind == KindCode::Airfield && target.StationedUnit == 0) target.Kind = KindCode::None;
    }
}

// Every city in ruins before the first raid.
void EveryCityDestroyed(Game& g)
{
    for (int t = 1; t <= 100; ++t) {
        Target& target = g.Targets[t];
        if (target.Kind != KindCode::City) continue;
        target.CurrentSize = 0;
        for (int s = 1; s <= 8; ++s) target.IndustryCurrent[s] = 0;
    }
}

ScenarioChoice Scenario(int16_t british, int16_t german, int16_t setup, int16_t he219, int16_t nf, int16_t composition)
{
    return ScenarioChoice{british, german, setup, he219, nf, composition};
}

TEST_F(CampaignRunnerTest, SoakOverSeedsSidesSettingsAndDegenerateStarts)
{
    std::vector<SoakCase> cases = {
        {"British player", 1, SideCode::British, std::nullopt},
        {"German player", 2, SideCode::German, std::nullopt},
        {"Random set-up, easiest", 3, SideCode::British, Scenario(1, 1, 1, 0, 0, 0)},
        {"Player-Directed set-up, Pure, He 219 none", 4, SideCode::German, Scenario(2, 3, 2, 2, 1, 1)},
        {"hardest both, no night fighters", 5, SideCode::British, Scenario(4, 4, 0, 1, 2, 0)},
        {"no free airfield", 6, SideCode::German, std::nullopt, NoFreeAirfield},
        {"every city destroyed", 7, SideCode::British, std::nullopt, EveryCityDestroyed},
    };
#ifndef KAV_SOAK_SHORT
    for (uint64_t seed = 8; seed <= 11; ++seed)
        cases.push_back({"more seeds", seed, static_cast<int16_t>(1 + seed % 2), std::nullopt});
#endif
    for (const SoakCase& c : cases) {
        CampaignOptions o = Options(c.seed, c.side);
        o.scenario = c.scenario;
        if (c.adjust) o.adjustStart = c.adjust;
        const CampaignOutcome outcome = RunCampaign(o);
        EXPECT_TRUE(outcome.ok) << c.name << ": " << outcome.message;
        EXPECT_EQ(outcome.weeks.size(), 44u) << c.name;
    }
}

TEST_F(CampaignRunnerTest, ABrokenRuleNamesWhereItBrokeAndKeepsTheGameOfThatMoment)
{
    CampaignOptions o = Options(5, SideCode::German);
    o.outputFolder = (folder / "out").string();
    // A squadron out of play that nothing in the campaign touches keeps its impossible morale.
    o.adjustStart = [](Game& g) { g.Units[200].Morale = 150; };
    const CampaignOutcome outcome = RunCampaign(o);
    EXPECT_FALSE(outcome.ok);
    EXPECT_NE(outcome.message.find("seed 5 side 2 week 1 pulse "), std::string::npos) << outcome.message;
    EXPECT_NE(outcome.message.find("Units[200].Morale = 150, wanted 0..100"), std::string::npos) << outcome.message;
    ASSERT_FALSE(outcome.failureGameFile.empty());
    EXPECT_EQ(fs::path(outcome.failureGameFile).filename(), "failure-seed5-side2-week01.btl");
    EXPECT_TRUE(fs::exists(outcome.failureGameFile));
}

// The message names the installation's own file and why it is wrong, never the scratch copy,
// which is gone by the time it is read.
TEST_F(CampaignRunnerTest, AStartThatDoesNotLoadOrABadSideIsRefusedWithAMessage)
{
    const fs::path install = folder / "install";
    std::string error;
    ASSERT_TRUE(CopyStagedInstallation(Stage, install, &error)) << error;
    fs::remove(install / "start.kav");
    CampaignOptions o = Options(1, SideCode::British);
    o.installationFolder = install.string();
    CampaignOutcome outcome = RunCampaign(o);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.message, (install / "start.kav").string() + ": the installation has no start file");

    {
        std::ofstream bad(install / "start.kav", std::ios::binary);
        bad << "not a campaign\r\n";
    }
    outcome = RunCampaign(o);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.message,
              (install / "start.kav").string() + ": the start file does not load: The file is damaged at line 1.");
    EXPECT_TRUE(outcome.weeks.empty());

    // The staged start file with the last item of one line lost: the message names that line,
    // not the end of the file where the items read a place out stop fitting.
    for (const int damaged : {12, 101}) {
        std::ifstream in(fs::path(Stage) / "start.kav", std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::size_t start = 0;
        for (int line = 1; line < damaged; ++line) start = bytes.find("\r\n", start) + 2;
        const std::size_t end = bytes.find("\r\n", start);
        bytes.erase(bytes.rfind(',', end), end - bytes.rfind(',', end));
        std::ofstream(install / "start.kav", std::ios::binary) << bytes;
        outcome = RunCampaign(o);
        EXPECT_EQ(outcome.message, (install / "start.kav").string() +
                                       ": the start file does not load: The file is damaged at line " +
                                       std::to_string(damaged) + ".");
    }

    o.installationFolder = (folder / "nowhere").string();
    outcome = RunCampaign(o);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.message, (folder / "nowhere").string() + ": there is no installation folder here");

    o = Options(1, 3);
    outcome = RunCampaign(o);
    EXPECT_FALSE(outcome.ok);
    EXPECT_NE(outcome.message.find("side"), std::string::npos) << outcome.message;
    // A start that failed leaves no scratch copy behind.
    EXPECT_TRUE(fs::is_empty(folder / "scratch"));
}

}  // namespace
}  // namespace kav::tools
