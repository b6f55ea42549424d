// A whole campaign played headless, the computer on both sides, from the staged installation's
// start file and one seed: what the program does from start-up to the end of week 44 when nobody
// is at the screen, with the campaign's invariants checked after every night and roll-over. A
// test and benchmark tool, not a feature of the game.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ports/records/side.h"
#include "tools/campaign/week_summary.h"

namespace kav {
struct Game;
}

namespace kav::tools {

// The scenario window's six choices, applied in week 1.
struct ScenarioChoice {
    int16_t britishDifficulty = 0;
    int16_t germanDifficulty = 0;
    int16_t germanSetup = 0;
    int16_t he219Availability = 0;
    int16_t britishNFAvailability = 0;
    int16_t gruppeComposition = 0;
};

struct CampaignOptions {
    uint64_t seed = 1;
    int16_t playerSide = SideCode::British;
    std::optional<ScenarioChoice> scenario;
    std::string installationFolder;  // the staged installation, read only
    std::string scratchFolder;       // the campaign's own copy of it is made here, and removed
    // Where the diaries, transcripts, summary table and final game go; nothing when empty. A
    // failure's game file goes here too, or to the scratch folder's parent when this is empty.
    std::string outputFolder;
    // A change to the new campaign before week 1 is planned, for degenerate starts.
    std::function<void(Game&)> adjustStart;
    // Called after each week's checks, with the game; for benchmarks and tests.
    std::function<void(const Game&)> afterWeek;
    // Asked between the night's ticks and between weeks: true ends the campaign there, as a
    // stop, not a failure (the program's answer to SIGTERM and Ctrl+C).
    std::function<bool()> stopRequested;
};

// Times spent, for the benchmark; measured only when asked for.
struct CampaignTimes {
    double planningMs = 0;  // the computer's planning passes
    double nightsMs = 0;    // the nights from their first pulse to the roll-over
};

struct CampaignOutcome {
    bool ok = false;
    bool stopped = false;  // stopRequested ended it; nothing was checked or saved after that
    std::string message;  // on a failure: seed, week, pulse, record and field
    std::string failureGameFile;
    std::vector<WeekRow> weeks;
};

CampaignOutcome RunCampaign(const CampaignOptions& options, CampaignTimes* times = nullptr);

// The loss-rate figure of a campaign: mean and highest British loss rate per night (percent) over
// the nights on which bombers flew.
struct LossRateFigure {
    double mean = 0;
    double highest = 0;
    int nights = 0;
};
LossRateFigure NightLossRates(const std::vector<WeekRow>& weeks);

}  // namespace kav::tools
