// The computer's research order (see ai_research.h).
#include "opponent/ai_research.h"

#include <cstdint>

#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "rules/campaign/research.h"
#include "rules/protocol/local_changes.h"

namespace kav {
namespace {

constexpr int16_t HighestStandaloneLevel = 4;

// The points of one pass: the budget still to spend and the stake of the next attempt.
struct Spending {
    Game& g;
    int16_t budget = 2;
    int16_t stake = 1;

    // One attempt at the order's position 1..4. The d12 areas roll with the whole budget but
    // book only the stake as progress.
    void Attempt(int position, int area)
    {
        const bool standalone =
            area == ResearchArea::BombingAccuracy || area == ResearchArea::He219Production;
        const int16_t progress = g.ResearchProgress[area];
        if (RD_Success_Roll(g, standalone ? budget : stake, static_cast<int16_t>(area), progress))
            Set_Research_Level(g, area, Saturate16(int64_t{ResearchLevel(g, area)} + 1), 0);
        else
            Set_Research_Level(g, area, ResearchLevel(g, area), Saturate16(int64_t{progress} + stake));
        if (position <= 3) {
            budget = static_cast<int16_t>(budget - stake);
            stake = budget;
        }
    }

    int16_t D6() { return g.dice.Roll(6); }
};

void BritishOrder(Spending& s)
{
    Game& g = s.g;
    int16_t d6 = s.D6();
    if ((g.GroundRadarBalance > 0 || d6 < 4) && g.GroundRadarBalance > -2)
        s.Attempt(1, ResearchArea::GroundRadarCM);
    d6 = s.D6();
    if (s.budget > 0 && d6 < 4 && g.BombingAccuracy < HighestStandaloneLevel)
        s.Attempt(2, ResearchArea::BombingAccuracy);
    d6 = s.D6();
    if (s.budget > 0 && d6 < 3 && g.AirborneRadarBalance > -2)
        s.Attempt(3, ResearchArea::AirborneRadarCM);
    if (s.budget > 0 && g.DoctrineBalance > -2) s.Attempt(4, ResearchArea::BritishDoctrine);
}

void GermanOrder(Spending& s)
{
    Game& g = s.g;
    int16_t d6 = s.D6();
    if (s.budget > 0 && (g.GroundRadarBalance < 0 || d6 < 3) && g.GroundRadarBalance < 2)
        s.Attempt(1, ResearchArea::GroundRadar);
    d6 = s.D6();
    if (s.budget <= 0) return;
    if ((g.AirborneRadarBalance < 0 || d6 < 4) && g.AirborneRadarBalance < 2)
        s.Attempt(2, ResearchArea::AirborneRadar);
    if (s.budget <= 0) return;
    d6 = s.D6();
    if ((g.DoctrineBalance < 0 || d6 < 3) && g.DoctrineBalance < 2)
        s.Attempt(3, ResearchArea::GermanDoctrine);
    if (s.budget > 0 && g.He219Availability == 0 && g.He219Production < HighestStandaloneLevel)
        s.Attempt(4, ResearchArea::He219Production);
}

// The three balances and their sum, kept while the levels change.
class TechBalances {
public:
    explicit TechBalances(const Game& g)
        : ground_(g.GroundRadarBalance), airborne_(g.AirborneRadarBalance), doctrine_(g.DoctrineBalance),
          sum_(g.TechBalanceSum)
    {
    }
    void Restore(Game& g) const
    {
        g.GroundRadarBalance = ground_;
        g.AirborneRadarBalance = airborne_;
        g.DoctrineBalance = doctrine_;
        g.TechBalanceSum = sum_;
    }

private:
    int16_t ground_, airborne_, doctrine_, sum_;
};

}  // namespace

void AI_Research(Game& g)
{
    const bool british = g.ComputerSide == ComputerSideCode::British;
    if (!british && g.ComputerSide != ComputerSideCode::German) return;
    Update_Tech_Balance(g);
    // The pass reads the balances as they stood when it began; the night works them out afresh.
    const TechBalances balances(g);

    Spending s{g};
    s.stake = g.ComputerStrategy == StrategyCode::Aggressive ? 2 : 1;
    const int side = british ? SideCode::British : SideCode::German;
    int16_t points = british ? g.BritishCP : g.GermanCP;
    points = Saturate16(int64_t{points} - s.budget);

    if (british)
        BritishOrder(s);
    else
        GermanOrder(s);

    if (s.budget >= 0) points = Saturate16(int64_t{points} + s.budget);
    balances.Restore(g);
    Set_Research_Spending(g, side, british ? g.BritishResearchPoints : g.GermanResearchPoints, points);
}

}  // namespace kav
