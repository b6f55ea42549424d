// The golden night: a committed game file and script run through the headless night runner,
// whose war diary, record and saved campaign must equal the committed files byte for byte, run
// after run. tests/golden/README.md tells how to regenerate them on purpose.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "rules/week/new_game.h"
#include "tests/support/golden_files.h"
#include "tools/night_runner/night_run.h"

namespace kav::tools {
namespace {

namespace fs = std::filesystem;

const fs::path kGolden = fs::path(KAV_SOURCE_DIR) / "tests/golden/night";
const fs::path kGameFile = kGolden / "week1.btl";
const fs::path kScript = kGolden / "night.txt";
constexpr uint64_t kSeed = 1943;
const char* const kOutputs[] = {"Radio.txt", "transcript.txt", "saved_game.btl"};

using kav::testing::FileBytes;
using kav::testing::SameAsGolden;

bool Regenerating() { return std::getenv("KAV_REGENERATE_GOLDEN") != nullptr; }

fs::path TempFolder(const std::string& name)
{
    const fs::path folder = fs::temp_directory_path() / ("kav_golden_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    return folder;
}

// The golden game file: a new campaign from the staged start file, saved as it stands.
void MakeGameFile()
{
    const fs::path scratch = TempFolder("install");
    std::string error;
    ASSERT_TRUE(CopyStagedInstallation(KAV_STAGE_DIR, scratch, &error)) << error;
    std::ostringstream messages;
    {
        HeadlessGame headless(scratch, messages);
        headless.game().dice.Seed(kSeed);
        New_Game(headless.game());
        ASSERT_TRUE(headless.SaveGameFile(kGameFile)) << messages.str();
    }
    fs::remove_all(scratch);
}

NightRunOptions GoldenRun(const fs::path& out)
{
    NightRunOptions o;
    o.gameFile = kGameFile;
    o.script = kScript;
    o.seed = kSeed;
    o.out = out;
    o.stage = KAV_STAGE_DIR;
    return o;
}

TEST(GoldenNight, RunsTwiceToTheCommittedFiles)
{
    if (Regenerating() && !fs::exists(kGameFile)) MakeGameFile();
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const fs::path out = TempFolder("out");
        std::ostringstream err;
        ASSERT_EQ(RunNightProgram(GoldenRun(out), err), 0) << err.str();
        for (const char* name : kOutputs) {
            SCOPED_TRACE(name);
            if (Regenerating()) fs::copy_file(out / name, kGolden / "expected" / name, fs::copy_options::overwrite_existing);
            EXPECT_TRUE(SameAsGolden(kGolden / "expected" / name, out / name));
        }
        fs::remove_all(out);
    }
}

// The committed diary must keep showing a whole night, so that no change of the script or the
// engine can quietly hollow the golden night out.
TEST(GoldenNight, ExpectedDiaryHoldsAWholeNight)
{
    const std::string diary = FileBytes(kGolden / "expected/Radio.txt");
    struct Event {
        const char* what;
        const char* text;
    };
    const Event events[] = {
        {"a contact, whose Staffeln attack", "Staffel attacks with"},
        {"an attack on a bomber", "attempts to attack"},
        {"flak over a target", "encounters flak over"},
        {"a city bombed", "Bomb Damage to City:"},
        {"an airfield bombed", "Current Airfield Status:"},
        {"a landing", "has landed"},
    };
    for (const Event& e : events) EXPECT_NE(diary.find(e.text), std::string::npos) << e.what;

    // Flak on a route: a place whose flak fires at a raid that is not over its target there.
    bool routeFlak = false;
    const std::string flakAt = "\r\nFlak at ";
    for (std::size_t at = diary.find(flakAt); at != std::string::npos && !routeFlak; at = diary.find(flakAt, at + 1)) {
        const std::size_t nameStart = at + flakAt.size();
        const std::string place = diary.substr(nameStart, diary.find(' ', nameStart) - nameStart);
        routeFlak = diary.find("flak over " + place) == std::string::npos;
    }
    EXPECT_TRUE(routeFlak) << "flak on a route";
}

TEST(GoldenNight, MissingOrBadGameFileFailsAndWritesNothing)
{
    const fs::path bad = TempFolder("bad") += ".btl";
    {
        std::ofstream out(bad, std::ios::binary);
        out << "not a game file\r\n";
    }
    for (const fs::path& file : {bad, kGolden / "no such file.btl"}) {
        SCOPED_TRACE(file.string());
        const fs::path out = TempFolder("out");
        NightRunOptions o = GoldenRun(out);
        o.gameFile = file;
        std::ostringstream err;
        EXPECT_EQ(RunNightProgram(o, err), 1);
        EXPECT_EQ(err.str().rfind("kav_night: " + file.string() + ": ", 0), 0u) << err.str();
        EXPECT_FALSE(fs::exists(out));
    }
    fs::remove(bad);
}

}  // namespace
}  // namespace kav::tools
