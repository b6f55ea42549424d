// The weekly war-diary entry: which blocks it holds by the week's demand and morale check, the
// demanded city's name, the results with their figures, and the diary closed at the end.
#include "rules/campaign/weekly_war_diary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ports/game.h"
#include "ports/records/target.h"
#include "ports/records/war_diary_file.h"
#include "tests/fakes/recording_services.h"
#include "tests/support/game_file_support.h"

namespace kav {
namespace {

// The heading line that opens each message block of the entry, matched character for character.
const std::string kHeading = "**************Personal Message from Tobrin Pellbrook**************";
const std::string kResults = "================Current Campaign Results===============";

// Fixture whose figures give known lines: 91 losses in 2000 sorties is a 4.55 percent rate, shown
// as 4.6%. Target 31 carries the city name used by the demand cases.
class WeeklyEntry : public ::testing::Test {
protected:
    WeeklyEntry()
    {
        g.GameType = 1;  // the diary lines are recorded in the transcript, where the test reads them
        g.Targets[31].Name = "Essen";
        g.AreaDestroyed = 4200;
        g.VictoryPoints = 380;
        g.PenaltyPoints = 49;
        g.BritishSorties = 2000;
        g.BritishLosses = 91;
        g.GermanLosses = 37;
        g.BritishLossRate = 99.0f;  // stale: the entry works it out afresh
    }

    // The entry's lines, as War_Diary_Line passed them on.
    std::vector<std::string> Lines()
    {
        std::vector<std::string> lines;
        // Each recorded line starts with this fixed prefix and ends with one more byte, the same
        // separator byte that closes the prefix. Both are cut off so the cases compare the bare
        // text.
        const std::string prefix = "260\xA6" "0\xA6";
        // The transcript is 1-based and read up to TranscriptCount inclusive.
        for (int i = 1; i <= g.TranscriptCount; ++i) {
            const std::string& t = g.TurnTranscript[static_cast<std::size_t>(i)];
            // rfind from position 0 matches only at the start, so this checks a prefix without
            // searching the rest of the line.
            EXPECT_EQ(t.rfind(prefix, 0), 0u) << t;
            lines.push_back(t.substr(prefix.size(), t.size() - prefix.size() - 1));
        }
        return lines;
    }

    std::unique_ptr<Game> game = std::make_unique<Game>();
    Game& g = *game;
};

TEST_F(WeeklyEntry, NoDemandAndAPassedCheckGiveOnlyTheResults)
{
    // With no demanded target and LowActivityState left at its default, the entry holds only the
    // results block and the closing line.
    Record_Victory_Status(g);
    const std::vector<std::string> expected = {
        "", "", kResults,
        "Total Area Destroyed to Date:  4200",
        "Victory Points:  380",
        "Bonus Points:  0",
        "Penalty Points:  49",
        "Total British Sorties to Date:  2000",
        "Total British Losses to Date:  91",
        "Current British Loss Rate: 4.6%",
        "Total Luftwaffe Losses to Date:  37",
        "",
        "************************ End of War Diary Entry ************************",
    };
    EXPECT_EQ(Lines(), expected);
    // The rate is stored as a percentage, 91 / 2000 x 100 = 4.55, replacing the stale 99.
    EXPECT_FLOAT_EQ(g.BritishLossRate, 4.55f);
}

TEST_F(WeeklyEntry, AMetDemandAndAFailedCheckGiveTheProudMessageThenTheLowActivityBlock)
{
    // Demanding target 31 with DemandFailed 0 gives the message naming the city. LowActivityState
    // 3 adds the low-activity block and a second heading with the disappointed message, in that
    // order.
    g.DemandedTarget = 31;
    g.DemandFailed = 0;
    g.LowActivityState = 3;
    Record_Victory_Status(g);
    const std::vector<std::string> lines = Lines();
    const std::vector<std::string> expected = {
        "", "", kHeading,
        "Mr. Pellbrook is proud of Bomber Command for their courageous raid on Essen!",
        "", "",
        "During last week's period of low RAF activity, Luftwaffe morale and operational readiness improved!",
        "", "", kHeading,
        "Mr. Pellbrook is very disappointed with last night's lack of real activity and wonders if the "
        "Commander of Bomber Command should be replaced!",
        "", "", kResults,
    };
    // Only the opening lines are compared here; the results block that follows is covered by the
    // first case.
    ASSERT_GE(lines.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + expected.size()), expected);
}

TEST_F(WeeklyEntry, AFailedDemandNamesThePaddedCityTrimmed)
{
    // Leading spaces of the name are dropped in the message, which sits at index 3 after two blank
    // lines and the heading.
    g.Targets[31].Name = "  Essen";
    g.DemandedTarget = 31;
    g.DemandFailed = 1;
    Record_Victory_Status(g);
    EXPECT_EQ(Lines().at(3), "Mr. Pellbrook is very unhappy with Bomber Command for their failure to adequately bomb Essen!");
}

TEST_F(WeeklyEntry, FiguresOfTheResults)
{
    struct Case {
        int32_t sorties, losses, target3, target31, keyTargets;
        std::string lossRateLine, bonusLine;
    };
    // The cases cover zero sorties, where the rate shows 0.0% with no division, 41 in 1000, and 1
    // in 3 shown to one decimal as 33.3%. The bonus line comes from the three acre tallies.
    const Case cases[] = {
        {0, 0, 0, 0, 0, "Current British Loss Rate: 0.0%", "Bonus Points:  0"},
        {0, 12, 200, 0, 100, "Current British Loss Rate: 0.0%", "Bonus Points:  15"},
        {1000, 41, 30, 100, 0, "Current British Loss Rate: 4.1%", "Bonus Points:  21"},
        {3, 1, 0, 0, 19, "Current British Loss Rate: 33.3%", "Bonus Points:  0"},
    };
    for (const Case& c : cases) {
        // A fresh game per case, so no figure carries over from the fixture or an earlier case.
        auto fresh = std::make_unique<Game>();
        Game& h = *fresh;
        h.GameType = 1;
        h.BritishSorties = c.sorties;
        h.BritishLosses = c.losses;
        h.AcresTarget3 = c.target3;
        h.AcresTarget31 = c.target31;
        h.AcresKeyTargets = c.keyTargets;
        Record_Victory_Status(h);
        std::vector<std::string> lines;
        for (int i = 1; i <= h.TranscriptCount; ++i) lines.push_back(h.TurnTranscript[static_cast<std::size_t>(i)]);
        auto has = [&](const std::string& line) {
            // Lines are matched with the prefix and the trailing separator byte still in place,
            // not stripped as Lines() does.
            return std::find(lines.begin(), lines.end(), "260\xA6" "0\xA6" + line + "\xA6") != lines.end();
        };
        EXPECT_TRUE(has(c.lossRateLine)) << c.lossRateLine;
        EXPECT_TRUE(has(c.bonusLine)) << c.bonusLine;
    }
}

TEST_F(WeeklyEntry, TheDiaryIsClosedAndHoldsTheEntry)
{
    testing::ScratchFolder folder;
    // A line written before the entry must still come first, showing the entry is added after what
    // the diary already holds.
    ASSERT_TRUE(g.warDiary->Open(folder.File("Radio.txt")));
    g.warDiary->WriteLine("Operational Summary");
    Record_Victory_Status(g);
    // The entry leaves the diary closed, so the whole file can be read straight after.
    EXPECT_FALSE(g.warDiary->IsOpen());
    const std::vector<std::string> lines = testing::Lines(testing::ReadFile(folder.File("Radio.txt")));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Operational Summary");
    EXPECT_EQ(lines.back(), "************************ End of War Diary Entry ************************");
}

TEST(GameAnalysisLog, FlagZeroRecomputesTheLossRateAnyOtherFlagNothing)
{
    auto game = std::make_unique<Game>();
    Game& g = *game;
    g.BritishSorties = 400;
    g.BritishLosses = 18;
    g.BritishLossRate = 1.0f;
    // Flag 1 leaves the stored rate alone. Flag 0 recomputes 18 / 400 as 4.5 percent, and with no
    // sorties it gives 0.
    Game_Analysis_Log(g, 1);
    EXPECT_EQ(g.BritishLossRate, 1.0f);
    Game_Analysis_Log(g, 0);
    EXPECT_FLOAT_EQ(g.BritishLossRate, 4.5f);
    g.BritishSorties = 0;
    Game_Analysis_Log(g, 0);
    EXPECT_EQ(g.BritishLossRate, 0.0f);
}

}  // namespace
}  // namespace kav
