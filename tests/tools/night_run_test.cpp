// kav_night against the loaded game: the lines the game refuses are named before the night
// opens and nothing is written; orders that could do nothing when due are named; --list; the
// scratch folders; the arguments.
#include "tools/night_runner/night_run.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "tools/night_runner/headless_game.h"

namespace kav::tools {
namespace {

namespace fs = std::filesystem;

const fs::path kWeekOneGame = fs::path(KAV_SOURCE_DIR) / "tests/golden/night/week1.btl";

// A folder of the test's own with a script in it.
class ScriptFolder {
public:
    ScriptFolder() : folder_(fs::temp_directory_path() / ("kav_night_run_" + std::to_string(::getpid())))
    {
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    ~ScriptFolder() { fs::remove_all(folder_); }
    NightRunOptions Options(const std::string& script) const
    {
        std::ofstream(folder_ / "night.txt") << script;
        fs::remove_all(folder_ / "out");
        NightRunOptions o;
        o.gameFile = kWeekOneGame;
        o.script = folder_ / "night.txt";
        o.out = folder_ / "out";
        o.stage = KAV_STAGE_DIR;
        return o;
    }

private:
    fs::path folder_;
};

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Every line the game refuses is named with the program, the script and the line, together with
// the lines that do not read; then nothing runs and nothing is written.
TEST(NightRun, EveryLineTheGameRefusesIsNamedBeforeTheNight)
{
    const struct {
        const char* what;
        const char* script;
        std::vector<std::string> errors;
    } cases[] = {
        {"a squadron that arrives in week 10", "raid 31 mainforce 5 24 38\n", {"line 1: squadron 38 is not available"}},
        {"a squadron in two raids", "raid 31 mainforce 5 24 31\nraid 32 spoof 13 25 31\n",
         {"line 2: squadron 31 is not available"}},
        {"a scramble against a raid slot never planned", "raid 31 mainforce 5 24 42\nscramble 9 3 33\n",
         {"line 2: raid slot 33 holds no raid"}},
        {"a Gruppe the game does not hold", "raid 31 mainforce 5 24 42\npatrol 9 15 900 300\n",
         {"line 2: Gruppe 15 is not available"}},
        {"bad lines of both kinds at once",
         "raid 31 mainforce 5 24 38\nbomb 5\nraid 32 spoof 13 25 101 x\nwaypoint 32 W1 10 10\nscramble 9 3 33\n",
         {"line 1: squadron 38 is not available", "line 2: unknown command \"bomb\"",
          "line 3: squadron must be a whole number from 31 to 200, not \"x\"", "line 5: raid slot 33 holds no raid"}},
    };
    ScriptFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const NightRunOptions o = folder.Options(c.script);
        std::ostringstream err;
        EXPECT_EQ(RunNightProgram(o, err), 2);
        std::vector<std::string> wanted;
        for (const std::string& e : c.errors) wanted.push_back("kav_night: " + o.script->string() + ": " + e);
        EXPECT_EQ(Lines(err.str()), wanted);
        EXPECT_FALSE(fs::exists(o.out));
    }
}

// A copy of an installation holds what the game reads: not the war diary of the last night
// played there, which a night in the copy must not pass off as its own, nor a file that a game
// playing in the installation removed while it was copied (a dangling link stands for one), which
// used to make the copy and the whole run fail.
TEST(NightRun, TheCopyOfAnInstallationHoldsWhatTheGameReads)
{
    const fs::path folder = fs::temp_directory_path() / ("kav_copy_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    const fs::path stage = folder / "stage";
    fs::create_directories(stage / "data" / "maps");
    fs::copy_file(fs::path(KAV_STAGE_DIR) / "start.kav", stage / "start.kav");
    std::ofstream(stage / "data" / "aircraft.dat") << "aircraft";
    std::ofstream(stage / "data" / "maps" / "north.dat") << "map";
    std::ofstream(stage / "data" / "Radio.txt") << "the last night's diary";
    std::ofstream(stage / "data" / "Radio.txt.part") << "a night being written";
    fs::create_symlink(stage / "data" / "gone.tmp", stage / "data" / "gone.lnk");

    std::string error;
    ASSERT_TRUE(CopyStagedInstallation(stage, folder / "copy", &error)) << error;
    std::vector<std::string> copied;
    for (const auto& entry : fs::recursive_directory_iterator(folder / "copy"))
        copied.push_back(fs::relative(entry.path(), folder / "copy").string());
    std::sort(copied.begin(), copied.end());
    EXPECT_EQ(copied, (std::vector<std::string>{"Saved Games", "data", "data/aircraft.dat", "data/maps",
                                                "data/maps/north.dat", "start.kav"}));
    fs::remove_all(folder);
}

// What the night could not do is said: an order whose Gruppe is already in the air when it is
// due is not given and is named (exit 3, the night's files written); a night without a script
// and without raids says so.
TEST(NightRun, ANightThatRunsNamesWhatItCouldNotDo)
{
    ScriptFolder folder;
    NightRunOptions o = folder.Options("raid 31 mainforce 5 6 42 94\nscramble 9 3 31\nscramble 12 3 31\n");
    std::ostringstream err;
    EXPECT_EQ(RunNightProgram(o, err), 3);
    EXPECT_NE(err.str().find("kav_night: " + o.script->string() + ": line 3: Gruppe 3 is already in the air at pulse "),
              std::string::npos)
        << err.str();
    EXPECT_EQ(err.str().find("line 2"), std::string::npos) << err.str();
    EXPECT_TRUE(fs::exists(o.out / "Radio.txt"));

    o = folder.Options("");
    o.script.reset();
    err.str("");
    EXPECT_EQ(RunNightProgram(o, err), 0);
    EXPECT_EQ(Lines(err.str()), (std::vector<std::string>{
                                    "kav_night: no --script given: the night runs as the game file left it",
                                    "kav_night: no raid is planned: the night has no British raid"}));
}

// The script's weather is the night's: its report gives the line's clouds and illumination, as
// the opening would report its own, and two illuminations play as two nights.
TEST(NightRun, TheNightPlaysWithTheWeatherTheScriptGives)
{
    const struct {
        const char* weather;
        std::vector<std::string> report;
    } cases[] = {
        {"weather 60 1 2 3", {"    High Clouds: Clear", "    Low Clouds: Scattered", "    Illumination:  60%"}},
        {"weather 0 4 4 1", {"    High Clouds: Overcast", "    Low Clouds: Overcast", "    Illumination:  0%"}},
        {"weather 50 4 4 1", {"    High Clouds: Overcast", "    Low Clouds: Overcast", "    Illumination:  50%"}},
    };
    ScriptFolder folder;
    std::vector<std::string> diaries;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.weather);
        const NightRunOptions o = folder.Options(std::string(c.weather) + "\nraid 31 mainforce 5 6 42 43 44 94 95\n");
        std::ostringstream err;
        ASSERT_EQ(RunNightProgram(o, err), 0) << err.str();
        std::ifstream in(o.out / "Radio.txt", std::ios::binary);
        std::string diary((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::string> lines = Lines(diary);
        for (std::string& line : lines)
            if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto report = std::find(lines.begin(), lines.end(), "Tonight's Weather... ");
        ASSERT_NE(report, lines.end()) << diary;
        ASSERT_GE(lines.end() - report, 4);
        EXPECT_EQ(std::vector<std::string>(report + 1, report + 4), c.report);
        EXPECT_EQ(std::find(lines.begin(), lines.end(), "Weather changes..."), lines.end());
        diaries.push_back(diary);
    }
    EXPECT_NE(diaries[1], diaries[2]);
}

// A file the runner cannot read is named once, with the reader's reason: a folder or a device
// given as the game file is the game file loader's to judge, as any game file is.
TEST(NightRun, AFileItCannotReadIsNamedOnceWithTheReadersReason)
{
    ScriptFolder folder;
    const NightRunOptions good = folder.Options("raid 31 mainforce 5 6 42 94\n");
    const fs::path dir = good.out.parent_path();
    const std::string notAFile = "There is a folder, not a file, of that name.";
    struct Case {
        const char* what;
        NightRunOptions options;
        int exit;
        std::vector<std::string> errors;
    };
    std::vector<Case> cases;
    for (const fs::path& gameFile : {dir, fs::path("/dev/null")}) {
        NightRunOptions o = good;
        o.gameFile = gameFile;
        cases.push_back({"a folder or device as the game file", o, 1,
                         {"kav_night: " + gameFile.string() + ": the game file cannot be loaded",
                          "kav_night: File Error!: Cannot load ... " + gameFile.string(), "kav_night: " + notAFile}});
    }
    NightRunOptions noDice = good;
    noDice.dice = dir / "dice.txt";
    cases.push_back({"a dice file that is not there", noDice, 2,
                     {"kav_night: " + noDice.dice->string() + ": cannot read the dice file: The file was not found."}});
    NightRunOptions folderScript = good;
    folderScript.script = dir;
    cases.push_back({"a folder as the script", folderScript, 2,
                     {"kav_night: " + dir.string() + ": cannot read the script: " + notAFile}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ostringstream err;
        EXPECT_EQ(RunNightProgram(c.options, err), c.exit);
        EXPECT_EQ(Lines(err.str()), c.errors);
        EXPECT_FALSE(fs::exists(c.options.out));
    }
}

// --list names what a script can name in the game file.
TEST(NightRun, ListsWhatAScriptCanName)
{
    const struct {
        const char* what;
        const char* line;
    } cases[] = {
        {"units", "42  No. 15 Squadron  14  Alert"},
        {"gruppen", "24  I./JG 300  25  Bonn-Hangelar  Alert"},
        {"targets", "5  Hamburg  City"},
        {"raids", "31  A  free"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NightRunOptions o;
        o.gameFile = kWeekOneGame;
        o.stage = KAV_STAGE_DIR;
        o.list = c.what;
        std::ostringstream out, err;
        EXPECT_EQ(ListNightNames(o, out, err), 0) << err.str();
        const std::vector<std::string> lines = Lines(out.str());
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end()) << out.str();
        EXPECT_EQ(err.str(), "");
    }
}

// Two scratch folders of one name are two folders, each empty; the guard removes its folder.
TEST(NightRun, EveryRunHasAFreshScratchFolderOfItsOwn)
{
    const fs::path parent = fs::temp_directory_path() / ("kav_scratch_" + std::to_string(::getpid()));
    std::string error;
    const auto first = MakeScratchFolder(parent, "run", &error);
    const auto second = MakeScratchFolder(parent, "run", &error);
    ASSERT_TRUE(first && second) << error;
    EXPECT_NE(*first, *second);
    EXPECT_TRUE(fs::is_empty(*first));
    {
        ScratchFolderGuard guard(*first);
        std::ofstream(*first / "file") << "x";
    }
    EXPECT_FALSE(fs::exists(*first));
    EXPECT_TRUE(fs::exists(*second));
    fs::remove_all(parent);
    EXPECT_FALSE(MakeScratchFolder("/dev/null/x", "run", &error));
    EXPECT_NE(error.find("cannot make a scratch folder in /dev/null/x"), std::string::npos) << error;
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
        {{"a.btl", "b.btl", "--out", "x"}, "only one game file, not also \"b.btl\""},
        {{"a.btl", "--out", "x", "--seed", "7x"}, "--seed needs a whole number, not \"7x\""},
        {{"a.btl", "--out", "x", "--seed", "7", "--dice", "d.txt"}, "--seed and --dice exclude each other"},
        {{"a.btl", "--out", "x", "--fast"}, "unknown option \"--fast\""},
        {{"--list", "units"}, "no game file given"},
        {{"--list", "ships", "a.btl"}, "--list needs units, gruppen, targets or raids, not \"ships\""},
        {{"--list", "units", "a.btl", "--out", "x"}, "--list takes only a game file"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseNightArguments(c.args, "stage", &error));
        EXPECT_EQ(error, c.error);
    }
    std::string error;
    const auto help = ParseNightArguments({"a.btl", "--help", "--fast"}, "stage", &error);
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->help);
}

}  // namespace
}  // namespace kav::tools
