// One line of a campaign's weekly summary table: what the week's night did and where the
// campaign stood after its roll-over, written as CSV and checked against the game's own ranges.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/campaign/campaign_checks.h"

namespace kav::tools {

struct WeekRow {
    int week = 0;
    std::string date;  // the night's date, "1 Aug"
    int event = 0;
    int demandedTarget = 0;         // the city the British are told to bomb this week, 0 for none
    std::string demandedTargetName;
    int demandedBombers = 0;        // the bombers the week's demand or morale check asks for
    int raidsFlown = 0;  // raid results of the night with aircraft dispatched
    int britishSorties = 0;
    int64_t britishLosses = 0;  // the night's, before the week's recovery
    double nightLossRate = 0;   // percent
    int64_t germanLosses = 0;
    int64_t acresDestroyed = 0;
    int illumination = 0;
    int raidTargets[3] = {0, 0, 0};  // the week's first three raids' targets
    std::string raidTargetNames[3];
    int victoryPoints = 0;
    int victoryLevel = 0;
};

std::string CsvHeader();
std::string CsvLine(const WeekRow& row);
// A text as one CSV field: in double quotes, its quotes doubled, when it holds a comma, a quote
// or a line break.
std::string CsvField(const std::string& text);

// The row's figures outside the game's own ranges; `targetsInUse` tells which Targets index
// names a target.
std::vector<Violation> CheckWeekRow(const WeekRow& row, const std::vector<bool>& targetsInUse);

}  // namespace kav::tools
