// The loss fixture's night as a network host, with the Gruppe stationed on an airfield and the
// raid given a route, so formations can be moved and ordered: Gruppe 3 "II./NJG 1" on airfield
// 7 at (800, 300), raid F (slot 31) routed from the RAF base point (100, 500).
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "ports/records/aircraft_type.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/night/fighter_orders.h"
#include "rules/night/mission_movement.h"
#include "rules/protocol/message_codec.h"
#include "tests/rules/night/loss_fixture.h"

namespace kav::testing {

inline constexpr int kAirfield = 7;
inline constexpr float kAirfieldX = 800;
inline constexpr float kAirfieldY = 300;

class MovementFixture : public LossFixture {
protected:
    MovementFixture()
    {
        g->GameType = 2;  // a host: the live messages reach the fake network, the recorded ones the transcript too
        g->RafBaseX = 100;
        g->RafBaseY = 500;
        g->AircraftTypes.Writable()[kBf110].RANGE = 12;
        g->Units[kGruppe].BaseAirfield = kAirfield;
        Target& airfield = g->Targets[kAirfield];
        airfield.Name = "Venlo";
        airfield.Kind = KindCode::Airfield;
        airfield.X = kAirfieldX;
        airfield.Y = kAirfieldY;
        airfield.Condition = 100;
        airfield.StationedUnit = kGruppe;

        Mission& raid = g->Missions[kRaid];
        raid.Speed = 170;
        raid.MissionType = TypeCode::MainForce;
        raid.TargetX = 700;
        raid.TargetY = 600;
        const float route[6][2] = {{200, 500}, {400, 500}, {600, 550}, {700, 700}, {500, 700}, {300, 600}};
        for (int w = 1; w <= 6; ++w) raid.Waypoints[w] = Waypoint{route[w - 1][0], route[w - 1][1]};
    }

    // A message as the peer receives it: the fields, each ended by the broken bar.
    static std::string Message(std::initializer_list<std::string> fields)
    {
        std::string text;
        for (const std::string& f : fields) text += f + kBar;
        return text;
    }

    std::vector<std::string> Sent(int kind) const { return fakes.network.Texts(kind); }

    // The sounds echoed to the peer, in order.
    std::vector<int> Sounds() const
    {
        std::vector<int> out;
        const std::string prefix = std::string("240") + kBar;
        for (const std::string& t : fakes.network.Texts())
            if (t.rfind(prefix, 0) == 0) out.push_back(std::stoi(t.substr(prefix.size())));
        return out;
    }

    // Raid F flying east at (301, 400) towards (351, 400), seen by two of the German radars.
    Mission& RaidFlyingEast()
    {
        Mission& r = g->Missions[kRaid];
        r.Activity = 6;
        r.X = 301;
        r.Y = 400;
        r.DestX = 351;
        r.DestY = 400;
        r.Detected = 1;
        r.Identified = 0;
        r.ContactCount = 2;
        return r;
    }

    // The Gruppe in the air at (x, y), flying to (destX, destY) with `order`.
    Mission& GermanInTheAir(float x, float y, float destX, float destY, int16_t order, int16_t activity = 6)
    {
        Mission& m = g->Missions[kGruppe];
        m.Activity = activity;
        m.Order = order;
        m.X = x;
        m.Y = y;
        m.DestX = destX;
        m.DestY = destY;
        m.Speed = 270;
        m.Unit = kGruppe;
        m.Endurance = 12;
        m.MissionType = TypeCode::GermanNightfighter;
        m.TargetRaid = 0;
        return m;
    }
};

}  // namespace kav::testing
