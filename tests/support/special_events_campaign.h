// The campaign of the special events' tests: week 6, Gruppen 1..23 of the German side with ten
// aircraft each (Gruppe 2 active since week 1, II./NJG 3 as Gruppe 9 since week 3), and Hamburg
// as city 17; the Rnd value that draws Gruppe u of the 23.
#pragma once

#include <string>

#include "ports/game.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"

namespace kav::testing {

inline double DrawnGruppe(int u) { return (u - 0.5) / 23.0; }

inline void ActivateGruppe(Game& g, int u, int16_t arrival)
{
    g.Units[u].Active = 1;
    g.Units[u].ArrivalTurn = arrival;
}

inline void SetUpSpecialEventsCampaign(Game& g)
{
    g.Week = 6;
    for (int u = 1; u <= 23; ++u) {
        Unit& unit = g.Units[u];
        unit.Side = SideCode::German;
        unit.Name = "Gruppe " + std::to_string(u);
        unit.Ready1 = 10;
        unit.Experience = 50;
        unit.Morale = 60;
    }
    ActivateGruppe(g, 2, 1);
    ActivateGruppe(g, 9, 3);
    g.Units[9].Name = "II./NJG 3";
    g.Targets[17].Kind = KindCode::City;
    g.Targets[17].Name = "Hamburg";
}

}  // namespace kav::testing
