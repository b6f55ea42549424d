// kav_night's plan of the night against the loaded game: a raid the game refuses is named by
// its line before the night opens, and nothing is written.
#include "tools/night_runner/night_run.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace kav::tools {
namespace {

namespace fs = std::filesystem;

TEST(NightRun, RaidTheGameRefusesStopsBeforeTheNight)
{
    const struct {
        const char* what;
        const char* script;
        const char* error;
    } cases[] = {
        {"a squadron that arrives in week 10", "raid 31 mainforce 5 24 38\n", "line 1: squadron 38 is not available"},
        {"a squadron in two raids", "raid 31 mainforce 5 24 31\nraid 32 spoof 13 25 31\n",
         "line 2: squadron 31 is not available"},
    };
    const fs::path folder = fs::temp_directory_path() / ("kav_night_run_" + std::to_string(::getpid()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder);
        fs::create_directories(folder);
        {
            std::ofstream(folder / "night.txt") << c.script;
        }
        NightRunOptions o;
        o.gameFile = fs::path(KAV_SOURCE_DIR) / "tests/golden/night/week1.btl";
        o.script = folder / "night.txt";
        o.out = folder / "out";
        o.stage = KAV_STAGE_DIR;
        std::ostringstream err;
        EXPECT_EQ(RunNightProgram(o, err), 2);
        EXPECT_NE(err.str().find(c.error), std::string::npos) << err.str();
        EXPECT_FALSE(fs::exists(o.out));
    }
    fs::remove_all(folder);
}

TEST(NightRun, ArgumentsTheProgramCannotUse)
{
    const struct {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--out", "x"}, "no game file given"},
        {{"a.btl"}, "no --out folder given"},
        {{"a.btl", "--out"}, "--out needs a value"},
        {{"a.btl", "b.btl", "--out", "x"}, "only one game file, not also b.btl"},
        {{"a.btl", "--out", "x", "--seed", "7x"}, "--seed needs a whole number, not \"7x\""},
        {{"a.btl", "--out", "x", "--seed", "7", "--dice", "d.txt"}, "--seed and --dice exclude each other"},
        {{"a.btl", "--out", "x", "--fast"}, "unknown option --fast"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseNightArguments(c.args, "stage", &error));
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
}  // namespace kav::tools
