// The target editor's changes to the map (see target_editing.h).
#include "rules/map/target_editing.h"

#include <string>

#include "ports/game.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"

namespace kav {

// Slots run from 1 to LastTarget, and the scan stops at the first slot whose Kind is None. When
// every slot is taken, t ends at LastTarget + 1 and is returned before any record is touched.
int Found_Airfield(Game& g, float x, float y)
{
    int t = 1;
    while (t <= LastTarget && g.Targets[t].Kind != KindCode::None) ++t;
    if (t > LastTarget) return t;
    Target& target = g.Targets[t];
    target.Kind = KindCode::Airfield;
    target.X = x;
    target.Y = y;
    target.Name = "Unknown";
    return t;
}

void Move_Target(Game& g, int t, float x, float y)
{
    if (!g.Targets.IsValid(t)) return;
    g.Targets[t].X = x;
    g.Targets[t].Y = y;
}

void Clear_Target(Game& g, int t)
{
    if (t < 1 || t > LastTarget) return;
    Target& target = g.Targets[t];
    // The record is copied before it is reset to a default Target, so that the five kept fields
    // can be restored from the copy. Resetting first would lose them.
    const Target kept = target;
    target = Target{};
    target.Name = std::string(20, ' ');
    target.MapArea = kept.MapArea;
    target.FlightPulses = kept.FlightPulses;
    target.RouteGroup = kept.RouteGroup;
    target.TimesBombed = kept.TimesBombed;
    target.PulsesToTarget = kept.PulsesToTarget;
    // The unit based here loses its base with the airfield.
    for (int u = 1; u <= LastBritishUnit; ++u)
        if (g.Units[u].BaseAirfield == t) g.Units[u].BaseAirfield = 0;
}

}  // namespace kav
