// Scoring the campaign (see victory_status.h).
#include "rules/campaign/victory_status.h"

#include <cmath>
#include <cstdint>

#include "ports/game.h"
#include "ports/numbers/numeric.h"

namespace kav {

namespace {

// Every 10 acres destroyed are a point; acres on target 3 count twice in all, on the demanded
// target 31 three times, on the key targets one and a half times.
double BasePoints(const Game& g)
{
    // Summed wide: the tallies of a long campaign (or of a damaged file) must not wrap.
    int64_t acres = int64_t{g.AreaDestroyed} + g.AcresTarget3 + 2 * int64_t{g.AcresTarget31};
    return RoundHalfEven((static_cast<double>(acres) + 0.5 * g.AcresKeyTargets) / 10.0) - g.PenaltyPoints;
}

// A loss rate under 4 percent earns points for every week of the campaign, a higher one costs
// them; exactly 4 percent neither adds nor costs. In week 1 the whole loss rate is taken off,
// not only its excess over 4 (intended: the first night's rate is judged on its own).
double AfterLossRate(const Game& g, double base)
{
    double lossRate = g.BritishLossRate;
    bool withinFour = lossRate >= 0.0 && lossRate <= 4.0;
    if (g.Week >= 2) {
        double weeks = g.Week - 1;
        return withinFour ? base + 2 * std::floor((4.0 - lossRate) * weeks)
                          : base - 2 * std::floor((lossRate - 4.0) * weeks);
    }
    return withinFour ? base + std::floor(4.0 - lossRate) : base - std::floor(lossRate);
}

// Points per week played; a boundary value belongs to the lower level. A rate above 8000 leaves
// the level as it was.
void SetLevel(Game& g)
{
    if (g.Week < 2) {
        g.VictoryLevel = VictoryLevelCode::Draw;
        return;
    }
    double perWeek = static_cast<double>(g.VictoryPoints) / (g.Week - 1);
    struct Band {
        double low, high;
        int level;
    };
    static constexpr Band bands[] = {
        {-2000, 22, VictoryLevelCode::DecisiveGerman}, {22, 26, VictoryLevelCode::MajorGerman},
        {26, 30, VictoryLevelCode::MinorGerman},       {30, 32, VictoryLevelCode::Draw},
        {32, 36, VictoryLevelCode::MinorBritish},      {36, 40, VictoryLevelCode::MajorBritish},
        {40, 8000, VictoryLevelCode::DecisiveBritish},
    };
    for (const Band& band : bands) {
        if (perWeek >= band.low && perWeek <= band.high) {
            g.VictoryLevel = static_cast<int16_t>(band.level);
            return;
        }
    }
}

}  // namespace

void Victory_Status(Game& g)
{
    double points = RoundHalfEven(AfterLossRate(g, BasePoints(g)));
    if (g.GermanBonusPoints > 0) points -= g.GermanBonusPoints;
    // Never negative; and held in a 16-bit field, so tallies beyond any real campaign stop at
    // its top instead of overflowing.
    if (!(points >= 0.0)) points = 0.0;
    if (points > 32767.0) points = 32767.0;
    g.VictoryPoints = static_cast<int16_t>(points);
    SetLevel(g);
}

double Non_Area_Victory_Points(const Game& g)
{
    return g.VictoryPoints - std::floor(g.AreaDestroyed / 10.0);
}

bool Is_Week_Two_Of_Four(const Game& g)
{
    return g.Week >= 2 && g.Week <= 42 && g.Week % 4 == 2;
}

bool Is_Week_Four_Of_Four(const Game& g)
{
    return g.Week >= 4 && g.Week <= CampaignWeeks && g.Week % 4 == 0;
}

}  // namespace kav
