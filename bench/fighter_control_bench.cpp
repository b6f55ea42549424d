// One pulse of the German computer's fighter control with ten raids on radar and thirty Gruppen
// to choose from, as the night engine calls it every pulse while the computer plays the Germans.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "opponent/fighter_control.h"
#include "ports/game.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"

namespace {

// A night over the Continent: thirty ordinary Gruppen on their airfields, ten unidentified raids
// heading south-east over them, and forty intact cities. The Gruppen are put back on the ground
// before every pulse, so each pulse judges every raid and orders Gruppen afresh.
std::unique_ptr<kav::Game> BusyNight()
{
    auto g = std::make_unique<kav::Game>();
    g->Week = 1;
    g->ComputerSide = kav::ComputerSideCode::German;
    g->LandingWeather = "Good";
    g->Pulse = 30;
    g->AircraftTypes.Writable()[20].TYPE = 2;
    g->AircraftTypes.Writable()[20].RANGE = 30;
    for (int t = 1; t <= 40; ++t) {
        kav::Target& city = g->Targets[t];
        city.Kind = kav::KindCode::City;
        city.X = static_cast<float>(800 + (t * 97) % 900);
        city.Y = static_cast<float>(300 + (t * 61) % 1100);
        city.InitialSize = 1000;
        city.CurrentSize = 1000;
    }
    for (int u = 1; u <= 30; ++u) {
        kav::Unit& unit = g->Units[u];
        unit.Active = 1;
        unit.Side = kav::SideCode::German;
        unit.ArrivalTurn = 1;
        unit.DepartureTurn = 44;
        unit.SlotType1 = 20;
        unit.Ready1 = 10;
        unit.Effectiveness = 70;
        unit.Name = "Gruppe " + std::to_string(u);
        unit.BaseAirfield = static_cast<int16_t>(40 + u);
        kav::Target& field = g->Targets[40 + u];
        field.Kind = kav::KindCode::Airfield;
        field.X = static_cast<float>(900 + (u * 53) % 800);
        field.Y = static_cast<float>(400 + (u * 37) % 900);
    }
    for (int r = 31; r <= 40; ++r) {
        kav::Mission& raid = g->Missions[r];
        raid.Activity = kav::ActivityCode::Flying;
        raid.Side = kav::SideCode::British;
        raid.MissionType = kav::TypeCode::MainForce;
        raid.Detected = 1;
        raid.Aircraft = static_cast<int16_t>(100 + r * 10);
        raid.X = static_cast<float>(700 + (r - 31) * 60);
        raid.Y = static_cast<float>(400 + (r - 31) * 40);
        raid.DestX = raid.X + 150;
        raid.DestY = raid.Y + 150;
        raid.Heading = 135;
        raid.Waypoints[4] = kav::Waypoint{raid.X + 600, raid.Y + 600};
    }
    return g;
}

void BM_FighterControlPulseTenRaidsThirtyGruppen(benchmark::State& state)
{
    auto g = BusyNight();
    g->dice.Seed(7);
    for (auto _ : state) {
        state.PauseTiming();
        for (int u = 1; u <= 30; ++u) {
            g->Missions[u] = kav::Mission{};
            g->Units[u].Status = kav::StatusCode::Alert;
        }
        for (int r = 31; r <= 40; ++r) g->Missions[r].PerceivedType = 0;
        state.ResumeTiming();
        kav::AI_Control_Fighters(*g);
        benchmark::DoNotOptimize(g->Missions[31].FightersAssigned);
    }
    // How many Gruppen the last pulse sent, to show the pulse did real work.
    int sent = 0;
    for (int u = 1; u <= 30; ++u) sent += g->Missions[u].TargetRaid != 0;
    state.counters["gruppen_sent"] = sent;
}
BENCHMARK(BM_FighterControlPulseTenRaidsThirtyGruppen)->Unit(benchmark::kMicrosecond);

}  // namespace
