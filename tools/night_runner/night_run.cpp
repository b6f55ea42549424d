// One night headless (see night_run.h).
#include "tools/night_runner/night_run.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <fstream>
#include <sstream>

#include "ports/game.h"
#include "ports/numbers/fixed_text.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "ports/records/tick_lengths.h"
#include "ports/records/unit.h"
#include "ports/records/war_diary_file.h"
#include "rules/campaign/demand_checks.h"
#include "rules/campaign/unit_rules.h"
#include "rules/files/file_io.h"
#include "rules/map/projection.h"
#include "rules/reports/war_diary.h"
#include "rules/week/game_tick.h"
#include "rules/week/night_opening.h"
#include "rules/week/weekly_turn.h"
#include "tools/night_runner/runner_arguments.h"

namespace kav::tools {

namespace fs = std::filesystem;

namespace {

// Drives the kav_night tool: reading its arguments, listing what a script may name, and running
// one night to its files. RunNightProgram reads and parses the script, reads an optional dice
// file, and loads the game into a fresh scratch installation through LoadedGame. It then gives the
// game either a DiceFileSource or a seed, applies the plan, and calls RunNight, which fires the
// game timer and hands due German orders to GiveGermanOrders between ticks. A save-command hook
// takes the transcript and saved game at the German e-mail player's save; when no save happens,
// both are taken after the loop. Failures are written to err prefixed with kProgram, and each path
// returns the exit code described in night_run.h.
constexpr const char* kProgram = "kav_night";

// A script or dice file is a few kilobytes; a file larger than this is none.
constexpr std::size_t kLargestInputFile = 16 << 20;

// The whole of a file the runner reads; no value, with the reader's reason in `why` when it is
// given, when it cannot be read (missing, a folder or device, too large).
std::optional<std::string> ReadWholeFile(const fs::path& file, std::string* why = nullptr)
{
    // ReadFileBytes refuses anything over kLargestInputFile. The problem it reports is turned into
    // text only when the caller passed `why`.
    FileProblem problem;
    std::optional<std::string> bytes = ReadFileBytes(file.string(), kLargestInputFile, &problem);
    if (!bytes && why) *why = FileProblemText(problem);
    return bytes;
}

// The values of a dice file; no value, with `error` set, when it cannot be read or for a line
// that is not one. The caller names the file.
std::optional<std::vector<double>> ReadDiceFile(const fs::path& file, std::string* error)
{
    std::string why;
    const std::optional<std::string> text = ReadWholeFile(file, &why);
    // The comma operator sets the message and then returns the empty optional, so the failure is
    // one statement.
    if (!text) return *error = "cannot read the dice file: " + why, std::nullopt;
    std::vector<double> values;
    std::istringstream in(*text);
    int line = 0;
    for (std::string raw; std::getline(in, raw);) {
        ++line;
        // A CR LF file leaves a '\r' at each line's end; dropping it lets "0.5\r" read as 0.5.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        // Blank lines are skipped but still counted, so a line number in a message matches the
        // file.
        if (raw.empty()) continue;
        double v = 0;
        // from_chars skips no blanks and must use up the whole line, so " 0.5" and "0.5 x" are
        // refused. The negated range test also refuses NaN; "1" and "1.0" fail because the range
        // stops below 1.
        const auto [end, ec] = std::from_chars(raw.data(), raw.data() + raw.size(), v);
        if (ec != std::errc() || end != raw.data() + raw.size() || !(v >= 0 && v < 1)) {
            *error = "dice file line " + std::to_string(line) + ": \"" + raw + "\" is not a value from 0 up to 1";
            return std::nullopt;
        }
        values.push_back(v);
    }
    return values;
}

// The dice file's values in order. Running out throws, and is remembered: the engine lets some
// steps of a night fail quietly, so the runner asks afterwards.
class DiceFileSource : public RandomSource {
public:
    explicit DiceFileSource(std::vector<double> values) : values_(std::move(values)) {}
    double Next() override
    {
        // next_ is not advanced here, so every call after the first failure throws as well, and
        // ranOut_ stays set even when the engine catches the exception.
        if (next_ >= values_.size()) {
            ranOut_ = true;
            throw DiceExhausted();
        }
        return values_[next_++];
    }
    bool RanOut() const { return ranOut_; }
    // The total number of values in the file, used in the message when the night needs more than
    // that.
    std::size_t Count() const { return values_.size(); }

private:
    std::vector<double> values_;
    std::size_t next_ = 0;
    bool ranOut_ = false;
};

// Joins entries 1 to TranscriptCount, each ending with CR LF; slot 0 is never read. The loop also
// stops before the vector's end: with TranscriptCount 5 and a vector of size 4, only entries 1 to
// 3 are written.
std::string TranscriptText(const Game& g)
{
    std::string text;
    for (int32_t i = 1; i <= g.TranscriptCount && static_cast<std::size_t>(i) < g.TurnTranscript.size(); ++i) {
        text += g.TurnTranscript[static_cast<std::size_t>(i)];
        text += "\r\n";
    }
    return text;
}

// The boxes the headless game showed ("title: text" lines) as the program's own lines, their
// blanks trimmed.
void PassOnBoxes(const std::string& boxes, std::ostream& err)
{
    std::istringstream in(boxes);
    for (std::string line; std::getline(in, line);) {
        const std::string trimmed = Trim(line);
        if (!trimmed.empty()) err << kProgram << ": " << trimmed << '\n';
    }
}

// A script's refused lines, each with the program's name and the script's file.
void NameLines(const std::vector<std::string>& lines, const fs::path& script, std::ostream& err)
{
    for (const std::string& line : lines) err << kProgram << ": " << script.string() << ": " << line << '\n';
}

// A scratch installation of its own (made fresh, removed with this), the headless game in it
// and the game file loaded. `headless` is empty, with the reason written to `err`, when a step
// failed; the game's boxes go to `boxes`.
struct LoadedGame {
    // Declared before `headless`, so members are destroyed in reverse order: the game is torn down
    // first, and the scratch folder is removed only after that.
    ScratchFolderGuard scratch;
    std::unique_ptr<HeadlessGame> headless;

    LoadedGame(const NightRunOptions& options, std::ostringstream& boxes, std::ostream& err)
    {
        // Only a path with nothing at it is refused here; a folder or a device is named by the
        // game file's loader, with its reason.
        std::error_code ec;
        // Errors from exists() go to `ec` and make it return false, so a path that cannot be
        // checked is also reported as missing.
        if (!fs::exists(options.gameFile, ec)) {
            err << kProgram << ": " << options.gameFile.string() << ": no such game file\n";
            return;
        }
        std::string error;
        // Each run gets its own folder under the system temp directory, so runs side by side do
        // not share an installation.
        std::optional<fs::path> folder = MakeScratchFolder(fs::temp_directory_path(), kProgram, &error);
        if (!folder) {
            err << kProgram << ": " << error << '\n';
            return;
        }
        // The folder is handed to the guard before copying, so a failed copy still leaves it to be
        // removed.
        scratch.folder = *folder;
        if (!CopyStagedInstallation(options.stage, scratch.folder, &error)) {
            err << kProgram << ": " << error << '\n';
            return;
        }
        // The headless game writes the text of every box it shows into `boxes`.
        auto game = std::make_unique<HeadlessGame>(scratch.folder, boxes);
        if (!game->LoadGameFile(options.gameFile)) {
            err << kProgram << ": " << options.gameFile.string() << ": the game file cannot be loaded\n";
            // The game's boxes are passed on here because they may say why the load failed.
            PassOnBoxes(boxes.str(), err);
            return;
        }
        // Set only after every step has worked; callers test `headless` for null to tell whether
        // loading succeeded.
        headless = std::move(game);
    }
};

// The line number of a "line 4: ..." text.
int LineOf(const std::string& error)
{
    int line = 0;
    const char* digits = error.data() + std::min<std::size_t>(error.size(), 5);
    std::from_chars(digits, error.data() + error.size(), line);
    return line;
}

// True when any raid slot from FirstRaidSlot to LastRaidSlot holds a mission type, whether it came
// from the game file or the script.
bool AnyRaidPlanned(const Game& g)
{
    for (int slot = FirstRaidSlot; slot <= LastRaidSlot; ++slot)
        if (g.Missions[slot].MissionType != TypeCode::None) return true;
    return false;
}

}  // namespace

// Walks the arguments once. --help returns at once, even with bad arguments after it. A repeated
// --script, --dice, --out or --seed keeps its last value. The checks on combinations wait until
// every argument has been read.
std::optional<NightRunOptions> ParseNightArguments(const std::vector<std::string>& args, const fs::path& stage,
                                                   std::string* error)
{
    NightRunOptions options;
    options.stage = stage;
    bool haveGameFile = false, haveOut = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // The next argument is taken as the value whatever it looks like, so "--out --list" makes
        // "--list" the out folder.
        const bool hasValue = i + 1 < args.size();
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            return options;
        }
        if (arg == "--list") {
            if (!hasValue) return *error = "--list needs units, gruppen, targets or raids", std::nullopt;
            const std::string& value = args[++i];
            if (value != "units" && value != "gruppen" && value != "targets" && value != "raids")
                return *error = "--list needs units, gruppen, targets or raids, not \"" + value + "\"",
                       std::nullopt;
            options.list = value;
        } else if (arg == "--script" || arg == "--seed" || arg == "--dice" || arg == "--out") {
            if (!hasValue) return *error = arg + " needs a value", std::nullopt;
            const std::string& value = args[++i];
            if (arg == "--script") options.script = value;
            if (arg == "--dice") options.dice = value;
            if (arg == "--out") options.out = value, haveOut = true;
            if (arg == "--seed") {
                uint64_t seed = 0;
                // Reading into uint64_t refuses "-1", "+1", "1.5" and numbers past 2^64-1 (out of
                // range); the end test refuses trailing text such as "12x".
                const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
                if (ec != std::errc() || end != value.data() + value.size())
                    return *error = "--seed needs a whole number, not \"" + value + "\"", std::nullopt;
                options.seed = seed;
            }
        } else if (!arg.empty() && arg[0] == '-') {
            // Any other argument starting with '-' is an unknown option, and so is "-" on its own.
            return *error = UnknownOption(arg), std::nullopt;
        } else if (haveGameFile) {
            return *error = "only one game file, not also " + QuotedWord(arg), std::nullopt;
        } else {
            options.gameFile = arg;
            haveGameFile = true;
        }
    }
    if (!haveGameFile) return *error = "no game file given", std::nullopt;
    if (options.list) {
        // options.seed and options.dice are optionals, so this tests whether each was given at
        // all; a seed of 0 still counts.
        if (haveOut || options.script || options.seed || options.dice)
            return *error = "--list takes only a game file", std::nullopt;
        return options;
    }
    if (!haveOut) return *error = "no --out folder given", std::nullopt;
    if (options.seed && options.dice) return *error = "--seed and --dice exclude each other", std::nullopt;
    return options;
}

int RunNight(HeadlessGame& headless, const NightScript& script, const std::function<void()>& afterTick,
             std::vector<std::string>* refused)
{
    Game& g = headless.game();
    // The game is set running at the normal tick length before the night opens, so the timer's
    // ticks behave as in a normal game.
    g.Running = kRunning;
    g.TickInterval = kNormalTickMs;
    std::size_t given = 0;
    // The script's plan ends as the player's does, with the checks of the planning menu's exit.
    Planning_End_Checks(g, PlanningEnd::MenuButton);
    OpenNight(g);
    int ticks = 0;
    // Stops once the timer is off or after kMostTicksOfANight (800) ticks, so a night whose timer
    // never stops cannot loop forever.
    while (headless.GameTimerOn() && ticks < kMostTicksOfANight) {
        // Runs before each tick, so an order due at the current pulse is given before that pulse
        // is resolved.
        GiveGermanOrders(g, script, given, refused);
        // Turn_After_Night runs only on the tick that reports the night is over.
        if (tmrGame_Timer(g) == TickOutcome::NightOver) Turn_After_Night(g);
        ++ticks;
        if (afterTick) afterTick();
    }
    return ticks;
}

int ListNightNames(const NightRunOptions& options, std::ostream& out, std::ostream& err)
{
    std::ostringstream boxes;
    LoadedGame loaded(options, boxes, err);
    // Returns 1 when loading failed; LoadedGame has already written the reason.
    if (!loaded.headless) return 1;
    // The boxes shown while loading are passed on even when loading succeeded.
    PassOnBoxes(boxes.str(), err);
    const Game& g = loaded.headless->game();
    out << "# " << options.gameFile.filename().string() << ", week " << g.Week << " (" << g.DayOfMonth << ' '
        << g.MonthName << ")\n";
    if (*options.list == "units") {
        out << "# squadron  name  ready aircraft  status  (a raid takes the squadrons at Alert and in no raid)\n";
        for (int u = FirstBritishUnit; u <= LastBritishUnit; ++u) {
            // Same availability test as the script's squadron check, apart from its Alert and
            // no-raid conditions, which the header line explains.
            if (!Unit_Is_Available(g, u, SideCode::British)) continue;
            const Unit& unit = g.Units[u];
            out << u << "  " << unit.Name.Trimmed() << "  " << unit.Ready1 << "  " << Unit_Status_Text(unit.Status)
                << (unit.Mission != 0 ? "  in raid " + std::to_string(unit.Mission) : std::string()) << '\n';
        }
    } else if (*options.list == "gruppen") {
        out << "# Gruppe  name  ready aircraft  airfield  status\n";
        for (int u = FirstGermanUnit; u <= LastGermanUnit; ++u) {
            if (!Unit_Is_Available(g, u, SideCode::German)) continue;
            const Unit& unit = g.Units[u];
            const int base = unit.BaseAirfield;
            const std::string airfield = base >= 1 && g.Targets.IsValid(base) ? g.Targets[base].Name.Trimmed() : "";
            // The four ready counts are added as int64_t, so their sum cannot overflow the fields'
            // own type.
            out << u << "  " << unit.Name.Trimmed() << "  "
                << int64_t{unit.Ready1} + unit.Ready2 + unit.Ready3 + unit.Ready4 << "  "
                << (airfield.empty() ? "(no airfield)" : airfield) << "  " << Unit_Status_Text(unit.Status) << '\n';
        }
    } else if (*options.list == "targets") {
        out << "# target  name  kind\n";
        for (int t : g.Targets.Indices()) {
            const Target& target = g.Targets[t];
            if (target.Kind == KindCode::None) continue;
            out << t << "  " << target.Name.Trimmed() << "  " << TargetKindName(target.Kind) << '\n';
        }
    } else {
        out << "# raid slot  name  what it holds (a script plans raids in free slots; orders name any "
               "slot that holds a raid)\n";
        for (int slot = FirstRaidSlot; slot <= LastRaidSlot; ++slot) {
            const Mission& m = g.Missions[slot];
            // The letter matches the name PlanRaid gives a raid: the first raid slot is "A", the
            // next "B".
            out << slot << "  " << static_cast<char>('A' + (slot - FirstRaidSlot)) << "  ";
            if (m.MissionType == TypeCode::None) {
                out << "free\n";
                continue;
            }
            const int t = m.Target;
            out << RaidKindWord(m.MissionType) << ", target " << t << ' '
                << (t >= 1 && g.Targets.IsValid(t) ? g.Targets[t].Name.Trimmed() : std::string()) << ", "
                << m.Aircraft << " aircraft, take-off pulse " << m.TakeoffPulse << '\n';
        }
    }
    return 0;
}

int RunNightProgram(const NightRunOptions& options, std::ostream& err)
{
    NightScript script;
    if (options.script) {
        std::string why;
        const std::optional<std::string> text = ReadWholeFile(*options.script, &why);
        // A script that cannot be read is a bad argument (2); no game is loaded.
        if (!text)
            return err << kProgram << ": " << options.script->string() << ": cannot read the script: " << why << '\n', 2;
        NightScriptResult parsed = ParseNightScript(*text);
        if (!parsed.script) {
            // The lines that read are checked against the game too, so that every bad line of
            // the script is named at once.
            std::ostringstream boxes;
            // Load errors go to a stream that is never printed. If the game cannot load, only the
            // lines that did not read are named, and the real run below reports the load failure.
            std::ostringstream loadErrors;
            LoadedGame loaded(options, boxes, loadErrors);
            if (loaded.headless) {
                const std::vector<std::string> refused = ApplyNightPlan(loaded.headless->game(), parsed.readable);
                parsed.errors.insert(parsed.errors.end(), refused.begin(), refused.end());
                // A line either does not read or is refused by the game, never both.
                std::sort(parsed.errors.begin(), parsed.errors.end(), [](const std::string& a, const std::string& b) {
                    return LineOf(a) < LineOf(b);
                });
            }
            return NameLines(parsed.errors, *options.script, err), 2;
        }
        script = std::move(*parsed.script);
    }
    std::optional<std::vector<double>> dice;
    if (options.dice) {
        std::string error;
        // The dice file is read before the game is loaded, so a bad file gives exit code 2 without
        // touching an installation.
        dice = ReadDiceFile(*options.dice, &error);
        if (!dice) return err << kProgram << ": " << options.dice->string() << ": " << error << '\n', 2;
    }

    std::ostringstream boxes;
    LoadedGame loaded(options, boxes, err);
    if (!loaded.headless) return 1;
    HeadlessGame& headless = *loaded.headless;
    Game& g = headless.game();
    // Only a non-owning pointer is kept, because the source moves into g.dice. The pointer is used
    // after the night to ask whether the values ran out.
    const DiceFileSource* diceFile = nullptr;
    if (dice) {
        auto source = std::make_unique<DiceFileSource>(std::move(*dice));
        diceFile = source.get();
        g.dice.Use(std::move(source));
    } else {
        // Without --seed or --dice the seed is 1, so two runs with the same game file and script
        // roll the same dice.
        g.dice.Seed(options.seed.value_or(1));
    }

    // Set before ApplyNightPlan, whose raid planning starts from the RAF base.
    g.RafBaseX = static_cast<float>(RafBaseMap.x);
    g.RafBaseY = static_cast<float>(RafBaseMap.y);
    // The parsed script is checked against the real game here. Refused lines give exit code 2
    // before any tick runs.
    const std::vector<std::string> refused = ApplyNightPlan(g, script);
    if (!refused.empty()) return NameLines(refused, options.script.value_or(fs::path()), err), 2;
    if (!options.script) err << kProgram << ": no --script given: the night runs as the game file left it\n";
    if (!AnyRaidPlanned(g)) err << kProgram << ": no raid is planned: the night has no British raid\n";

    std::error_code ec;
    // An existing folder is no error; `ec` is set only when the folder cannot be made.
    fs::create_directories(options.out, ec);
    if (ec)
        return err << kProgram << ": " << options.out.string() << ": cannot make the folder: " << ec.message()
                   << '\n',
               1;
    const fs::path saved = options.out / "saved_game.btl";
    std::optional<std::string> transcript;
    bool savedOk = false;
    // The German e-mail player saves his turn file when the night ends; then a fresh campaign
    // takes the game's place, so the night's record is taken at that save.
    headless.onSaveCommand = [&] {
        transcript = TranscriptText(g);
        savedOk = headless.SaveGameFile(saved);
    };

    std::vector<std::string> notGiven;
    try {
        // No afterTick hook; orders that could not be given at their pulse are gathered in
        // notGiven.
        RunNight(headless, script, {}, &notGiven);
    } catch (const std::exception& e) {
        // An exception that leaves the night, a DiceExhausted the engine did not catch among them,
        // gives exit code 1.
        return err << kProgram << ": the night stopped: " << e.what() << '\n', 1;
    }
    PassOnBoxes(boxes.str(), err);
    // Checked even when the night ended normally, because the engine may have swallowed the
    // DiceExhausted. A saved game from a night with too few dice is removed.
    if (diceFile && diceFile->RanOut()) {
        fs::remove(saved, ec);
        return err << kProgram << ": " << options.dice->string() << ": the night needed more than its "
                   << diceFile->Count() << " values\n",
               1;
    }
    // No save happened during the night, so the transcript and the saved game are taken from the
    // state the night left.
    if (!transcript) {
        transcript = TranscriptText(g);
        savedOk = headless.SaveGameFile(saved);
    }
    // The diary is closed before its file is read back and copied to Radio.txt.
    g.warDiary->Close();
    const std::optional<std::string> diary = ReadWholeFile(WarDiaryPath(g));
    // The || chain stops at the first failure, so files after a failed step are not written. Any
    // failure gives exit code 1.
    if (!savedOk || !diary || !ReplaceFileContents((options.out / "Radio.txt").string(), *diary) ||
        !ReplaceFileContents((options.out / "transcript.txt").string(), *transcript)) {
        return err << kProgram << ": " << options.out.string() << ": cannot write the night's files\n", 1;
    }
    // Exit code 3 comes only after every file is written; each skipped order is named with the
    // script's path.
    if (!notGiven.empty()) return NameLines(notGiven, options.script.value_or(fs::path()), err), 3;
    return 0;
}

}  // namespace kav::tools
