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
    int demandedTarget = 0;
    int demandedBombers = 0;
    int raidsFlown = 0;
    int britishSorties = 0;
    int64_t britishLosses = 0;  // the night's, before the week's recovery
    double nightLossRate = 0;   // percent
    int64_t germanLosses = 0;
    int64_t acresDestroyed = 0;
    int illumination = 0;
    int raidTargets[3] = {0, 0, 0};  // the week's first three raids' targets
    int victoryPoints = 0;
    int victoryLevel = 0;
};

std::string CsvHeader();
std::string CsvLine(const WeekRow& row);

// The row's figures outside the game's own ranges; `targetsInUse` tells which Targets index
// names a target.
std::vector<Violation> CheckWeekRow(const WeekRow& row, const std::vector<bool>& targetsInUse);

}  // namespace kav::tools
