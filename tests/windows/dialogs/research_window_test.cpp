// The research window's rules on the recording fakes with scripted dice: the weekly limit over
// several openings, the buttons and their locks, Complete with its rolls, messages and caps,
// Cancel and the close box, and a press of More with no command points left.
#include "windows/dialogs/research_window.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ports/controls/frmKAVCP_controls.h"
#include "ports/game.h"
#include "rules/protocol/message_codec.h"
#include "tests/fakes/recording_services.h"

namespace kav {
namespace {

using namespace frmKAVCP;

constexpr double kSuccess = 0.0;  // a d8 or d12 of 1
// A draw near the top of the range, scripted where a roll must fail.
constexpr double kFailure = 0.99;

// Each test starts as the German network host with 6 command points a side and all six research
// levels at 2, so no lead exceeds three until a test changes a level.
class ResearchWindowRules : public ::testing::Test {
protected:
    ResearchWindowRules()
    {
        g->services = fakes.AsServices();
        g->GameType = GameTypeCode::NetworkHost;
        g->PlayerSide = SideCode::German;
        g->GermanCP = 6;
        g->BritishCP = 6;
        for (int16_t* level : {&g->GermanGroundRadar, &g->GermanAirborneRadar, &g->GermanDoctrine,
                               &g->BritishGroundRadarCM, &g->BritishAirborneRadarCM, &g->BritishDoctrine})
            *level = 2;
        // An empty script: a test that expects a roll scripts its own draws first.
        g->dice.Script({});
    }

    ResearchWindow& Open()
    {
        // Each call builds a fresh window on the same form and runs Form_Load, so reopening reads
        // the Game as it stands; the unique_ptr assignment destroys the previous window.
        window = std::make_unique<ResearchWindow>(*g, form);
        window->Form_Load();
        return *window;
    }
    // A control the form holds no state for counts as disabled or hidden.
    bool Enabled(ControlId c) const { return form.Enabled(c).value_or(false); }
    bool Visible(ControlId c) const { return form.Visible(c).value_or(false); }
    // A press is MouseDown followed by MouseUp.
    void More(int index)
    {
        window->imgMore_MouseDown(index);
        window->imgMore_MouseUp(index);
    }

    fakes::FakeServices fakes;
    fakes::FakeMainWindow form{frmKAVCP::AllControls()};
    std::unique_ptr<Game> g = std::make_unique<Game>();
    std::unique_ptr<ResearchWindow> window;
};

TEST_F(ResearchWindowRules, OpensOnTheSidesPanelWithItsLevelsAndPoints)
{
    g->GermanAirborneRadar = 3;
    g->KnownBritishDoctrine = 4;
    g->GermanResearchPoints = 0;
    // With nothing used this week, Complete and Cancel show and Exit does not; Label2 carries the
    // side's command points.
    Open();
    EXPECT_EQ(form.State(lblHeader).backColour, Rgb(0, 0, 0));
    EXPECT_EQ(form.Caption(Label2), "Command Points:  6");
    EXPECT_EQ(form.Caption(lblValue[12]), " 3");
    EXPECT_EQ(form.Caption(lblValue[3]), " 4");
    EXPECT_EQ(form.Caption(lblValue[21]), " 0");
    EXPECT_GT(form.State(picLuftwaffe).frontOrder, form.State(picRAF).frontOrder);
    EXPECT_EQ(form.PositionOf(picRAF), (fakes::Position{20, 56}));
    EXPECT_EQ(form.PositionOf(imgExit[8]), (fakes::Position{319, 2}));
    EXPECT_EQ(form.Line(linWindow[2]), (fakes::LineEnds{343, 15, 343, 255}));
    EXPECT_EQ(form.PositionOf(Shape1), (fakes::Position{100, 24}));
    EXPECT_TRUE(Visible(imgButton[0]));
    EXPECT_TRUE(Visible(imgButton[1]));
    EXPECT_FALSE(Visible(imgButton[2]));
    EXPECT_FALSE(Visible(lblResults));
    // Nothing is placed yet, so every Less is off with picture 566 and every More is on.
    for (int i = 0; i <= 7; ++i) {
        EXPECT_FALSE(Enabled(imgLess[i]));
        EXPECT_EQ(form.Picture(imgLess[i]), "566");
        EXPECT_TRUE(Enabled(imgMore[i]));
    }
}

TEST_F(ResearchWindowRules, TwoPointsUsedThisWeekLeaveOnlyExit)
{
    // Two points completed this week hide Complete and Cancel, leave Exit, and lock every row.
    g->GermanResearchPoints = 2;
    Open();
    EXPECT_FALSE(Visible(imgButton[0]));
    EXPECT_FALSE(Visible(imgButton[1]));
    EXPECT_TRUE(Visible(imgButton[2]));
    for (int i = 0; i <= 7; ++i) {
        EXPECT_FALSE(Enabled(imgLess[i]));
        EXPECT_FALSE(Enabled(imgMore[i]));
    }
}

// Trace: from 6 command points, one More on row 1 gives 5 and the main window's caption follows; a
// second on the same row gives 4 and a row value of 2, and every More locks at the limit of two.
// Less on row 1 hands one back: 5 points, one used, More open again.
TEST_F(ResearchWindowRules, BothPointsOnOneAreaThenTheLimit)
{
    Open();
    More(1);
    EXPECT_EQ(g->GermanCP, 5);
    EXPECT_EQ(fakes.mainWindow.Caption(frmKAV::lblCPoints), " Command Points:  5");
    for (int i = 0; i <= 7; ++i) EXPECT_TRUE(Enabled(imgMore[i]));
    EXPECT_TRUE(Enabled(imgLess[1]));
    EXPECT_FALSE(Enabled(imgLess[0]));
    More(1);
    EXPECT_EQ(form.Caption(lblValue[22]), " 2");
    EXPECT_EQ(form.Caption(Label2), "Command Points:  4");
    for (int i = 0; i <= 7; ++i) EXPECT_FALSE(Enabled(imgMore[i]));
    EXPECT_TRUE(Enabled(imgLess[1]));
    window->imgLess_MouseDown(1);
    window->imgLess_MouseUp(1);
    EXPECT_EQ(g->GermanCP, 5);
    EXPECT_EQ(g->ResearchPointsUsed, 1);
    EXPECT_TRUE(Enabled(imgMore[0]));
}

TEST_F(ResearchWindowRules, OnePointCompletedEarlierAllowsExactlyOneMore)
{
    // One point completed earlier plus one placed makes two, which locks every row;
    // ResearchPointsUsed counts both.
    g->GermanResearchPoints = 1;
    Open();
    EXPECT_TRUE(Visible(imgButton[0]));
    EXPECT_TRUE(Visible(imgButton[1]));
    More(3);
    for (int i = 0; i <= 7; ++i) EXPECT_FALSE(Enabled(imgMore[i]));
    EXPECT_EQ(g->ResearchPointsUsed, 2);
}

TEST_F(ResearchWindowRules, CancelAndTheCloseBoxGiveThePointsBackUntilComplete)
{
    // Cancel (imgButton 1) and the close box (imgExit 0) both close and refund: two points placed,
    // command points back to 6 and none used.
    for (bool closeBox : {false, true}) {
        g->GermanCP = 6;
        g->GermanResearchPoints = 0;
        Open();
        More(0);
        More(2);
        const bool closes = closeBox ? window->imgExit_Click(0) : window->imgButton_MouseUp(1);
        EXPECT_TRUE(closes);
        EXPECT_EQ(g->GermanCP, 6) << closeBox;
        EXPECT_EQ(g->GermanResearchPoints, 0) << closeBox;
        EXPECT_EQ(fakes.mainWindow.Caption(frmKAV::lblCPoints), " Command Points:  6");
    }
    // After Complete with a failed roll, the close box keeps the spent point: 5 command points, 1
    // research point.
    g->dice.Script({kFailure});
    Open();
    More(0);
    window->imgButton_MouseUp(0);
    EXPECT_TRUE(window->imgExit_Click(0));
    EXPECT_EQ(g->GermanCP, 5);
    EXPECT_EQ(g->GermanResearchPoints, 1);
}

TEST_F(ResearchWindowRules, CompleteRollsEachAreaAndTellsThePeerEveryLevel)
{
    // Trace: with one point on row 1, the scripted success lifts GermanAirborneRadar from 2 to 3
    // and clears ResearchProgress[6], leaving [5] at 1. Complete returns false, so the window
    // stays open to show the result.
    g->ResearchProgress[6] = 3;
    g->ResearchProgress[5] = 1;
    g->dice.Script({kSuccess});
    Open();
    More(1);
    EXPECT_FALSE(window->imgButton_MouseUp(0));
    EXPECT_EQ(g->GermanAirborneRadar, 3);
    EXPECT_EQ(g->ResearchProgress[6], 0);
    EXPECT_EQ(g->ResearchProgress[5], 1);
    EXPECT_EQ(form.Caption(lblValue[12]), " 3");
    EXPECT_EQ(form.State(lblValue[12]).foreColour, Rgb(255, 255, 0));
    // The peer gets a first message and then one per German level, four here; the strings are
    // compared whole.
    EXPECT_EQ(fakes.network.Texts(kLiveMessage),
              (std::vector<std::string>{"71\xA6 2\xA6 1\xA6 5\xA6", "70\xA6" "5\xA6 2\xA6 1\xA6", "70\xA6" "6\xA6 3\xA6 0\xA6",
                                        "70\xA6" "7\xA6 2\xA6 0\xA6", "70\xA6" "8\xA6 0\xA6 0\xA6"}));
    EXPECT_EQ(form.Caption(lblResults), "Results:  Combat development was successful!");
    EXPECT_EQ(form.State(lblResults).foreColour, Rgb(255, 255, 0));
    EXPECT_EQ(g->GermanResearchPoints, 1);
    EXPECT_TRUE(Visible(imgButton[2]));
    EXPECT_FALSE(Visible(Label2));
    // After Complete Shape1 moves from x 100 to 12 and Label2 hides.
    EXPECT_EQ(form.PositionOf(Shape1), (fakes::Position{12, 24}));
    for (int i = 0; i <= 7; ++i) EXPECT_FALSE(Enabled(imgMore[i]));
    EXPECT_TRUE(window->ResearchCompleted());
}

TEST_F(ResearchWindowRules, AFailureAddsThePointsToProgress)
{
    // With one point on row 2 and progress at 2, the failed roll leaves the level at 2 and raises
    // ResearchProgress[7] to 3.
    g->ResearchProgress[7] = 2;
    g->dice.Script({kFailure});
    Open();
    More(2);
    window->imgButton_MouseUp(0);
    EXPECT_EQ(g->ResearchProgress[7], 3);
    EXPECT_EQ(g->GermanDoctrine, 2);
    EXPECT_EQ(form.Caption(lblResults), "Results:  Combat development failed!");
    EXPECT_EQ(form.State(lblResults).foreColour, Rgb(255, 128, 128));
}

TEST_F(ResearchWindowRules, LockedRowsCannotTakePoints)
{
    struct Case {
        int16_t side;
        int16_t he219Availability;
        int16_t he219Level;
        int16_t bombingAccuracy;
        int16_t britishGroundCM;
        int lockedIndex;  // the More button that must stay disabled
    };
    // German cases lock row 3 through He219Availability 1 or 2 or He219Production 4; British cases
    // lock row 7 with BombingAccuracy 4 and row 4 with British ground CM 5.
    for (const Case& c : {Case{SideCode::German, 1, 0, 0, 2, 3}, Case{SideCode::German, 2, 0, 0, 2, 3},
                          Case{SideCode::German, 0, 4, 0, 2, 3}, Case{SideCode::British, 0, 0, 4, 2, 7},
                          Case{SideCode::British, 0, 0, 0, 5, 4}}) {
        g->PlayerSide = c.side;
        g->He219Availability = c.he219Availability;
        g->He219Production = c.he219Level;
        g->BombingAccuracy = c.bombingAccuracy;
        g->BritishGroundRadarCM = c.britishGroundCM;
        // Each case sets all four fields, so nothing carries over from the case before.
        Open();
        EXPECT_FALSE(Enabled(imgMore[c.lockedIndex])) << c.lockedIndex;
        EXPECT_FALSE(Enabled(imgLess[c.lockedIndex])) << c.lockedIndex;
    }
    // With availability 0 and production 3, row 3 takes points again.
    g->PlayerSide = SideCode::German;
    g->He219Availability = 0;
    g->He219Production = 3;
    Open();
    EXPECT_TRUE(Enabled(imgMore[3]));
}

TEST_F(ResearchWindowRules, ALeadOfMoreThanThreeIsCutAndToldToThePeer)
{
    g->GermanGroundRadar = 7;  // five above the British 2
    g->PlayerSide = SideCode::British;
    Open();
    window->imgButton_MouseUp(0);  // nothing placed: no die is rolled
    // A lead of 5 over the British 2 is cut to 2 + 3 = 5, even though nothing was placed and no
    // roll was made.
    EXPECT_EQ(g->GermanGroundRadar, 5);
    // The week's points, the four British levels, then the cut German level.
    const std::vector<std::string> sent = fakes.network.Texts(kLiveMessage);
    ASSERT_EQ(sent.size(), 6u);
    EXPECT_EQ(sent.back(), "70\xA6" "5\xA6 5\xA6 0\xA6");
    // With no point placed the result reads as a failure, and BritishResearchPoints stays 0.
    EXPECT_EQ(form.Caption(lblResults), "Results:  Combat development failed!");
    EXPECT_EQ(g->BritishResearchPoints, 0);
}

TEST_F(ResearchWindowRules, MoreWithoutCommandPointsBuysAndCountsNothing)
{
    g->GermanCP = 0;
    Open();
    // With 0 command points More takes nothing: row value, area points and points used stay 0, and
    // More stays on.
    More(0);
    EXPECT_EQ(g->GermanCP, 0);
    EXPECT_EQ(window->AreaPoints(1), 0);
    EXPECT_EQ(g->ResearchPointsUsed, 0);
    EXPECT_EQ(form.Caption(lblValue[21]), " 0");
    EXPECT_TRUE(Enabled(imgMore[0]));
    // Points come in later in the week: both can still be placed.
    window->imgButton_MouseUp(1);
    g->GermanCP = 3;
    Open();
    More(0);
    More(1);
    EXPECT_EQ(g->ResearchPointsUsed, 2);
    EXPECT_EQ(g->GermanCP, 1);
}

TEST_F(ResearchWindowRules, HelpBoxOpensTheHelpAndKeepsTheWindow)
{
    Open();
    // imgExit 8 is the help box: it returns false, so the window stays, and the main menu click is
    // logged.
    EXPECT_FALSE(window->imgExit_Click(8));
    EXPECT_TRUE(fakes.calls.Contains("imgMMenu_Click 17"));
}

}  // namespace
}  // namespace kav
