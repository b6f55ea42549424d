// The computer's planning pass (see night_planning.h).
#include "opponent/night_planning.h"

#include <cstdint>

#include "opponent/ai_research.h"
#include "opponent/ground_management.h"
#include "opponent/raid_planning.h"
#include "opponent/select_targets.h"
#include "opponent/unit_readiness.h"
#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "rules/protocol/local_changes.h"
#include "rules/week/unit_upgrades.h"

namespace kav {
namespace {

// The German computer moves its Gruppen to their planned airfields only in weeks 1 to 3.
constexpr int16_t kFirstWeekWithoutTransfers = 4;

bool InScore(int score) { return score >= 0 && score <= 100; }

bool BritishPass(const Game& g) { return g.ComputerSide == ComputerSideCode::British; }
bool GermanPass(const Game& g) { return g.ComputerSide == ComputerSideCode::German; }

void ChooseGermanStrategy(Game& g)
{
    const int score = g.GForces;
    if (InScore(score)) {
        g.ComputerStrategy = score <= 30   ? StrategyCode::Careful
                             : score <= 40 ? StrategyCode::Moderate
                                           : StrategyCode::Aggressive;
    }
    g.RaidPoints = 0;
}

// The raid points a d8 gives under a strategy: a careful command never risks eight.
int16_t RaidPointsFor(int16_t strategy, int d8)
{
    switch (strategy) {
    case StrategyCode::Careful: return d8 <= 2 ? 4 : 6;
    case StrategyCode::Moderate: return d8 == 1 ? 4 : d8 <= 5 ? 6 : 8;
    default: return d8 == 1 ? 4 : d8 <= 3 ? 6 : 8;
    }
}

void ChooseBritishStrategy(Game& g)
{
    const int d8 = g.dice.Roll(8);
    const int score = g.BForces;
    if (InScore(score)) {
        g.ComputerStrategy = score <= 30   ? StrategyCode::Careful
                             : score <= 45 ? StrategyCode::Moderate
                                           : StrategyCode::Aggressive;
        g.RaidPoints = RaidPointsFor(g.ComputerStrategy, d8);
    }
    const int16_t before = g.BritishCP;
    const int16_t spent = g.RaidPoints;
    // Research may have left the side below 0; the raid points follow it down, and a raid
    // planning handed fewer than one raid's points makes none.
    if (int64_t{before} - spent < 0) g.RaidPoints = before;
    // The side's points never fall below 0, on either computer.
    Spend_Command_Points(g, SideCode::British, spent);
}

}  // namespace

void ChooseStrategyAndRaidPoints(Game& g)
{
    if (GermanPass(g))
        ChooseGermanStrategy(g);
    else if (BritishPass(g))
        ChooseBritishStrategy(g);
}

void AI_Game_Turn(Game& g)
{
    g.GamePhase = GamePhaseCode::RaidPlanner;
    // Research spends by the strategy the previous pass chose; step 4 then chooses anew.
    AI_Research(g);
    AI_Select_Targets(g);
    ChooseStrategyAndRaidPoints(g);
    if (GermanPass(g)) AI_Repair_Airfields(g);
    if (GermanPass(g) && g.Week < kFirstWeekWithoutTransfers) AI_Transfer_Gruppen(g);
    if (GermanPass(g)) AI_Assign_Flak(g);
    Auto_Upgrade_Units(g, g.ComputerSide);
    Auto_Add_Reinforcements(g, g.ComputerSide);
    AI_Increase_Effectiveness(g);
    AI_Review_Readiness(g);
    if (BritishPass(g)) AI_Mission_Planning(g);
    if (BritishPass(g)) AI_Rest_Unassigned(g);
    g.GamePhase = GamePhaseCode::Planning;
}

}  // namespace kav
