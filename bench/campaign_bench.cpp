// One whole campaign, the computer on both sides, played headless from the shipped start file
// and a fixed seed, with the planning passes and the nights also timed apart. The goal is a
// whole campaign in under 2 s on one core (release build).
//
// The war diary, flushed after every line, cost 52,735 write calls a campaign (seed 1943, with
// --out); kept in memory and written when the night closes it, 133 in all. Measured on a shared
// 8-core machine under a load of 20-30 (RelWithDebInfo), BM_WholeCampaign wall / CPU time:
//   before: 2,765 ms / 837 ms (kav_campaign --seed 1943: 2.07-2.32 s wall, 0.48-0.61 s user)
//   after:  2,625 ms / 642 ms (kav_campaign --seed 1943: 1.76-2.20 s wall, 0.38-0.46 s user)
// Most of the wall time left is the weekly saves' fsync and rename calls (131 and 175).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "ports/records/war_diary_file.h"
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

// One night's war diary: a heavy night's 1,200 lines written and the diary put in place.
void BM_WarDiaryOfANight(benchmark::State& state)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kav_diary_bench";
    const std::string line = "2210 hrs: II./NJG 1 Staffel attacks with 4 aircraft: 1 Lancaster destroyed";
    for (auto _ : state) {
        kav::WarDiary diary;
        diary.Open(folder / "Radio.txt");
        for (int n = 0; n < 1200; ++n) diary.WriteLine(line);
        diary.Close();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WarDiaryOfANight)->Unit(benchmark::kMicrosecond);

}  // namespace
