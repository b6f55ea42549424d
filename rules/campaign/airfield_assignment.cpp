// Stationing a Gruppe on a free airfield (see airfield_assignment.h).
#include "rules/campaign/airfield_assignment.h"

#include <string>

#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/campaign/unit_rules.h"
#include "rules/protocol/local_changes.h"

namespace kav {

namespace {

constexpr int kMostPasses = 100;

// --- The choice ---

int FirstFreeAirfield(const Game& g)
{
    for (int t : g.Targets.Indices()) {
        if (IsFreeAirfield(g, t)) return t;
    }
    return 0;
}

// The first free airfield of the Wilde Sau list, or the one the scan found.
int WildeSauChoice(const Game& g, int scanned)
{
    for (int t : WildeSauAirfields) {
        if (IsFreeAirfield(g, t)) return t;
    }
    return scanned;
}

// The passes over the airfields; 0 when none placed the Gruppe.
int ScanForAirfield(Game& g, bool wildeSau)
{
    for (int pass = 1; pass <= kMostPasses; ++pass) {
        bool anyFree = false;
        for (int t : g.Targets.Indices()) {
            if (!IsFreeAirfield(g, t)) continue;
            anyFree = true;
            if (wildeSau) return WildeSauChoice(g, t);
            if (g.dice.Roll(2) == 1) return t;
        }
        // Nothing changes between passes, so a pass that found no free airfield ends them all.
        if (!anyFree) return 0;
    }
    return 0;
}

}  // namespace

bool IsFreeAirfield(const Game& g, int target)
{
    const Target& t = g.Targets[target];
    return t.Kind == KindCode::Airfield && t.StationedUnit == 0;
}

void Assign_Unit_To_Airfield(Game& g, int unit)
{
    // A network client's Gruppen are stationed by its host, which sent each airfield it drew.
    if (g.GameType == GameTypeCode::NetworkClient) return;
    if (!decltype(g.Units)::IsValid(unit)) return;
    int airfield = ScanForAirfield(g, Has_Wilde_Sau_Aircraft(g, unit));
    if (airfield == 0) airfield = FirstFreeAirfield(g);
    // Based by the step that bases it on the peer too, which a network game then tells the peer.
    if (airfield != 0) Station_Gruppe(g, unit, airfield);
}

void Seat_Gruppen_Without_Airfield(Game& g)
{
    for (int unit = FirstGermanUnit; unit <= LastGermanUnit; ++unit) {
        if (!Unit_Is_Available(g, unit, SideCode::German) || g.Units[unit].BaseAirfield != 0) continue;
        for (int target : g.Targets.Indices()) {
            if (!IsFreeAirfield(g, target)) continue;
            g.Targets[target].StationedUnit = static_cast<int16_t>(unit);
            g.Units[unit].BaseAirfield = static_cast<int16_t>(target);
            break;
        }
    }
}

}  // namespace kav
