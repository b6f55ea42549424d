// One whole campaign, the computer on both sides, played headless from the shipped start file
// and a fixed seed, with the planning passes and the nights also timed apart. The goal is a
// whole campaign in under 2 s on one core (release build).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "tools/campaign/campaign_runner.h"

namespace {

void BM_WholeCampaign(benchmark::State& state)
{
    kav::tools::CampaignOptions o;
    o.seed = 1943;
    o.playerSide = 1;
    o.installationFolder = KAV_STAGE_DIR;
    o.scratchFolder = (std::filesystem::temp_directory_path() / "kav_campaign_bench").string();
    kav::tools::CampaignTimes times;
    int campaigns = 0;
    for (auto _ : state) {
        const kav::tools::CampaignOutcome outcome = kav::tools::RunCampaign(o, &times);
        if (!outcome.ok) {
            state.SkipWithError(outcome.message.c_str());
            break;
        }
        ++campaigns;
    }
    if (campaigns > 0) {
        state.counters["planning_ms"] = times.planningMs / campaigns;
        state.counters["nights_ms"] = times.nightsMs / campaigns;
    }
}
BENCHMARK(BM_WholeCampaign)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
