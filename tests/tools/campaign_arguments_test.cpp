// kav_campaign's command line: what a wrong one is told, and what a right one sets.
#include "tools/campaign/campaign_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kav::tools {
namespace {

// Each case must fail to parse and must leave exactly its message in `error`; the order of words
// decides which fault is reported first.
TEST(CampaignArguments, AWrongCommandLineIsToldWhatIsWrongWithIt)
{
    struct Case {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        // The word is judged before its value: an unknown option or a stray word is named as such.
        {{"--frobnicate"}, "unknown option \"--frobnicate\""},
        {{"--install", "stage", "--frobnicate", "3"}, "unknown option \"--frobnicate\""},
        {{"--install", "stage", "extra"}, "unexpected argument \"extra\""},
        {{"extra", "--install", "stage"}, "unexpected argument \"extra\""},
        {{"--install", "stage", "--seed", "7", "8"}, "unexpected argument \"8\""},
        {{"--install", "stage", "--seed"}, "--seed needs a value"},
        {{"--install"}, "--install needs a value"},
        {{"--install", "stage", "--seed", "seven"}, "--seed needs a whole number, not \"seven\""},
        {{"--install", "stage", "--seeds", "9-3"}, "--seeds needs <first>-<last>, not \"9-3\""},
        {{"--install", "stage", "--side", "3"}, "--side needs 1 (British) or 2 (German), not \"3\""},
        {{"--install", "stage", "--german-setup", "3"}, "--german-setup needs 0..2, not \"3\""},
        {{"--install", "stage", "--seed", "4", "--seeds", "1-3"}, "--seed and --seeds exclude each other"},
        {{"--install", "stage", "--seeds", "1-3", "--seed", "4"}, "--seed and --seeds exclude each other"},
        {{"--seed", "4"}, "--install is needed"},
        {{}, "--install is needed"},
    };
    // `error` is declared afresh for each case, so a message left by an earlier case cannot make a
    // later one pass.
    for (const Case& c : cases) {
        std::string error;
        const std::optional<CampaignArguments> parsed = ParseCampaignArguments(c.args, error);
        // The expected message is streamed into the failure so that a failing case can be told
        // from the others.
        EXPECT_FALSE(parsed.has_value()) << c.error;
        EXPECT_EQ(error, c.error);
    }
}

TEST(CampaignArguments, ARightCommandLineSetsTheRunnersOptions)
{
    std::string error;
    // Only `--he219` of the scenario settings is given, yet the scenario is set with `germanSetup`
    // at 0: one scenario option is enough to create it, and the others keep 0.
    const std::optional<CampaignArguments> parsed = ParseCampaignArguments(
        {"--install", "stage", "--out", "out", "--seeds", "3-9", "--side", "2", "--scratch", "scratch", "--he219", "1"},
        error);
    // ASSERT rather than EXPECT, since every check below dereferences `parsed`.
    ASSERT_TRUE(parsed.has_value()) << error;
    EXPECT_EQ(parsed->options.installationFolder, "stage");
    EXPECT_EQ(parsed->options.outputFolder, "out");
    EXPECT_EQ(parsed->options.scratchFolder, "scratch");
    EXPECT_EQ(parsed->options.playerSide, 2);
    // `--seeds 3-9` is split at the dash into the first and last seed, both inclusive.
    EXPECT_EQ(parsed->firstSeed, 3u);
    EXPECT_EQ(parsed->lastSeed, 9u);
    ASSERT_TRUE(parsed->options.scenario.has_value());
    EXPECT_EQ(parsed->options.scenario->he219Availability, 1);
    EXPECT_EQ(parsed->options.scenario->germanSetup, 0);

    // Help wins over whatever follows it.
    const std::optional<CampaignArguments> help = ParseCampaignArguments({"--help", "--frobnicate"}, error);
    // Alone, `--frobnicate` fails with "unknown option"; after `--help` the parse succeeds, so
    // parsing stops at help before judging the next word.
    ASSERT_TRUE(help.has_value());
    EXPECT_TRUE(help->help);
}

}  // namespace
}  // namespace kav::tools
