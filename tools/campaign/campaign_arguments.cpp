// Reading kav_campaign's command line (see campaign_arguments.h).
#include "tools/campaign/campaign_arguments.h"

#include <fmt/format.h>

#include <charconv>
#include <filesystem>
#include <map>
#include <string_view>

#include "ports/records/side.h"
#include "tools/night_runner/runner_arguments.h"

namespace kav::tools {

namespace {

// Parses the whole text as an unsigned decimal. from_chars rejects a sign, and it reports overflow
// as an error, so both give no value. The end test also rejects trailing characters. For example,
// "12" gives 12, while "12x", "-3" and "" give nothing.
std::optional<uint64_t> Whole(std::string_view text)
{
    uint64_t v = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return v;
}

// The ScenarioChoice field that an option writes, reached through a pointer to member, and the
// largest value the option accepts; the smallest is always 0.
struct Setting {
    int16_t ScenarioChoice::*field;
    int16_t highest;
};

const std::map<std::string_view, Setting>& ScenarioOptions()
{
    // Built once, on the first call. The keys view string literals, so they stay valid for the
    // whole program.
    static const std::map<std::string_view, Setting> options = {
        {"--british-difficulty", {&ScenarioChoice::britishDifficulty, 4}},
        {"--german-difficulty", {&ScenarioChoice::germanDifficulty, 4}},
        {"--german-setup", {&ScenarioChoice::germanSetup, 2}},
        {"--he219", {&ScenarioChoice::he219Availability, 2}},
        {"--british-nf", {&ScenarioChoice::britishNFAvailability, 2}},
        {"--composition", {&ScenarioChoice::gruppeComposition, 1}},
    };
    return options;
}

// True for every option that is followed by a value. These are all the options the parser knows
// apart from --help and -h, which are handled before this is asked.
bool IsValuedOption(std::string_view name)
{
    for (std::string_view known : {"--install", "--out", "--scratch", "--seed", "--seeds", "--side"})
        if (name == known) return true;
    return ScenarioOptions().count(name) != 0;
}

// Takes the value of one option; false, with `error` set, when the value is wrong.
bool TakeValue(CampaignArguments& arguments, ScenarioChoice& scenario, bool& anyScenario, std::string_view name,
               std::string_view value, std::string& error)
{
    // The last branch looks the name up with at(), which throws for a name that is not in
    // ScenarioOptions. Callers must therefore pass only names that IsValuedOption accepted.
    if (name == "--install") {
        arguments.options.installationFolder = value;
    } else if (name == "--out") {
        arguments.options.outputFolder = value;
    } else if (name == "--scratch") {
        arguments.options.scratchFolder = value;
    } else if (name == "--seed") {
        const auto seed = Whole(value);
        // The comma operator sets error and then returns false. A single seed becomes a one-seed
        // range.
        if (!seed) return error = fmt::format("--seed needs a whole number, not \"{}\"", value), false;
        arguments.firstSeed = arguments.lastSeed = *seed;
    } else if (name == "--seeds") {
        // Splits at the first dash. "3-7" gives 3..7 and "3-3" gives one seed. "7-3", "5" and
        // "-3-5" are rejected: the last one fails because the text before its first dash is empty.
        const std::size_t dash = value.find('-');
        const auto first = dash == std::string_view::npos ? std::nullopt : Whole(value.substr(0, dash));
        const auto last = dash == std::string_view::npos ? std::nullopt : Whole(value.substr(dash + 1));
        if (!first || !last || *last < *first)
            return error = fmt::format("--seeds needs <first>-<last>, not \"{}\"", value), false;
        arguments.firstSeed = *first;
        arguments.lastSeed = *last;
    } else if (name == "--side") {
        const auto side = Whole(value);
        // Only the two SideCode values are accepted.
        if (!side || (*side != SideCode::British && *side != SideCode::German))
            return error = fmt::format("--side needs 1 (British) or 2 (German), not \"{}\"", value), false;
        arguments.options.playerSide = static_cast<int16_t>(*side);
    } else {
        // For example, "--he219 3" fails because 3 is above its highest value of 2. The check also
        // keeps the later cast to int16_t lossless.
        const Setting& setting = ScenarioOptions().at(name);
        const auto v = Whole(value);
        if (!v || *v > static_cast<uint64_t>(setting.highest))
            return error = fmt::format("{} needs 0..{}, not \"{}\"", name, setting.highest, value), false;
        scenario.*setting.field = static_cast<int16_t>(*v);
        // Records that at least one scenario option was seen, so the parser hands over the
        // collected choice.
        anyScenario = true;
    }
    return true;
}

}  // namespace

std::optional<CampaignArguments> ParseCampaignArguments(const std::vector<std::string>& args, std::string& error)
{
    CampaignArguments arguments;
    // Set before the loop so that a later --scratch overrides it.
    arguments.options.scratchFolder = std::filesystem::temp_directory_path().string();
    ScenarioChoice scenario;
    bool anyScenario = false;
    bool seed = false, seeds = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view name = args[i];
        // Help returns at once. Words after it are not read, and --install is not required.
        if (name == "--help" || name == "-h") {
            arguments.help = true;
            return arguments;
        }
        // What the word is comes first: an unknown option or a stray word is named as such,
        // whatever follows it.
        if (name.rfind("-", 0) != 0) {
            error = "unexpected argument " + QuotedWord(name);
            return std::nullopt;
        }
        if (!IsValuedOption(name)) {
            error = UnknownOption(name);
            return std::nullopt;
        }
        // The value is the next word, whatever it is, so "--out --seed" takes "--seed" as the
        // folder. The ++i in the call below skips the value in the loop.
        if (i + 1 >= args.size()) {
            error = fmt::format("{} needs a value", name);
            return std::nullopt;
        }
        if (!TakeValue(arguments, scenario, anyScenario, name, args[++i], error)) return std::nullopt;
        // If an option is repeated, the last value wins. These flags only record whether each seed
        // option appeared at all.
        seed = seed || name == "--seed";
        seeds = seeds || name == "--seeds";
    }
    // Neither is taken over the other: the run would not be the one asked for.
    if (seed && seeds) {
        error = "--seed and --seeds exclude each other";
        return std::nullopt;
    }
    if (arguments.options.installationFolder.empty()) {
        error = "--install is needed";
        return std::nullopt;
    }
    // Fields the user did not name keep ScenarioChoice's defaults. Without any scenario option,
    // options.scenario is left untouched.
    if (anyScenario) arguments.options.scenario = scenario;
    return arguments;
}

}  // namespace kav::tools
