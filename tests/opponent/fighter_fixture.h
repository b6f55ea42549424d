// A German night for the computer's fighter control: Gruppen on airfields of their own, raids
// in the air, cities, and dice scripted exactly so that a die too many or too few fails.
// Ordinary Gruppen fly a twin-engine type of range 30 (half range 15); Wilde Sau Gruppen a
// single-engine type of range 12.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ports/game.h"
#include "ports/numbers/random_sources.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "tests/opponent/die_faces.h"
#include "tests/support/scripted_dice.h"

namespace kav::testing {

class FighterFixture : public ::testing::Test {
protected:
    static constexpr int16_t kNightfighterType = 20;
    static constexpr int16_t kWildeSauType = 40;

    FighterFixture()
    {
        g->Week = 1;
        g->ComputerSide = ComputerSideCode::German;
        g->LandingWeather = "Good";
        g->Pulse = 20;
        AircraftType& nightfighter = g->AircraftTypes.Writable()[kNightfighterType];
        nightfighter.TYPE = 2;
        nightfighter.RANGE = 30;
        AircraftType& wildeSau = g->AircraftTypes.Writable()[kWildeSauType];
        wildeSau.TYPE = 1;
        wildeSau.RANGE = 12;
    }

    // Gruppe u, on Alert and on the ground at its own airfield (target 50 + u) at (x, y).
    Unit& Gruppe(int u, float x, float y, int16_t type = kNightfighterType)
    {
        Unit& unit = g->Units[u];
        unit.Active = 1;
        unit.Side = SideCode::German;
        unit.ArrivalTurn = 1;
        unit.DepartureTurn = 44;
        unit.Status = StatusCode::Alert;
        unit.Effectiveness = 70;
        unit.SlotType1 = type;
        unit.Ready1 = 10;
        unit.Name = "Gruppe " + std::to_string(u);
        const int airfield = 50 + u;
        unit.BaseAirfield = static_cast<int16_t>(airfield);
        Target& field = g->Targets[airfield];
        field.Kind = KindCode::Airfield;
        field.X = x;
        field.Y = y;
        field.StationedUnit = static_cast<int16_t>(u);
        return unit;
    }

    // The Gruppe's flight in the air at (x, y), hunting `raid` (0 none) with `order`.
    Mission& Airborne(int u, float x, float y, int raid, int16_t order = OrderCode::Hunt,
                      int16_t activity = ActivityCode::Flying)
    {
        Mission& m = g->Missions[u];
        m.Activity = activity;
        m.Order = order;
        m.X = x;
        m.Y = y;
        m.TargetRaid = static_cast<int16_t>(raid);
        m.Side = SideCode::German;
        m.Unit = static_cast<int16_t>(u);
        g->Units[u].Status = StatusCode::Committed;
        return m;
    }

    // An unidentified raid radar sees at (x, y), flying `heading` to its next point (x, y + 68
    // when heading south).
    Mission& Raid(int slot, float x, float y, int16_t heading = 180, int16_t aircraft = 200)
    {
        Mission& m = g->Missions[slot];
        m.Activity = ActivityCode::Flying;
        m.Side = SideCode::British;
        m.MissionType = TypeCode::MainForce;
        m.Speed = 170;
        m.X = x;
        m.Y = y;
        m.DestX = x;
        m.DestY = y;
        m.Heading = heading;
        m.Aircraft = aircraft;
        m.Detected = 1;
        // Its turn for home far away, so the d10 of the prediction alone makes no threat.
        m.Waypoints[4] = Waypoint{x + 1000, y};
        return m;
    }

    // A city at (x, y), of 1000 acres of which `standing` still stand.
    Target& City(int t, float x, float y, int16_t standing = 1000)
    {
        Target& city = g->Targets[t];
        city.Kind = KindCode::City;
        city.X = x;
        city.Y = y;
        city.InitialSize = 1000;
        city.CurrentSize = standing;
        return city;
    }

    // The German slots hunting the raid, in slot order.
    std::vector<int> HuntersOf(int raid) const
    {
        std::vector<int> out;
        for (int s = 1; s <= 30; ++s)
            if (g->Missions[s].TargetRaid == raid) out.push_back(s);
        return out;
    }

    // Gruppen launched or redirected to the point (x, y), in slot order.
    std::vector<int> SentTo(float x, float y) const
    {
        std::vector<int> out;
        for (int s = 1; s <= 30; ++s)
            if (g->Missions[s].Activity != 0 && g->Missions[s].DestX == x && g->Missions[s].DestY == y) out.push_back(s);
        return out;
    }

    void Script(std::vector<double> dice) { script = ScriptDice(*g, std::move(dice)); }
    void ExpectAllDiceDrawn() const { EXPECT_EQ(script->Remaining(), 0u) << "dice scripted but not drawn"; }

    std::unique_ptr<Game> g = std::make_unique<Game>();
    ScriptedSource* script = nullptr;
};

}  // namespace kav::testing
