// The computer's readiness rules (see unit_readiness.h).
#include "opponent/unit_readiness.h"

#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/unit.h"
#include "rules/campaign/unit_rules.h"
#include "rules/campaign/victory_status.h"
#include "rules/protocol/local_changes.h"

namespace kav {
namespace {

// Aircraft in repair over all four slots; both the sort key for effectiveness and the numerator of
// the repair share.
int InRepair(const Unit& u) { return u.Repair1 + u.Repair2 + u.Repair3 + u.Repair4; }

// A Gruppe rests only when its repair share is strictly above this, so exactly 40 % still passes.
constexpr int GermanRepairLimit = 40;

// A British squadron may stand more of its aircraft in repair when the head of government
// demands a city or at the end of a four-week cycle, less in the cycle's second week.
int BritishRepairLimit(const Game& g)
{
    // The demand and the fourth week are tested first, so a demand in the second week still gives
    // 80, not 20.
    if (g.DemandedTarget > 0 || Is_Week_Four_Of_Four(g)) return 80;
    if (Is_Week_Two_Of_Four(g)) return 20;
    return 40;
}

// Rules 1..5: the later overrides the earlier; a unit in Recovery is left alone.
int16_t ReadinessStatus(const Unit& u, int repairPercent, int repairLimit)
{
    // Later tests override earlier ones: experience 70 with morale 60 ends as Rest, not Training.
    int16_t status = StatusCode::Alert;
    if (u.Experience < 76) status = StatusCode::Training;
    if (u.Morale < 70) status = StatusCode::Rest;
    if (u.Effectiveness < 55) status = StatusCode::Rest;
    if (repairPercent > repairLimit) status = StatusCode::Rest;
    return status;
}

}  // namespace

void AI_Increase_Effectiveness(Game& g)
{
    int first = 0, last = 0;
    // Read through the pointer before every raise, so the walk ends once the side's points are 0
    // or below.
    const int16_t* points = nullptr;
    if (g.ComputerSide == ComputerSideCode::British) {
        first = FirstBritishUnit;
        last = LastListedBritishUnit;
        points = &g.BritishCP;
    } else if (g.ComputerSide == ComputerSideCode::German) {
        first = FirstGermanUnit;
        last = LastGermanUnit;
        points = &g.GermanCP;
    } else {
        return;
    }

    auto& list = g.UnitListMap;
    int count = 0;
    for (int u = first; u <= last; ++u) {
        const Unit& unit = g.Units[u];
        // Arrival and departure weeks are both inclusive; availability is tested again at the
        // raise, so a listed unit may still be skipped.
        if (unit.Active > 0 && unit.ArrivalTurn <= g.Week && g.Week <= unit.DepartureTurn)
            list.At(++count) = static_cast<int16_t>(u);
    }
    // The exchange sort is not stable, so units with equal repair keep no set order; with no
    // listed unit nothing is sorted.
    ExchangeSort(list, 1, count, [&g](int16_t a, int16_t b) {
        return InRepair(g.Units[a]) > InRepair(g.Units[b]);
    });

    for (int p = 1; p <= count; ++p) {
        const int u = list.At(p);
        if (!Unit_Is_Available(g, u, g.ComputerSide)) continue;
        if (*points <= 0) return;
        Raise_Effectiveness(g, u);
    }
}

void AI_Review_Readiness(Game& g)
{
    if (g.ComputerSide != ComputerSideCode::British && g.ComputerSide != ComputerSideCode::German)
        return;
    const int britishLimit = BritishRepairLimit(g);
    for (int u = decltype(g.Units)::Low; u <= decltype(g.Units)::High; ++u) {
        if (!Unit_Is_Available(g, u, g.ComputerSide)) continue;
        const Unit& unit = g.Units[u];
        const int ready = unit.Ready1 + unit.Ready2 + unit.Ready3 + unit.Ready4;
        const int repair = InRepair(unit);
        const int total = ready + repair;
        // A unit with no aircraft counts as 100 % in repair. For 3 ready and 2 in repair the share
        // is 40, which passes the usual British limit of 40.
        const int repairPercent = total == 0 ? 100 : repair * 100 / total;
        const bool british = unit.Side == SideCode::British;
        int16_t status = unit.Status;
        if (status != StatusCode::Recovery)
            status = ReadinessStatus(unit, repairPercent, british ? britishLimit : GermanRepairLimit);
        // This overrides Recovery and every rule above.
        if (british && g.DemandedTarget > 0 && unit.Ready1 > 0) status = StatusCode::Alert;
        // The status step also counts the unit's aircraft afresh.
        if (status != unit.Status || Saturate16(total) != unit.TotalAircraft) Set_Unit_Status(g, u, status);
    }
}

void AI_Rest_Unassigned(Game& g)
{
    if (g.ComputerSide != ComputerSideCode::British) return;
    for (int u = FirstBritishUnit; u <= LastBritishUnit; ++u) {
        if (!Unit_Is_Available(g, u, SideCode::British)) continue;
        const Unit& unit = g.Units[u];
        if (unit.Mission != 0 || unit.Status != StatusCode::Alert) continue;
        // An idle squadron at experience 79 trains; at 80 it rests.
        Set_Unit_Status(g, u, unit.Experience >= 80 ? StatusCode::Rest : StatusCode::Training);
    }
}

}  // namespace kav
