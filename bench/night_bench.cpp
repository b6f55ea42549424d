// A heavy night resolved from the first pulse to the last: fifteen raids of about 1,500 bombers
// (the start campaign's squadrons filled up) and every German Gruppe up, through the headless
// night runner with silent services and virtual waits. The game's fastest pace gives a pulse
// 1.6 s; the night should resolve in well under 50 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/bench_campaign.h"
#include "ports/game.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/campaign/airfield_assignment.h"
#include "rules/campaign/unit_rules.h"
#include "rules/map/projection.h"
#include "rules/night/fighter_orders.h"
#include "tools/night_runner/night_run.h"

namespace {

using namespace kav;
using namespace kav::tools;

constexpr int kRaids = 15;
constexpr int kBombers = 1500;
// The cities the raids go for, one each.
constexpr int kTargets[kRaids] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

// The start campaign with its British squadrons filled up to about kBombers aircraft, and the
// script of the night: fifteen Main Force raids sharing the squadrons, every Gruppe with an
// airfield sent to patrol over a raid's target at the first chance.
NightScript HeavyNight(Game& g)
{
    std::vector<int> squadrons;
    for (int u = FirstBritishUnit; u <= LastBritishUnit; ++u)
        if (Unit_Is_Available(g, u, SideCode::British) && g.Units[u].Status == StatusCode::Alert) squadrons.push_back(u);
    const int each = (kBombers + static_cast<int>(squadrons.size()) - 1) / std::max<int>(1, static_cast<int>(squadrons.size()));
    NightScript s;
    s.gameType = GameTypeCode::SinglePlayer;
    s.playerSide = SideCode::German;
    for (int r = 0; r < kRaids; ++r) {
        ScriptRaid raid;
        raid.slot = FirstRaidSlot + r;
        raid.kind = TypeCode::MainForce;
        raid.target = kTargets[r];
        raid.takeoffPulse = static_cast<int16_t>(4 + r % 5);
        s.raids.push_back(raid);
    }
    for (std::size_t i = 0; i < squadrons.size(); ++i) {
        g.Units[squadrons[i]].Ready1 = static_cast<int16_t>(each);
        s.raids[i % kRaids].squadrons.push_back(squadrons[i]);
    }
    std::erase_if(s.raids, [](const ScriptRaid& r) { return r.squadrons.empty(); });
    // The Gruppen that arrive later in the campaign are brought in now, each on an airfield.
    for (int u = 1; u <= LastGermanUnit; ++u) {
        g.Units[u].ArrivalTurn = std::min<int16_t>(g.Units[u].ArrivalTurn, g.Week);
        if (!UnitAirfield(g, u)) Assign_Unit_To_Airfield(g, u);
    }
    for (int u = 1; u <= LastGermanUnit; ++u) {
        if (!UnitAirfield(g, u)) continue;
        const Target& t = g.Targets[kTargets[u % kRaids]];
        ScriptOrder o;
        o.kind = ScriptOrder::Kind::Patrol;
        o.unit = u;
        o.x = t.X;
        o.y = t.Y;
        s.orders.push_back(o);
    }
    return s;
}

void BM_HeavyNight(benchmark::State& state)
{
    kav::bench::BenchCampaign campaign(state, "kav_bench_night_");
    if (!campaign.Ready()) return;
    tools::HeadlessGame& headless = campaign.headless();
    Game& g = campaign.game();
    g.RafBaseX = static_cast<float>(RafBaseMap.x);
    g.RafBaseY = static_cast<float>(RafBaseMap.y);
    const NightScript script = HeavyNight(g);
    const GameState start = g;

    // Once untimed: how many Gruppen fly at the busiest moment of the night.
    int64_t gruppenUp = 0;
    ApplyNightPlan(g, script);
    RunNight(headless, script, [&] {
        int64_t up = 0;
        for (int m = 1; m <= LastGermanUnit; ++m) up += g.Missions[m].Activity != ActivityCode::None ? 1 : 0;
        gruppenUp = std::max(gruppenUp, up);
    });

    int64_t pulses = 0, bombers = 0;
    for (auto _ : state) {
        state.PauseTiming();
        static_cast<GameState&>(g) = start;
        g.dice.Seed(1943);
        ApplyNightPlan(g, script);
        bombers = 0;
        for (int m = FirstRaidSlot; m <= LastRaidSlot; ++m) bombers += g.Missions[m].Aircraft;
        state.ResumeTiming();

        pulses = RunNight(headless, script) / 8;
    }
    state.counters["raids"] = static_cast<double>(script.raids.size());
    state.counters["bombers"] = static_cast<double>(bombers);
    state.counters["gruppen_up"] = static_cast<double>(gruppenUp);
    state.counters["pulses"] = static_cast<double>(pulses);
}
BENCHMARK(BM_HeavyNight)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
