// The new campaign the night benchmarks start from: the staged installation copied into a scratch
// folder of its own (removed with it), a headless game without sound or waits, seeded 1943, and
// the campaign's first week made.
#pragma once

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "ports/game.h"
#include "rules/week/new_game.h"
#include "tools/night_runner/headless_game.h"

namespace kav::bench {

class BenchCampaign {
public:
    // `stem` names the scratch folder; a copy that fails skips the benchmark with its reason.
    BenchCampaign(benchmark::State& state, const std::string& stem)
        : scratch_(std::filesystem::temp_directory_path() / (stem + std::to_string(::getpid())))
    {
        std::string error;
        if (!tools::CopyStagedInstallation(KAV_STAGE_DIR, scratch_, &error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        headless_ = std::make_unique<tools::HeadlessGame>(scratch_, messages_);
        game().dice.Seed(1943);
        New_Game(game());
    }
    ~BenchCampaign() { std::filesystem::remove_all(scratch_); }
    BenchCampaign(const BenchCampaign&) = delete;
    BenchCampaign& operator=(const BenchCampaign&) = delete;

    bool Ready() const { return headless_ != nullptr; }
    tools::HeadlessGame& headless() { return *headless_; }
    Game& game() { return headless_->game(); }

private:
    std::filesystem::path scratch_;
    std::ostringstream messages_;
    std::unique_ptr<tools::HeadlessGame> headless_;
};

}  // namespace kav::bench
