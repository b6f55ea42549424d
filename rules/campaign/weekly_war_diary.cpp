// The weekly war-diary entry (see weekly_war_diary.h).
#include "rules/campaign/weekly_war_diary.h"

#include <string>

#include <fmt/format.h>

#include "ports/game.h"
#include "ports/numbers/fixed_text.h"
#include "ports/numbers/numeric.h"
#include "ports/records/target.h"
#include "ports/records/war_diary_file.h"
#include "rules/reports/messages.h"

namespace kav {

namespace {

// A run of n asterisks; the headings frame their titles with Stars(14) and the closing line with
// Stars(24) on each side.
std::string Stars(int n) { return std::string(static_cast<std::size_t>(n), '*'); }

// Writes the given number of empty diary lines; zero or a negative count writes none.
void Blank(Game& g, int lines)
{
    for (int i = 0; i < lines; ++i) War_Diary_Line(g, "");
}

void PersonalMessageHeading(Game& g)
{
    War_Diary_Line(g, Stars(14) + "Personal Message from Tobrin Pellbrook" + Stars(14));
}

// The demanded city's name as the player knows it, without the blanks of its field; none for a
// demand that names no target.
std::string DemandedCityName(const Game& g)
{
    // An index the target table does not accept gives an empty name, so the table is never read at
    // that index.
    if (!decltype(g.Targets)::IsValid(g.DemandedTarget)) return {};
    return g.Targets[g.DemandedTarget].Name.Trimmed();
}

// Any nonzero DemandFailed gives the reproach and zero gives the praise; both follow two blank
// lines and the heading.
void DemandVerdict(Game& g)
{
    Blank(g, 2);
    PersonalMessageHeading(g);
    const std::string city = DemandedCityName(g);
    if (g.DemandFailed != 0) {
        War_Diary_Line(g, "Mr. Pellbrook is very unhappy with Bomber Command for their failure to adequately bomb " +
                              city + "!");
    } else {
        War_Diary_Line(g, "Mr. Pellbrook is proud of Bomber Command for their courageous raid on " + city + "!");
    }
}

// Two blocks, each after two blank lines: the note on Luftwaffe readiness, then the head of
// government's reaction under its own heading.
void LowActivityVerdict(Game& g)
{
    Blank(g, 2);
    War_Diary_Line(g, "During last week's period of low RAF activity, Luftwaffe morale and operational readiness improved!");
    Blank(g, 2);
    PersonalMessageHeading(g);
    War_Diary_Line(g, "Mr. Pellbrook is very disappointed with last night's lack of real activity and "
                      "wonders if the Commander of Bomber Command should be replaced!");
}

// The display weights the target-3 acres by a half, although the score counts them once more
// in full (intended: the bonus shown is the demand's and the key targets' share).
int64_t BonusPointsShown(const Game& g)
{
    // With 100 acres of target 31, 40 of target 3 and 20 of key targets: (200 + 20 + 10) / 10 =
    // 23.0, shown as 23.
    return Int((2.0 * g.AcresTarget31 + 0.5 * g.AcresTarget3 + 0.5 * g.AcresKeyTargets) / 10.0);
}

// Reads BritishLossRate as stored, so the caller must bring it up to date before this runs.
void CampaignResults(Game& g)
{
    Blank(g, 2);
    War_Diary_Line(g, std::string(16, '=') + "Current Campaign Results" + std::string(15, '='));
    War_Diary_Line(g, "Total Area Destroyed to Date: " + Str(int64_t{g.AreaDestroyed}));
    War_Diary_Line(g, "Victory Points: " + Str(g.VictoryPoints));
    War_Diary_Line(g, "Bonus Points: " + Str(BonusPointsShown(g)));
    War_Diary_Line(g, "Penalty Points: " + Str(g.PenaltyPoints));
    War_Diary_Line(g, "Total British Sorties to Date: " + Str(int64_t{g.BritishSorties}));
    War_Diary_Line(g, "Total British Losses to Date: " + Str(int64_t{g.BritishLosses}));
    // One decimal: 12 losses in 300 sorties give 4.0, printed as "4.0%".
    War_Diary_Line(g, "Current British Loss Rate: " + fmt::format("{:.1f}", g.BritishLossRate) + "%");
    War_Diary_Line(g, "Total Luftwaffe Losses to Date: " + Str(int64_t{g.GermanLosses}));
    Blank(g, 1);
    War_Diary_Line(g, Stars(24) + " End of War Diary Entry " + Stars(24));
}

}  // namespace

// The guard also covers a negative tally. 12 losses of 300 sorties: 12 / 300 * 100 = 4.0.
float CampaignLossRate(const GameState& g)
{
    if (g.BritishSorties <= 0) return 0.0f;
    return static_cast<float>(static_cast<double>(g.BritishLosses) / g.BritishSorties * 100.0);
}

// The verdicts come first, then the fresh loss rate, then the results that print it; the diary is
// closed only after the last line is written.
void Record_Victory_Status(Game& g)
{
    // A value of zero means no demand this week. A positive index with no matching target still
    // gets a verdict, with an empty city name.
    if (g.DemandedTarget > 0) DemandVerdict(g);
    if (g.LowActivityState > 0) LowActivityVerdict(g);
    g.BritishLossRate = CampaignLossRate(g);
    CampaignResults(g);
    g.warDiary->Close();
}

void Game_Analysis_Log(Game& g, int flag)
{
    // Only flag 0 refreshes the rate.
    if (flag != 0) return;
    g.BritishLossRate = CampaignLossRate(g);
}

}  // namespace kav
