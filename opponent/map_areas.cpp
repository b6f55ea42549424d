// Placing the airfields and cities in the map areas (see map_areas.h).
#include "opponent/map_areas.h"

#include "opponent/map_regions.h"
#include "ports/game.h"
#include "ports/records/target.h"

namespace kav {

void Init_Map_Areas(Game& g)
{
    // The regions are fixed outlines tested as they are, so there is nothing to build or release
    // here; every call reads the targets' positions afresh.
    for (g.TargetIndex = 1; g.TargetIndex <= decltype(g.Targets)::High; ++g.TargetIndex) {
        Target& t = g.Targets[g.TargetIndex];
        if (t.Kind != KindCode::City && t.Kind != KindCode::Airfield) continue;
        const int area = FirstMapAreaAtPosition(t.X, t.Y);
        if (area != 0) t.MapArea = static_cast<int16_t>(area);
    }
}

}  // namespace kav
