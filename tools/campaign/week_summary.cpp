// The weekly summary table (see week_summary.h).
#include "tools/campaign/week_summary.h"

#include <fmt/format.h>

namespace kav::tools {

// The 21 column names, in the order CsvLine writes its fields; a column added to one needs the
// same place in the other, or every later column shifts.
std::string CsvHeader()
{
    return "week,date,event,demanded_target,demanded_target_name,demanded_bombers,raids_flown,british_sorties,"
           "british_losses,night_loss_rate,german_losses,acres_destroyed,illumination,raid31_target,"
           "raid31_target_name,raid32_target,raid32_target_name,raid33_target,raid33_target_name,victory_points,"
           "victory_level";
}

std::string CsvField(const std::string& text)
{
    // Text without a comma, quote or line break, such as "1 Aug", is returned as it is, unquoted.
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        // Each quote is doubled inside the quoted field: the text a,"b" becomes "a,""b""".
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string CsvLine(const WeekRow& r)
{
    // Only the four names and the date go through CsvField; numbers cannot hold a comma. The loss
    // rate is written to two decimals, so 3.456 becomes 3.46.
    return fmt::format("{},{},{},{},{},{},{},{},{},{:.2f},{},{},{},{},{},{},{},{},{},{},{}", r.week, CsvField(r.date),
                       r.event, r.demandedTarget, CsvField(r.demandedTargetName), r.demandedBombers, r.raidsFlown,
                       r.britishSorties, r.britishLosses, r.nightLossRate, r.germanLosses, r.acresDestroyed,
                       r.illumination, r.raidTargets[0], CsvField(r.raidTargetNames[0]), r.raidTargets[1],
                       CsvField(r.raidTargetNames[1]), r.raidTargets[2], CsvField(r.raidTargetNames[2]),
                       r.victoryPoints, r.victoryLevel);
}

std::vector<Violation> CheckWeekRow(const WeekRow& r, const std::vector<bool>& targetsInUse)
{
    std::vector<Violation> found;
    const std::string record = "WeekSummaries[" + std::to_string(r.week) + "]";
    // Written as a negated pair of comparisons so that a NaN, which fails both, is reported rather
    // than passing.
    auto range = [&](const char* field, double v, double low, double high) {
        if (!(v >= low && v <= high))
            found.push_back({record, field, fmt::format("{}, wanted {}..{}", v, low, high)});
    };
    auto notNegative = [&](const char* field, double v) {
        if (v < 0) found.push_back({record, field, fmt::format("{}, wanted 0 or more", v)});
    };
    range("NightLossRate", r.nightLossRate, 0, 100);
    notNegative("raids flown", r.raidsFlown);
    notNegative("Sorties", r.britishSorties);
    notNegative("British losses", static_cast<double>(r.britishLosses));
    notNegative("German losses", static_cast<double>(r.germanLosses));
    notNegative("Acres", static_cast<double>(r.acresDestroyed));
    // 32767 is the largest int16_t.
    range("VictoryPoints", r.victoryPoints, 0, 32767);
    range("Illumination", r.illumination, 0, 100);
    static const char* const targetNames[] = {"Raid31Target", "Raid32Target", "Raid33Target"};
    for (int k = 0; k < 3; ++k) {
        const int t = r.raidTargets[k];
        // A target of 0 means no raid and is accepted; any other value must index targetsInUse and
        // be marked in use. With five entries, 5 is out of range and reported.
        const bool named = t >= 1 && t < static_cast<int>(targetsInUse.size()) && targetsInUse[static_cast<std::size_t>(t)];
        if (t != 0 && !named) found.push_back({record, targetNames[k], fmt::format("{}, which names no target", t)});
    }
    return found;
}

}  // namespace kav::tools
