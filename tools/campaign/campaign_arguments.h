// The command line of kav_campaign, read into the runner's options: kept apart from main() so
// that what it says about a wrong command line can be tested.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/campaign/campaign_runner.h"

namespace kav::tools {

struct CampaignArguments {
    bool help = false;
    CampaignOptions options;
    uint64_t firstSeed = 1;
    uint64_t lastSeed = 1;
};

// The arguments after the program's name, or no value with `error` saying what is wrong with
// them: an option the runner does not know, a word that is no option, an option without its
// value, a value out of range, --seed together with --seeds, a missing --install.
std::optional<CampaignArguments> ParseCampaignArguments(const std::vector<std::string>& args, std::string& error);

}  // namespace kav::tools
