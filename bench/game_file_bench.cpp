// Saving and loading a late-campaign game file: week 40, fifteen raid results and four
// thousand transcript lines of a long night, in memory and through the disk.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "ports/game.h"
#include "rules/savegame/game_file.h"
#include "tests/support/sample_campaign.h"

namespace {

std::unique_ptr<kav::Game> LateCampaign()
{
    auto g = std::make_unique<kav::Game>();
    kav::sample::FillCampaign(*g, 40, 15, 4000);
    return g;
}

void BM_SaveLateCampaign(benchmark::State& state)
{
    auto g = LateCampaign();
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto file = kav::CampaignToGameFile(*g);
        bytes = file->size();
        benchmark::DoNotOptimize(file);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_SaveLateCampaign)->Unit(benchmark::kMillisecond);

void BM_LoadLateCampaign(benchmark::State& state)
{
    std::string file = *kav::CampaignToGameFile(*LateCampaign());
    auto g = std::make_unique<kav::Game>();
    for (auto _ : state) {
        bool loaded = kav::LoadCampaignFromGameFile(*g, file);
        benchmark::DoNotOptimize(loaded);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_LoadLateCampaign)->Unit(benchmark::kMillisecond);

// Game_File itself: the save through its temporary file and the load from disk.
void BM_GameFileSaveAndLoadOnDisk(benchmark::State& state)
{
    auto folder = std::filesystem::temp_directory_path() / "kav_game_file_bench";
    std::filesystem::create_directories(folder);
    auto g = LateCampaign();
    std::string path = (folder / "AutoSave1.btl").string();
    for (auto _ : state) {
        kav::SetGameFilePath(*g, path);
        kav::Game_File(*g, kav::GameFileMode::Save);
        kav::SetGameFilePath(*g, path);
        kav::Game_File(*g, kav::GameFileMode::Load);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_GameFileSaveAndLoadOnDisk)->Unit(benchmark::kMillisecond);

}  // namespace
