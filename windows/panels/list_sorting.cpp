// The row maps of the information window's three lists: collected from the records, then put in
// the order of the sort column by the game's exchange sort (see info_window.h).
#include <functional>

#include "ports/game.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/campaign/target_destroyed.h"
#include "rules/campaign/unit_rules.h"
#include "windows/display/window_state.h"
#include "windows/panels/info_window.h"

namespace kav {

namespace {

// Orders the first n entries of a row map: a descending column puts the greater key first, an
// ascending one the smaller. Equal keys are never exchanged, yet the exchanges carry them past
// each other, so their order is not their index order: the lists have always shown it so.
template <int Size, class Key>
int SortRows(WorkList<Size>& map, int n, Key key, bool descending)
{
    return ExchangeSort(map, 1, n, [&](int16_t a, int16_t b) { return descending ? key(a) > key(b) : key(a) < key(b); });
}

int RepairTotal(const Unit& u) { return u.Repair1 + u.Repair2 + u.Repair3 + u.Repair4; }

// Appends every target of a kind to TargetListMap, in index order, with TargetIndex as the
// counter the procedures have always left behind at 101.
void CollectTargets(Game& g, int kind)
{
    int n = 0;
    for (g.TargetIndex = FirstTarget; g.TargetIndex <= LastTarget; ++g.TargetIndex)
        if (g.Targets[g.TargetIndex].Kind == kind) g.TargetListMap.At(++n) = g.TargetIndex;
    Windows(g).TargetListCount = static_cast<int16_t>(n);
}

}  // namespace

void Sort_Units(Game& g)
{
    int n = 0;
    for (int u = g.UnitRangeFirst; u <= g.UnitRangeLast; ++u) {
        if (!g.Units.IsValid(u)) continue;
        if (Unit_Is_Available(g, u, g.Units[u].Side)) g.UnitListMap.At(++n) = static_cast<int16_t>(u);
    }
    g.UnitListCount = static_cast<int16_t>(n);
    auto unit = [&g](int16_t u) -> const Unit& { return g.Units[u]; };
    std::function<int(int16_t)> key;
    bool descending = true;
    switch (Windows(g).InfoSortColumn) {
        case SortColumn::Effectiveness: key = [&](int16_t u) { return int{unit(u).Effectiveness}; }; break;
        case SortColumn::InRepair: key = [&](int16_t u) { return RepairTotal(unit(u)); }; break;
        case SortColumn::AircraftType: key = [&](int16_t u) { return int{unit(u).SlotType1}; }; break;
        case SortColumn::Morale: key = [&](int16_t u) { return int{unit(u).Morale}; }; break;
        case SortColumn::Experience: key = [&](int16_t u) { return int{unit(u).Experience}; }; break;
        case SortColumn::Aces: key = [&](int16_t u) { return int{unit(u).Aces}; }; break;
        case SortColumn::Airfield:
            key = [&](int16_t u) { return int{unit(u).BaseAirfield}; };
            descending = false;
            break;
        case SortColumn::Status: key = [&](int16_t u) { return int{unit(u).Status}; }; break;
        default: return;  // the name column and 100 keep index order
    }
    SortRows(g.UnitListMap, n, key, descending);
}

void Sort_Targets(Game& g)
{
    CollectTargets(g, KindCode::City);
    const int n = Windows(g).TargetListCount;
    auto target = [&g](int16_t t) -> const Target& { return g.Targets[t]; };
    int last = 0;
    switch (Windows(g).InfoSortColumn) {
        case SortColumn::CitySize:
            last = SortRows(g.TargetListMap, n, [&](int16_t t) { return static_cast<double>(target(t).InitialSize); }, true);
            break;
        case SortColumn::CityDamage:
            last = SortRows(g.TargetListMap, n, [&](int16_t t) { return Target_Percent_Destroyed(g, t); }, true);
            break;
        case SortColumn::CityFlak:
            last = SortRows(g.TargetListMap, n, [&](int16_t t) { return static_cast<double>(target(t).Flak); }, true);
            break;
        default: return;
    }
    g.TargetIndex = static_cast<int16_t>(last);
}

void Sort_Airfields(Game& g)
{
    CollectTargets(g, KindCode::Airfield);
    const int n = Windows(g).TargetListCount;
    auto target = [&g](int16_t t) -> const Target& { return g.Targets[t]; };
    int last = 0;
    switch (Windows(g).InfoSortColumn) {
        case SortColumn::AirfieldStatus:
            last = SortRows(g.TargetListMap, n, [&](int16_t t) { return int{target(t).Condition}; }, false);
            break;
        case SortColumn::AirfieldOccupant:
            last = SortRows(g.TargetListMap, n, [&](int16_t t) { return int{target(t).StationedUnit}; }, true);
            break;
        default: return;
    }
    g.TargetIndex = static_cast<int16_t>(last);
}

}  // namespace kav
