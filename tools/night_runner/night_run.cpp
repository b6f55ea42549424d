// One night headless (see night_run.h).
#include "tools/night_runner/night_run.h"

#include <unistd.h>

#include <atomic>
#include <charconv>
#include <exception>
#include <fstream>
#include <sstream>

#include "engine/files/file_io.h"
#include "engine/game.h"
#include "engine/map/projection.h"
#include "engine/night/game_tick.h"
#include "engine/night/night_opening.h"
#include "engine/night/war_diary.h"

namespace kav::tools {

namespace fs = std::filesystem;

namespace {

std::optional<std::string> ReadWholeFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The values of a dice file; no value, with `error` set, for a line that is not one.
std::optional<std::vector<double>> ReadDiceFile(const fs::path& file, std::string* error)
{
    const std::optional<std::string> text = ReadWholeFile(file);
    if (!text) return *error = "cannot read the dice file " + file.string(), std::nullopt;
    std::vector<double> values;
    std::istringstream in(*text);
    int line = 0;
    for (std::string raw; std::getline(in, raw);) {
        ++line;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        if (raw.empty()) continue;
        double v = 0;
        const auto [end, ec] = std::from_chars(raw.data(), raw.data() + raw.size(), v);
        if (ec != std::errc() || end != raw.data() + raw.size() || !(v >= 0 && v < 1)) {
            *error = "dice file line " + std::to_string(line) + ": \"" + raw + "\" is not a value from 0 up to 1";
            return std::nullopt;
        }
        values.push_back(v);
    }
    return values;
}

std::string TranscriptText(const Game& g)
{
    std::string text;
    for (int32_t i = 1; i <= g.TranscriptCount && static_cast<std::size_t>(i) < g.TurnTranscript.size(); ++i) {
        text += g.TurnTranscript[static_cast<std::size_t>(i)];
        text += "\r\n";
    }
    return text;
}

// A scratch installation of its own for every run, also for two runs in one process.
fs::path ScratchFolder()
{
    static std::atomic<int> runs{0};
    return fs::temp_directory_path() / ("kav_night_" + std::to_string(::getpid()) + "_" + std::to_string(++runs));
}

struct ScratchGuard {
    fs::path folder;
    ~ScratchGuard()
    {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
};

}  // namespace

std::optional<NightRunOptions> ParseNightArguments(const std::vector<std::string>& args, const fs::path& stage,
                                                   std::string* error)
{
    NightRunOptions o;
    o.stage = stage;
    bool haveGameFile = false, haveOut = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--script" || a == "--seed" || a == "--dice" || a == "--out") {
            if (!hasValue) return *error = a + " needs a value", std::nullopt;
            const std::string& v = args[++i];
            if (a == "--script") o.script = v;
            if (a == "--dice") o.dice = v;
            if (a == "--out") o.out = v, haveOut = true;
            if (a == "--seed") {
                uint64_t seed = 0;
                const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
                if (ec != std::errc() || end != v.data() + v.size())
                    return *error = "--seed needs a whole number, not \"" + v + "\"", std::nullopt;
                o.seed = seed;
            }
        } else if (!a.empty() && a[0] == '-') {
            return *error = "unknown option " + a, std::nullopt;
        } else if (haveGameFile) {
            return *error = "only one game file, not also " + a, std::nullopt;
        } else {
            o.gameFile = a;
            haveGameFile = true;
        }
    }
    if (!haveGameFile) return *error = "no game file given", std::nullopt;
    if (!haveOut) return *error = "no --out folder given", std::nullopt;
    if (o.seed && o.dice) return *error = "--seed and --dice exclude each other", std::nullopt;
    return o;
}

int RunNight(HeadlessGame& headless, const NightScript& script)
{
    Game& g = headless.game();
    g.Running = -1;
    g.TickInterval = 1000;
    std::size_t given = 0;
    OpenNight(g);
    int ticks = 0;
    while (headless.GameTimerOn() && ticks < kMostTicksOfANight) {
        GiveGermanOrders(g, script, given);
        tmrGame_Timer(g);
        ++ticks;
        headless.ForgetCalls();
    }
    return ticks;
}

int RunNightProgram(const NightRunOptions& o, std::ostream& err)
{
    NightScript script;
    if (o.script) {
        const std::optional<std::string> text = ReadWholeFile(*o.script);
        if (!text) return err << "cannot read the script " << o.script->string() << '\n', 2;
        NightScriptResult parsed = ParseNightScript(*text);
        if (!parsed.script) return err << o.script->string() << ": " << parsed.error << '\n', 2;
        script = std::move(*parsed.script);
    }
    std::optional<std::vector<double>> dice;
    if (o.dice) {
        std::string error;
        dice = ReadDiceFile(*o.dice, &error);
        if (!dice) return err << error << '\n', 2;
    }

    ScratchGuard scratch{ScratchFolder()};
    std::string error;
    if (!CopyStagedInstallation(o.stage, scratch.folder, &error)) return err << error << '\n', 1;
    HeadlessGame headless(scratch.folder, err);
    Game& g = headless.game();
    if (dice) g.dice.Use(std::make_unique<ScriptedSource>(std::move(*dice)));
    else g.dice.Seed(o.seed.value_or(1));

    if (!headless.LoadGameFile(o.gameFile)) return 1;
    g.RafBaseX = static_cast<float>(RafBaseMap.x);
    g.RafBaseY = static_cast<float>(RafBaseMap.y);
    error = ApplyNightPlan(g, script);
    if (!error.empty()) return err << (o.script ? o.script->string() + ": " : "") << error << '\n', 2;

    std::error_code ec;
    fs::create_directories(o.out, ec);
    if (ec) return err << "cannot make the folder " << o.out.string() << ": " << ec.message() << '\n', 1;
    const fs::path saved = o.out / "saved_game.btl";
    std::optional<std::string> transcript;
    bool savedOk = false;
    // The German e-mail player saves his turn file when the night ends; then a fresh campaign
    // takes the game's place, so the night's record is taken at that save.
    headless.onSaveCommand = [&] {
        transcript = TranscriptText(g);
        savedOk = headless.SaveGameFile(saved);
    };

    try {
        RunNight(headless, script);
    } catch (const std::exception& e) {
        return err << "the night stopped: " << e.what() << '\n', 1;
    }
    if (!transcript) {
        transcript = TranscriptText(g);
        savedOk = headless.SaveGameFile(saved);
    }
    g.warDiary.Close();
    const std::optional<std::string> diary = ReadWholeFile(WarDiaryPath(g));
    if (!savedOk || !diary || !ReplaceFileContents((o.out / "Radio.txt").string(), *diary) ||
        !ReplaceFileContents((o.out / "transcript.txt").string(), *transcript)) {
        return err << "cannot write the night's files to " << o.out.string() << '\n', 1;
    }
    return 0;
}

}  // namespace kav::tools
