// The week's event in a game by e-mail: recorded by the British computer's roll-over into the
// turn file, and taken from it by the German computer, which draws nothing and keeps the points,
// the demand and the morale check the British computer left.
#include "rules/campaign/email_week.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ports/game.h"
#include "rules/protocol/send.h"
#include "tests/fakes/recording_services.h"
#include "tests/support/scripted_dice.h"

namespace kav {
namespace {

const std::string kBar = "\xA6";

class EmailWeek : public ::testing::Test {
protected:
    EmailWeek()
    {
        g->services = fakes.AsServices();
        fakes.notifications.showOnWindows = false;
        g->GameType = GameTypeCode::PlayByEmail;
        g->PlayerSide = SideCode::German;
        g->Week = 5;
        dice = &testing::ScriptDiceThen(*g, {}, 0.5);
    }

    void Transcript(const std::vector<std::string>& entries)
    {
        ResizeTurnTranscript(*g, 0);
        for (const std::string& e : entries) Record_Message(*g, e);
    }

    fakes::FakeServices fakes;
    std::unique_ptr<Game> g = std::make_unique<Game>();
    testing::ScriptThenTail* dice = nullptr;
};

TEST_F(EmailWeek, TheBritishRollOverRecordsTheEventTheGermanComputerShows)
{
    g->PlayerSide = SideCode::British;
    g->CurrentEvent = 9;
    Transcript({"260" + kBar + " 0" + kBar + "a line of the night" + kBar});
    Record_Week_Event(*g);
    EXPECT_EQ(g->TurnTranscript[2], "166" + kBar + " 5" + kBar + " 9" + kBar);

    // The German computer with the British points spent down to 8, a demand and a failed morale
    // check, all as the turn file brought them.
    g->PlayerSide = SideCode::German;
    g->CurrentEvent = 2;
    g->BritishCP = 8;
    g->GermanCP = 12;
    g->DemandedTarget = 31;
    g->DemandedBombers = 100;
    g->LowActivityState = 1;
    Take_Week_Of_Turn_File(*g);
    EXPECT_EQ(g->CurrentEvent, 9);
    EXPECT_EQ(g->BritishCP, 8);
    EXPECT_EQ(g->GermanCP, 12);
    EXPECT_EQ(g->DemandedTarget, 31);
    EXPECT_EQ(g->DemandedBombers, 100);
    EXPECT_EQ(g->LowActivityState, 1);
    EXPECT_EQ(dice->Drawn(), 0) << "nothing is drawn on the German computer";
    const fakes::CallLog& shown = fakes.notifications.calls;
    EXPECT_TRUE(shown.Contains("CommandPointsChanged 12")) << "the German player's points are shown";
    EXPECT_GT(shown.IndexOf("WeekEventDrawn"), shown.IndexOf("CommandPointsChanged 12"))
        << "and then the special events";
}

TEST_F(EmailWeek, ATurnFileWithoutTheWeeksEventBringsNone)
{
    struct Case {
        const char* what;
        std::vector<std::string> transcript;
        int16_t event;
    };
    const std::string week4 = "166" + kBar + " 4" + kBar + " 3" + kBar;
    const std::string week5 = "166" + kBar + " 5" + kBar + " 11" + kBar;
    const Case cases[] = {
        {"the week's entry", {week4, week5, "230" + kBar + " 1" + kBar}, 11},
        {"an empty transcript", {}, 0},
        {"only an older week's", {week4}, 0},
        {"the latest entry is an older week's", {week5, week4}, 0},
        {"an event outside the table", {"166" + kBar + " 5" + kBar + " 16" + kBar}, 0},
        {"a week outside the campaign", {"166" + kBar + " 45" + kBar + " 3" + kBar}, 0},
        {"no message", {"166 5 3"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Transcript(c.transcript);
        g->CurrentEvent = 7;
        Take_Week_Of_Turn_File(*g);
        EXPECT_EQ(g->CurrentEvent, c.event);
    }
    // Week 1 has no event: only the points are shown.
    g->Week = 1;
    fakes.notifications.calls.Clear();
    Transcript({});
    Take_Week_Of_Turn_File(*g);
    EXPECT_TRUE(fakes.notifications.calls.Contains("CommandPointsChanged 0"));
    EXPECT_FALSE(fakes.notifications.calls.Contains("WeekEventDrawn"));
}

}  // namespace
}  // namespace kav
