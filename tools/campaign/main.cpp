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

#include <signal.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/campaign/campaign_arguments.h"
#include "tools/campaign/campaign_runner.h"

namespace {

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

// The signal that asked the runner to stop, 0 while none has. The handler only notes it: the
// campaign stops at its next tick and unwinds as at its end, which removes its scratch copy.
volatile std::sig_atomic_t stopSignal = 0;

extern "C" void NoteStopSignal(int signal) { stopSignal = signal; }

// SIGTERM and Ctrl+C (SIGINT) end the run through its own cleanup. The handler is reset as it
// runs, so a second signal ends the program at once.
void StopOnTerminationSignals()
{
    struct sigaction action {};
    action.sa_handler = NoteStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (int signal : {SIGTERM, SIGINT}) sigaction(signal, &action, nullptr);
}

// After the cleanup, the program ends by the signal that stopped it, as its caller expects.
[[noreturn]] void EndByStopSignal()
{
    const int signal = stopSignal;
    std::fprintf(stderr, "kav_campaign: stopped by signal %d; the campaign's scratch copy is removed\n", signal);
    std::fflush(stdout);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    std::_Exit(128 + signal);
}

}  // namespace

int main(int argc, char** argv)
{
    StopOnTerminationSignals();
    std::string error;
    const std::optional<kav::tools::CampaignArguments> parsed =
        kav::tools::ParseCampaignArguments(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!parsed) {
        std::fprintf(stderr, "kav_campaign: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    const kav::tools::CampaignArguments& arguments = *parsed;
    if (arguments.help) {
        std::printf("%s%s", kHelp, kUsage);
        return 0;
    }
    const bool several = arguments.lastSeed > arguments.firstSeed;
    int failures = 0;
    for (uint64_t seed = arguments.firstSeed;; ++seed) {
        kav::tools::CampaignOptions options = arguments.options;
        options.seed = seed;
        options.stopRequested = [] { return stopSignal != 0; };
        if (several && !options.outputFolder.empty())
            options.outputFolder =
                (std::filesystem::path(arguments.options.outputFolder) / fmt::format("seed-{}", seed))
                    .string();
        const kav::tools::CampaignOutcome outcome = kav::tools::RunCampaign(options);
        if (stopSignal != 0) EndByStopSignal();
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
