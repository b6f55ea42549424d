// A whole campaign played headless (see campaign_runner.h), in its steps: the scratch copy of
// the installation, the start as the main window makes it, each week's night and roll-over with
// what closing the special events does, the outputs and the checks after every week.
#include "tools/campaign/campaign_runner.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "opponent/map_areas.h"
#include "ports/game.h"
#include "ports/numbers/fixed_text.h"
#include "ports/numbers/numeric.h"
#include "ports/records/target.h"
#include "rules/campaign/demand_checks.h"
#include "rules/campaign/replacements.h"
#include "rules/campaign/scenario_settings.h"
#include "rules/campaign/special_event_effects.h"
#include "rules/map/projection.h"
#include "rules/reports/war_diary.h"
#include "rules/savegame/game_file.h"
#include "rules/week/game_tick.h"
#include "rules/week/new_game.h"
#include "rules/week/night_start.h"
#include "rules/week/weekly_turn.h"
#include "tools/campaign/campaign_checks.h"
#include "tools/night_runner/headless_game.h"

namespace kav::tools {
namespace {

namespace fs = std::filesystem;

// A night lasts at most 96 pulses; at 97 everything still flying lands and the night ends.
constexpr int kPulseLimit = 97;
constexpr const char* kWeekAutosave = "/Saved Games/AutoSave2.btl";
// How the headless game's boxes reach the message stream: "title: text".
constexpr const char* kFileErrorBox = "  File Error!: ";

// A broken rule found while the campaign runs; carries what the failure report names.
struct CampaignFailure : std::runtime_error {
    CampaignFailure(int week, int pulse, const std::string& what)
        : std::runtime_error(what), week(week), pulse(pulse) {}
    int week;
    int pulse;
};

// The campaign was asked to stop (stopRequested); not a failure of the campaign.
struct CampaignStopped {};

std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteBytes(const fs::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::vector<std::string> SplitLines(const std::string& all)
{
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < all.size();) {
        std::size_t end = all.find("\r\n", start);
        if (end == std::string::npos) end = all.size();
        lines.push_back(all.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::string Describe(const Violation& v) { return v.record + "." + v.field + " = " + v.value; }

// The installation's data and start file in a fresh folder of the campaign's own, with an empty
// "Saved Games"; two campaigns of one seed at once each get their own. A copy that fails leaves
// no folder behind.
fs::path MakeScratchCopy(const CampaignOptions& o)
{
    std::string error;
    const std::optional<fs::path> scratch =
        MakeScratchFolder(o.scratchFolder, fmt::format("campaign-{}-side{}", o.seed, o.playerSide), &error);
    if (!scratch) throw std::invalid_argument(error);
    if (!CopyStagedInstallation(o.installationFolder, *scratch, &error)) {
        std::error_code ignored;
        fs::remove_all(*scratch, ignored);
        throw std::invalid_argument(error);
    }
    return *scratch;
}

// The first file error box the headless game wrote, without its title: the line that names the
// file and the line that gives the reason (the box's text holds the two). Both empty when no box
// was shown.
struct FileErrorBox {
    std::string file;
    std::string reason;
};

FileErrorBox FirstFileErrorBox(const std::string& messages)
{
    const std::size_t at = messages.find(kFileErrorBox);
    if (at == std::string::npos) return {};
    const std::size_t start = at + std::string_view(kFileErrorBox).size();
    const std::size_t end = messages.find('\n', start);
    FileErrorBox box{Trim(messages.substr(start, end - start)), {}};
    if (end != std::string::npos)
        box.reason = Trim(messages.substr(end + 1, messages.find('\n', end + 1) - end - 1));
    return box;
}

class CampaignRun {
public:
    CampaignRun(const CampaignOptions& o, const fs::path& scratch, CampaignTimes* times)
        : o_(o), scratch_(scratch), times_(times), headless_(scratch, messages_), g_(&headless_.game())
    {
        if (!o.outputFolder.empty()) fs::create_directories(o.outputFolder);
    }

    Game& game() { return *g_; }
    int week() const { return week_; }
    int pulse() const { return lastPulse_; }
    std::vector<WeekRow>& rows() { return rows_; }

    // Ends the campaign here when it is asked to stop.
    void StopIfAsked() const
    {
        if (o_.stopRequested && o_.stopRequested()) throw CampaignStopped{};
    }

    // New_Game, the computer on both sides, and the settings of the main window's start-up.
    void Start()
    {
        // The headless game has read the reference data as start-up does, with sound and videos
        // off: every clip falls back to its combat sound and its roll.
        Game& g = *g_;
        g.dice.Seed(o_.seed);
        New_Game(g);
        if (g.Week != 1) throw std::invalid_argument(StartFileError());
        g.GameType = GameTypeCode::SinglePlayer;
        g.ComputerSide = ComputerSideCode::Both;
        g.PlayerSide = o_.playerSide;
        g.RafBaseX = static_cast<float>(RafBaseMap.x);
        g.RafBaseY = static_cast<float>(RafBaseMap.y);
        Init_Map_Areas(g);
        if (o_.scenario) ApplyScenario(*o_.scenario);
        if (o_.adjustStart) o_.adjustStart(g);
        week_ = g.Week;
    }

    // One week: the night from its start to the roll-over, then the closing of the special
    // events, the outputs and the checks.
    void PlayWeek()
    {
        Game& g = *g_;
        week_ = g.Week;
        WeekRow row = BeforeNight();
        const NightTotals before{g.BritishLosses, g.GermanLosses, g.AreaDestroyed};

        // The night's time leaves out the planning passes that run inside its start.
        const auto nightStart = Clock::now();
        const double planningBefore = times_ ? times_->planningMs : 0;
        // The player ends the planning with the planning menu's exit; the computer then plans
        // both sides as the night starts.
        Planning_End_Checks(g, PlanningEnd::MenuButton);
        StartNightTimed();
        // The week's demand stands once the night has started: the roll-over draws a city
        // demand, and the morale check of the check weeks asks for its bombers in the start.
        row.demandedTarget = g.DemandedTarget;
        row.demandedTargetName = TargetName(g.DemandedTarget);
        row.demandedBombers = g.DemandedBombers;
        DriveNight();
        if (times_) {
            AddTime(&times_->nightsMs, nightStart);
            times_->nightsMs -= times_->planningMs - planningBefore;
        }

        if (g.Week != week_ + 1) Fail("the night did not move the week on by one (Week is " + std::to_string(g.Week) + ")");
        const std::string diary = ReadBytes(WarDiaryPath(g));
        CloseSpecialEvents();
        AfterNight(row, before);
        WriteNightOutputs(diary);
        CheckWeek(row, diary);
        rows_.push_back(row);
        if (o_.afterWeek) o_.afterWeek(g);
    }

    void WriteFinalOutputs()
    {
        if (o_.outputFolder.empty()) return;
        std::string table = CsvHeader() + "\n";
        for (const WeekRow& r : rows_) table += CsvLine(r) + "\n";
        WriteBytes(fs::path(o_.outputFolder) / "summary.csv", table);
        if (!headless_.SaveGameFile(fs::path(o_.outputFolder) / "final.btl"))
            throw std::runtime_error("the final campaign could not be written");
    }

    // The game file of the moment of a failure; its path, or empty when it could not be saved.
    std::string SaveFailureGame()
    {
        const fs::path folder = o_.outputFolder.empty() ? fs::path(o_.scratchFolder) : fs::path(o_.outputFolder);
        const fs::path path = folder / fmt::format("failure-seed{}-side{}-week{:02}.btl", o_.seed, o_.playerSide, week_);
        std::error_code ignored;
        fs::create_directories(folder, ignored);
        return headless_.SaveGameFile(path) ? path.string() : std::string();
    }

private:
    using Clock = std::chrono::steady_clock;

    struct NightTotals {
        int64_t britishLosses, germanLosses, acres;
    };

    void AddTime(double* total, Clock::time_point since)
    {
        if (total) *total += std::chrono::duration<double, std::milli>(Clock::now() - since).count();
    }

    [[noreturn]] void Fail(const std::string& what) { throw CampaignFailure(week_, lastPulse_, what); }

    // The installation's start file and why it does not load; the box named the scratch copy,
    // which is gone by the time the message is read.
    std::string StartFileError() const
    {
        const std::string reason = FirstFileErrorBox(messages_.str()).reason;
        const std::string file = (fs::path(o_.installationFolder) / "start.kav").string();
        return file + ": the start file does not load" + (reason.empty() ? "" : ": " + reason);
    }

    void ApplyScenario(const ScenarioChoice& s)
    {
        Game& g = *g_;
        g.BritishDifficulty = s.britishDifficulty;
        g.GermanDifficulty = s.germanDifficulty;
        g.GermanSetup = s.germanSetup;
        g.He219Availability = s.he219Availability;
        g.BritishNFAvailability = s.britishNFAvailability;
        g.GruppeComposition = s.gruppeComposition;
        Apply_Scenario_Settings(g);
    }

    WeekRow BeforeNight()
    {
        const Game& g = *g_;
        WeekRow row;
        row.week = g.Week;
        row.date = std::to_string(g.DayOfMonth) + " " + g.MonthName;
        row.event = g.CurrentEvent;
        return row;
    }

    // A target's name as the game holds it; empty for 0 or a number that names no target.
    std::string TargetName(int target) const
    {
        const Game& g = *g_;
        if (target < 1 || !g.Targets.IsValid(target) || g.Targets[target].Kind == KindCode::None) return {};
        return g.Targets[target].Name.Trimmed();
    }

    // The night's start, with the computer's two planning passes timed apart when asked.
    void StartNightTimed()
    {
        Game& g = *g_;
        if (!times_) {
            StartNight(g);
            return;
        }
        // The planning passes run inside the night's start; the opponent is wrapped to time them.
        OpponentService* opponent = g.services.opponent;
        TimedOpponent timed(*opponent, times_->planningMs);
        g.services.opponent = &timed;
        StartNight(g);
        g.services.opponent = opponent;
    }

    // The opponent with its planning passes timed; every other call goes straight through.
    class TimedOpponent : public OpponentService {
    public:
        TimedOpponent(OpponentService& inner, double& totalMs) : inner_(inner), totalMs_(totalMs) {}
        void AI_Game_Turn(Game& g) override
        {
            const auto start = Clock::now();
            inner_.AI_Game_Turn(g);
            totalMs_ += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        }
        void AI_Control_Fighters(Game& g) override { inner_.AI_Control_Fighters(g); }
        std::optional<int> Estimate_Raid_Size(Game& g, int raid) override { return inner_.Estimate_Raid_Size(g, raid); }
        void Set_Target_Routes(Game& g) override { inner_.Set_Target_Routes(g); }
        bool PointInMapArea(int area, int x, int y) override { return inner_.PointInMapArea(area, x, y); }

    private:
        OpponentService& inner_;
        double& totalMs_;
    };

    // The game timer's firings, as the main window's timer would give them, until the timer
    // stays off (the night has ended and the week rolled over).
    void DriveNight()
    {
        Game& g = *g_;
        lastPulse_ = g.Pulse;
        int ticks = 0;
        while (headless_.GameTimerOn() && g.Week == week_) {
            StopIfAsked();
            if (tmrGame_Timer(g) == TickOutcome::NightOver) Turn_After_Night(g);
            if (g.Week == week_) lastPulse_ = g.Pulse;
            if (++ticks > kTicksPerPulse * (kPulseLimit + 2)) Fail("the night runs past the pulse limit");
        }
        if (lastPulse_ > kPulseLimit) Fail("the night ended after the pulse limit");
    }

    // The week's special events as a player sees them after the night: opening them carries out
    // the events of the player's side (a Gruppe's daylight losses, the British research gain), and
    // closing them announces the new aircraft and, from week 2, writes the week's autosave. The
    // campaign's end shows its status instead.
    void CloseSpecialEvents()
    {
        Game& g = *g_;
        if (g.Week >= kFirstWeekAfterCampaign) return;
        Carry_Out_Special_Event(g);
        New_Aircraft_Check(g);
        SetGameFilePath(g, scratch_.string() + kWeekAutosave);
        if (!Game_File(g, GameFileMode::Save)) Fail("the week's autosave could not be written");
    }

    void AfterNight(WeekRow& row, const NightTotals& before)
    {
        const Game& g = *g_;
        // A raid result with no aircraft dispatched is a raid that never flew.
        row.raidsFlown = 0;
        for (int n = 1; n <= g.MissionResultCount; ++n)
            if (g.MissionResults.at(static_cast<std::size_t>(n)).Dispatched > 0) ++row.raidsFlown;
        const WeekSummary& s = g.WeekSummaries[row.week];
        row.britishSorties = s.Sorties;
        row.nightLossRate = s.NightLossRate;
        row.illumination = s.Illumination;
        row.raidTargets[0] = s.Raid31Target;
        row.raidTargets[1] = s.Raid32Target;
        row.raidTargets[2] = s.Raid33Target;
        for (int k = 0; k < 3; ++k) row.raidTargetNames[k] = TargetName(row.raidTargets[k]);
        row.britishLosses = g.BritishLosses - before.britishLosses;
        row.germanLosses = g.GermanLosses - before.germanLosses;
        row.acresDestroyed = int64_t{g.AreaDestroyed} - before.acres;
        row.victoryPoints = g.VictoryPoints;
        row.victoryLevel = g.VictoryLevel;
    }

    void WriteNightOutputs(const std::string& diary)
    {
        if (o_.outputFolder.empty()) return;
        const Game& g = *g_;
        const fs::path out(o_.outputFolder);
        WriteBytes(out / fmt::format("week{:02}-diary.txt", week_), diary);
        std::string transcript;
        for (int32_t n = 1; n <= g.TranscriptCount; ++n) transcript += g.TurnTranscript[static_cast<std::size_t>(n)] + "\n";
        WriteBytes(out / fmt::format("week{:02}-transcript.txt", week_), transcript);
    }

    void CheckWeek(const WeekRow& row, const std::string& diary)
    {
        Game& g = *g_;
        const FileErrorBox box = FirstFileErrorBox(messages_.str());
        if (!box.file.empty()) Fail("a file error box: " + box.file + (box.reason.empty() ? "" : " " + box.reason));
        std::vector<Violation> found = CheckCampaign(g);
        std::vector<bool> inUse(LastTarget + 1, false);
        for (int t : g.Targets.Indices())
            inUse[static_cast<std::size_t>(t)] = g.Targets[t].Kind != KindCode::None;
        const std::vector<Violation> rowFound = CheckWeekRow(row, inUse);
        found.insert(found.end(), rowFound.begin(), rowFound.end());
        if (!found.empty()) Fail(Describe(found.front()) + (found.size() > 1 ? fmt::format(" (and {} more)", found.size() - 1) : ""));
        CheckDiary(row, diary);
        if (g.Week < kFirstWeekAfterCampaign) CheckSaveSettles();
    }

    void CheckDiary(const WeekRow& row, const std::string& diary)
    {
        const std::vector<std::string> lines = SplitLines(diary);
        const std::string stars(12, '*');
        const std::string header = stars + "Operational Summary for " + Str(std::stoi(row.date)) +
                                   row.date.substr(row.date.find(' ')) + stars;
        const std::string closing = std::string(24, '*') + " End of War Diary Entry " + std::string(24, '*');
        if (lines.empty() || lines.front() != header)
            Fail("WarDiary: the first line is \"" + (lines.empty() ? std::string() : lines.front()) + "\", wanted the night's header");
        if (lines.back() != closing)
            Fail("WarDiary: the last line is \"" + lines.back() + "\", wanted the weekly entry's closing line");
    }

    // The week's saved game, loaded into a fresh game and saved, then loaded and saved once more,
    // gives the same bytes: what the loader rebuilds settles in one round.
    void CheckSaveSettles()
    {
        const std::string saved = ReadBytes(scratch_.string() + kWeekAutosave);
        std::string first, second;
        for (std::string* out : {&first, &second}) {
            auto fresh = std::make_unique<Game>();
            fresh->services = g_->services;
            static_cast<ReferenceData&>(*fresh) = *g_;
            std::string error;
            if (!LoadCampaignFromGameFile(*fresh, out == &first ? saved : first, &error))
                Fail("GameFile: the week's saved game does not load: " + error);
            const auto bytes = CampaignToGameFile(*fresh);
            if (!bytes) Fail("GameFile: the loaded game cannot be saved");
            *out = *bytes;
        }
        if (first != second) {
            const auto at = std::mismatch(first.begin(), first.end(), second.begin(), second.end()).first - first.begin();
            Fail(fmt::format("GameFile: saving a loaded game twice gives different bytes from byte {}", at));
        }
    }

    const CampaignOptions& o_;
    fs::path scratch_;
    CampaignTimes* times_;
    std::ostringstream messages_;  // the boxes the game showed, "title: text" a line
    HeadlessGame headless_;
    Game* g_;
    std::vector<WeekRow> rows_;
    int week_ = 0;
    int lastPulse_ = 0;
};

}  // namespace

CampaignOutcome RunCampaign(const CampaignOptions& o, CampaignTimes* times)
{
    CampaignOutcome outcome;
    if (o.playerSide != SideCode::British && o.playerSide != SideCode::German) {
        outcome.message = "the player's side must be 1 (British) or 2 (German)";
        return outcome;
    }
    // The scratch copy goes when the run ends, however it ends.
    ScratchFolderGuard scratch;
    try {
        scratch.folder = MakeScratchCopy(o);
    } catch (const std::exception& e) {
        outcome.message = e.what();
        return outcome;
    }
    std::unique_ptr<CampaignRun> run;
    try {
        run = std::make_unique<CampaignRun>(o, scratch.folder, times);
    } catch (const std::exception& e) {
        outcome.message = e.what();
        return outcome;
    }
    try {
        run->Start();
        while (run->game().Week < kFirstWeekAfterCampaign) {
            run->StopIfAsked();
            run->PlayWeek();
        }
        run->WriteFinalOutputs();
        outcome.ok = true;
    } catch (const CampaignStopped&) {
        outcome.stopped = true;
        outcome.message = fmt::format("seed {} side {} stopped in week {}", o.seed, o.playerSide, run->week());
    } catch (const std::invalid_argument& e) {
        outcome.message = e.what();
    } catch (const std::exception& e) {
        // Whatever stopped the campaign (a broken rule, a fault of the engine) is reported with
        // where it happened and the game of that moment.
        outcome.failureGameFile = run->SaveFailureGame();
        outcome.message = fmt::format("seed {} side {} week {} pulse {}: {}", o.seed, o.playerSide, run->week(),
                                      run->pulse(), e.what());
    }
    outcome.weeks = run->rows();
    // The game goes before its folder.
    run.reset();
    return outcome;
}

LossRateFigure NightLossRates(const std::vector<WeekRow>& weeks)
{
    LossRateFigure f;
    double sum = 0;
    for (const WeekRow& r : weeks) {
        if (r.britishSorties <= 0) continue;
        sum += r.nightLossRate;
        f.highest = std::max(f.highest, r.nightLossRate);
        ++f.nights;
    }
    if (f.nights > 0) f.mean = sum / f.nights;
    return f;
}

}  // namespace kav::tools
