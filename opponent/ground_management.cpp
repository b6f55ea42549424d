// The German computer's airfields, transfers and flak (see ground_management.h).
#include "opponent/ground_management.h"

#include <algorithm>
#include <array>

#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/campaign/target_destroyed.h"
#include "rules/campaign/unit_rules.h"
#include "rules/protocol/local_changes.h"

namespace kav {
namespace {

// AI_Transfer_Gruppen does nothing once Week passes this.
constexpr int LastTransferWeek = 3;
constexpr int16_t IntactCondition = 100;
// A repair adds 15, capped at 100: a field at 90 goes to 100, not 105.
constexpr int16_t RepairStep = 15;

// Every target of the kind, in target order, from the list's first position; returns the count.
int ListTargets(Game& g, int16_t kind)
{
    // Only positions 1..count are written; later positions keep older entries, so callers read
    // only up to the returned count.
    int count = 0;
    for (int t = FirstTarget; t <= LastTarget; ++t)
        if (g.Targets[t].Kind == kind) g.TargetListMap.At(++count) = static_cast<int16_t>(t);
    return count;
}

bool IsAirfield(const Game& g, int target)
{
    // Checked before Targets is indexed, because AiAirfield may hold any number, 0 included.
    return target >= FirstTarget && target <= LastTarget && g.Targets[target].Kind == KindCode::Airfield;
}

// Units 1 and 11 have more than one planned airfield; the d4 chooses among them.
void DrawPlannedAirfield(Unit& unit, int u, int16_t d4)
{
    // The d4 must be 1..4, since it indexes choices at d4 - 1. Unit 1 gets 46 on a 2 or a 4, so 46
    // is twice as likely. Unit 11 gets 81 on 1..2 and 57 on 3..4. Other units keep their planned
    // airfield.
    if (u == 1) {
        constexpr std::array<int16_t, 4> choices{44, 46, 82, 46};
        unit.AiAirfield = choices[static_cast<std::size_t>(d4 - 1)];
    } else if (u == 11) {
        unit.AiAirfield = d4 <= 2 ? 81 : 57;
    }
}

// A ruined city gives up one point while the week's transit allows and it keeps at least half
// its full flak.
void TakeFromRuinedCities(Game& g, int count)
{
    for (int p = 1; p <= count; ++p) {
        const Target& city = g.Targets[g.TargetListMap.At(p)];
        // Whole-number halving: with FlakMax 10, a city at 6 flak gives one up (5 >= 5), but one
        // at 5 does not (4 < 5).
        if (Target_Percent_Destroyed(g, g.TargetListMap.At(p)) > 90 && city.Flak > 1 &&
            g.FlakInTransit < g.FlakTransitLimit && city.Flak - 1 >= city.FlakMax / 2) {
            Remove_City_Flak(g, g.TargetListMap.At(p));
        }
    }
}

// A priority city gains one point on a d6 of at most d6Up, but only while its flak is below
// flakBelow and it is less destroyed than destroyedBelow.
struct PriorityCity {
    int target;
    int16_t flakBelow;
    double destroyedBelow;
    int16_t d6Up;
};
constexpr std::array<PriorityCity, 5> PriorityCities{{
    {5, 10, 70, 3},
    {17, 10, 70, 3},
    {25, 10, 70, 1},
    {28, 6, 85, 1},
    {29, 10, 70, 2},
}};

void StrengthenPriorityCities(Game& g)
{
    for (const PriorityCity& pc : PriorityCities) {
        // The reserve is checked before each city, and the d6 is rolled only for cities that pass
        // both thresholds.
        if (g.FlakReserve <= 0) return;
        const Target& city = g.Targets[pc.target];
        if (city.Flak >= pc.flakBelow || Target_Percent_Destroyed(g, pc.target) >= pc.destroyedBelow)
            continue;
        if (g.dice.Roll(6) <= pc.d6Up) Add_City_Flak(g, pc.target);
    }
}

// Larger cities get the die with fewer sides. A size outside the bands gets no die at all.
int SizeBandDie(int16_t acres)
{
    // For example, 1500 acres gets a d8, so a roll of 1..2 adds flak 2 times in 8.
    if (acres >= 100 && acres <= 1000) return 10;
    if (acres >= 1001 && acres <= 2000) return 8;
    if (acres >= 2001 && acres <= 4000) return 6;
    if (acres >= 4001 && acres <= 20000) return 4;
    return 0;
}

void SpreadReserve(Game& g, int count)
{
    for (int p = 1; p <= count; ++p) {
        // After the second sort this walks largest first and stops as soon as the reserve is
        // empty.
        if (g.FlakReserve < 1) return;
        const int t = g.TargetListMap.At(p);
        const Target& city = g.Targets[t];
        if (Target_Percent_Destroyed(g, t) >= 75 || city.Flak >= 10) continue;
        const int sides = SizeBandDie(city.CurrentSize);
        if (sides == 0) continue;
        if (g.dice.Roll(sides) <= 2) Add_City_Flak(g, t);
    }
}

}  // namespace

void AI_Repair_Airfields(Game& g)
{
    const int count = ListTargets(g, KindCode::Airfield);
    auto& list = g.TargetListMap;
    // Ascending condition, so the most damaged fields are repaired first.
    ExchangeSort(list, 1, count, [&g](int16_t a, int16_t b) {
        return g.Targets[a].Condition < g.Targets[b].Condition;
    });
    for (int p = 1; p <= count && g.GermanCP != 0; ++p) {
        const Target& field = g.Targets[list.At(p)];
        if (field.Condition >= IntactCondition) continue;
        // The d3 is rolled only for fields at 95..99.
        if (field.Condition >= 95 && g.dice.Roll(3) != 1) continue;
        Repair_Airfield(g, list.At(p), std::min<int16_t>(IntactCondition, Saturate16(int64_t{field.Condition} + RepairStep)));
    }
}

void AI_Transfer_Gruppen(Game& g)
{
    if (g.Week > LastTransferWeek) return;
    for (int u = decltype(g.Units)::Low; u <= decltype(g.Units)::High; ++u) {
        if (!Unit_Is_Available(g, u, SideCode::German)) continue;
        Unit& unit = g.Units[u];
        if (unit.AiAirfield == 0 || g.GermanCP <= 1 || unit.BaseAirfield == unit.AiAirfield) continue;
        // The d4 is rolled for every Gruppe that reaches this line, although only units 1 and 11
        // use it.
        DrawPlannedAirfield(unit, u, g.dice.Roll(4));
        if (!IsAirfield(g, unit.AiAirfield)) continue;
        if (g.Targets[unit.AiAirfield].StationedUnit != 0) continue;
        Transfer_Gruppe(g, u, unit.AiAirfield, 1);
    }
}

void AI_Assign_Flak(Game& g)
{
    const int count = ListTargets(g, KindCode::City);
    auto& list = g.TargetListMap;
    // Smallest cities first for taking flak from ruined ones; the second sort reverses the order
    // for spreading the reserve.
    ExchangeSort(list, 1, count, [&g](int16_t a, int16_t b) {
        return g.Targets[a].CurrentSize < g.Targets[b].CurrentSize;
    });
    TakeFromRuinedCities(g, count);
    StrengthenPriorityCities(g);
    ExchangeSort(list, 1, count, [&g](int16_t a, int16_t b) {
        return g.Targets[a].CurrentSize > g.Targets[b].CurrentSize;
    });
    SpreadReserve(g, count);
}

}  // namespace kav
