// Placing a full map of targets in the computer opponent's areas, as every press on the large
// map's background does.
#include <benchmark/benchmark.h>

#include <memory>

#include "opponent/map_areas.h"
#include "ports/game.h"
#include "ports/records/target.h"

namespace {

void BM_InitMapAreasOverHundredTargets(benchmark::State& state)
{
    auto g = std::make_unique<kav::Game>();
    // Cities and airfields spread over the whole map, in every area and in none.
    for (int t = 1; t <= 100; ++t) {
        kav::Target& x = g->Targets[t];
        x.Kind = t % 2 == 0 ? kav::KindCode::City : kav::KindCode::Airfield;
        x.X = static_cast<float>((t * 379) % 1883);
        x.Y = static_cast<float>((t * 211) % 1589);
    }
    for (auto _ : state) {
        kav::Init_Map_Areas(*g);
        benchmark::DoNotOptimize(g->Targets[100].MapArea);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 100);
}
BENCHMARK(BM_InitMapAreasOverHundredTargets)->Unit(benchmark::kMicrosecond);

}  // namespace
