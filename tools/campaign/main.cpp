// kav_campaign: plays whole campaigns headless, the computer on both sides, and checks them.
//
//   kav_campaign --install <staged folder> [--out <folder>] [--seed <n> | --seeds <first>-<last>]
//                [--side 1|2] [--scratch <folder>] [--british-difficulty 0..4]
//                [--german-difficulty 0..4] [--german-setup 0..2] [--he219 0..2]
//                [--british-nf 0..2] [--composition 0..1]
//
// Any scenario option applies the scenario settings in week 1 (the others at 0). With a range of
// seeds each campaign writes into <out>/seed-<n>/; without --out only the checks run (a failure's
// game then goes to the scratch folder). Exit 0 when every campaign held every check.
#include <fmt/format.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ports/records/side.h"
#include "tools/campaign/campaign_runner.h"

namespace {

using kav::tools::CampaignOptions;
using kav::tools::ScenarioChoice;

constexpr const char* kUsage =
    "usage: kav_campaign --install <staged folder> [--out <folder>] [--seed <n> | --seeds <first>-<last>]\n"
    "                    [--side 1|2] [--scratch <folder>] [--british-difficulty 0..4]\n"
    "                    [--german-difficulty 0..4] [--german-setup 0..2] [--he219 0..2]\n"
    "                    [--british-nf 0..2] [--composition 0..1]\n";

constexpr const char* kHelp =
    "kav_campaign plays whole campaigns headless, the computer on both sides, from the staged\n"
    "installation's start file, and checks the campaign after every night and roll-over\n"
    "(docs/campaign-runner.md). With --out it writes each week's war diary and record,\n"
    "summary.csv and final.btl there; with --seeds, one folder seed-<n> a campaign.\n"
    "\n"
    "  --install <folder>       the staged installation (build/stage), read only\n"
    "  --out <folder>           where the outputs go; without it only the checks run\n"
    "  --seed <n>               the dice's seed (default 1)\n"
    "  --seeds <first>-<last>   one campaign a seed\n"
    "  --side 1|2               the player's side, 1 British (default) or 2 German\n"
    "  --scratch <folder>       where each campaign makes its own scratch copy (default the\n"
    "                           system's temporary folder); it is removed at the end\n"
    "  --british-difficulty, --german-difficulty 0..4, --german-setup 0..2, --he219 0..2,\n"
    "  --british-nf 0..2, --composition 0..1: the scenario settings, applied in week 1\n"
    "\n"
    "Exit codes: 0 every campaign held every check; 1 a campaign failed or could not start;\n"
    "2 bad arguments.\n\n";

struct Arguments {
    bool help = false;
    CampaignOptions options;
    uint64_t firstSeed = 1;
    uint64_t lastSeed = 1;
};

std::optional<uint64_t> Whole(std::string_view text)
{
    uint64_t v = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return v;
}

// The arguments, or a message saying what is wrong with them.
std::optional<Arguments> Parse(int argc, char** argv, std::string& error)
{
    Arguments arguments;
    arguments.options.scratchFolder = std::filesystem::temp_directory_path().string();
    ScenarioChoice scenario;
    bool anyScenario = false;
    struct Setting {
        int16_t* field;
        int16_t highest;
    };
    const std::map<std::string_view, Setting> settings = {
        {"--british-difficulty", {&scenario.britishDifficulty, 4}},
        {"--german-difficulty", {&scenario.germanDifficulty, 4}},
        {"--german-setup", {&scenario.germanSetup, 2}},
        {"--he219", {&scenario.he219Availability, 2}},
        {"--british-nf", {&scenario.britishNFAvailability, 2}},
        {"--composition", {&scenario.gruppeComposition, 1}},
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = argv[i];
        if (name == "--help" || name == "-h") {
            arguments.help = true;
            return arguments;
        }
        if (i + 1 >= argc) {
            error = fmt::format("{} needs a value", name);
            return std::nullopt;
        }
        const std::string_view value = argv[++i];
        if (name == "--install") {
            arguments.options.installationFolder = value;
        } else if (name == "--out") {
            arguments.options.outputFolder = value;
        } else if (name == "--scratch") {
            arguments.options.scratchFolder = value;
        } else if (name == "--seed") {
            const auto seed = Whole(value);
            if (!seed) {
                error = fmt::format("--seed wants a whole number, not \"{}\"", value);
                return std::nullopt;
            }
            arguments.firstSeed = arguments.lastSeed = *seed;
        } else if (name == "--seeds") {
            const std::size_t dash = value.find('-');
            const auto first = dash == std::string_view::npos ? std::nullopt : Whole(value.substr(0, dash));
            const auto last = dash == std::string_view::npos ? std::nullopt : Whole(value.substr(dash + 1));
            if (!first || !last || *last < *first) {
                error = fmt::format("--seeds wants <first>-<last>, not \"{}\"", value);
                return std::nullopt;
            }
            arguments.firstSeed = *first;
            arguments.lastSeed = *last;
        } else if (name == "--side") {
            const auto side = Whole(value);
            if (!side || (*side != kav::SideCode::British && *side != kav::SideCode::German)) {
                error = fmt::format("--side wants 1 (British) or 2 (German), not \"{}\"", value);
                return std::nullopt;
            }
            arguments.options.playerSide = static_cast<int16_t>(*side);
        } else if (const auto s = settings.find(name); s != settings.end()) {
            const auto v = Whole(value);
            if (!v || *v > static_cast<uint64_t>(s->second.highest)) {
                error = fmt::format("{} wants 0..{}, not \"{}\"", name, s->second.highest, value);
                return std::nullopt;
            }
            *s->second.field = static_cast<int16_t>(*v);
            anyScenario = true;
        } else {
            error = fmt::format("unknown option \"{}\"", name);
            return std::nullopt;
        }
    }
    if (arguments.options.installationFolder.empty()) {
        error = "--install is needed";
        return std::nullopt;
    }
    if (anyScenario) arguments.options.scenario = scenario;
    return arguments;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string error;
    const std::optional<Arguments> parsed = Parse(argc, argv, error);
    if (!parsed) {
        std::fprintf(stderr, "kav_campaign: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    const Arguments& arguments = *parsed;
    if (arguments.help) {
        std::printf("%s%s", kHelp, kUsage);
        return 0;
    }
    const bool several = arguments.lastSeed > arguments.firstSeed;
    int failures = 0;
    for (uint64_t seed = arguments.firstSeed;; ++seed) {
        CampaignOptions options = arguments.options;
        options.seed = seed;
        if (several && !options.outputFolder.empty())
            options.outputFolder =
                (std::filesystem::path(arguments.options.outputFolder) / fmt::format("seed-{}", seed))
                    .string();
        const kav::tools::CampaignOutcome outcome = kav::tools::RunCampaign(options);
        if (outcome.ok) {
            const auto lossRates = kav::tools::NightLossRates(outcome.weeks);
            std::printf(
                "seed %llu: %zu weeks; British loss rate per night over %d nights: mean %.2f%%, highest "
                "%.2f%% (the real war's: a few per cent per night on average)\n",
                static_cast<unsigned long long>(seed), outcome.weeks.size(), lossRates.nights, lossRates.mean,
                lossRates.highest);
        } else {
            ++failures;
            std::fprintf(stderr, "kav_campaign: %s\n", outcome.message.c_str());
            if (!outcome.failureGameFile.empty())
                std::fprintf(stderr, "kav_campaign: the game of that moment is in %s\n", outcome.failureGameFile.c_str());
            if (outcome.weeks.empty() && outcome.failureGameFile.empty()) return 1;
        }
        if (seed == arguments.lastSeed) break;
    }
    if (several)
        std::printf("%llu campaigns, %d failed\n",
                    static_cast<unsigned long long>(arguments.lastSeed - arguments.firstSeed + 1), failures);
    return failures == 0 ? 0 : 1;
}
