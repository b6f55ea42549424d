// A British planning week small enough to read in a test of the raid planner: week 10 against
// the computer, six command points, sunset at pulse 12 and the bomber base at (100, 300); the
// cities named from target 5 on and the squadrons given, each of 18 aircraft of a type (4) that
// reaches 80 pulses.
#pragma once

#include <initializer_list>
#include <string>

#include "ports/game.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"

namespace kav::test {

// Squadron u, "No. u Sqn", in play all the campaign with 18 aircraft of type 4.
inline void BritishSquadron(Game& g, int u)
{
    Unit& sqn = g.Units[u];
    sqn.Name = "No. " + std::to_string(u) + " Sqn";
    sqn.Side = SideCode::British;
    sqn.Active = 1;
    sqn.ArrivalTurn = 1;
    sqn.DepartureTurn = 44;
    sqn.SlotType1 = 4;
    sqn.Ready1 = 18;
}

struct CityAt {
    const char* name;
    float x, y;
};

inline void BritishPlanningWeek(Game& g, std::initializer_list<CityAt> cities, std::initializer_list<int> squadrons)
{
    g.PlayerSide = SideCode::British;
    g.GameType = GameTypeCode::SinglePlayer;
    g.Week = 10;
    g.GamePhase = GamePhaseCode::Planning;
    g.BritishCP = 6;
    g.SunsetPulse = 12;
    g.RafBaseX = 100;
    g.RafBaseY = 300;
    g.AircraftTypes.Writable()[4].RANGE = 80;
    int t = 5;
    for (const CityAt& c : cities) {
        Target& city = g.Targets[t++];
        city.Name = c.name;
        city.Kind = KindCode::City;
        city.X = c.x;
        city.Y = c.y;
    }
    for (int u : squadrons) BritishSquadron(g, u);
}

}  // namespace kav::test
