// The planning menu: the lists it opens and on what, the raid planner with and without command
// points and the assistant, the weather request, and the demand and morale checks that end the
// planning phase on the right computer in the right weeks.
#include "ports/controls/frmKAV_controls.h"
#include "windows/display/window_state.h"
#include "windows/main/planning_menu.h"

#include "tests/windows/main/window_fixture.h"

namespace kav::testing {
namespace {

using namespace frmKAV;

// Plays the British side, replacing the German player the window fixture sets up.
class PlanningMenuTest : public WindowFixture {
protected:
    PlanningMenuTest() { g.PlayerSide = SideCode::British; }
};

TEST_F(PlanningMenuTest, ListsOpenOnTheirFirstEntry)
{
    // The button pressed, and the info list kind and selected target expected after the press.
    struct Case {
        int button;
        int16_t infoList;
        int16_t target;
    };
    // Button 1 shows list 2 at target 1, and button 3 shows list 1 at target 42. Buttons 0 and 5
    // show lists 0 and 3 and keep target 5.
    for (const Case c : {Case{1, 2, 1}, Case{3, 1, 42}, Case{0, 0, 5}, Case{5, 3, 5}}) {
        SCOPED_TRACE(c.button);
        // Every row starts from target 5 and kind 9. A target left as it was reads as 5, and a
        // kind never set fails on 9.
        Windows(g).SelectedTarget = 5;
        Windows(g).InfoListKind = 9;
        // Cleared, so finding `View_Info` proves this press opened the list.
        fakes.panels.calls.Clear();
        imgPButton_Click(g, c.button);
        EXPECT_EQ(Windows(g).InfoListKind, c.infoList);
        EXPECT_EQ(Windows(g).SelectedTarget, c.target);
        EXPECT_TRUE(fakes.panels.calls.Contains("View_Info"));
    }
}

TEST_F(PlanningMenuTest, UnitsButtonNamesTheSteppingButtonsBySide)
{
    // Button 5 names the stepping buttons 6 and 7 after the player's side's units.
    imgPButton_Click(g, 5);
    EXPECT_EQ(fakes.mainWindow.State(imgMMenu[6]).toolTip, "Next Squadron");
    EXPECT_EQ(fakes.mainWindow.State(imgMMenu[7]).toolTip, "Previous Squadron");
    g.PlayerSide = SideCode::German;
    imgPButton_Click(g, 5);
    EXPECT_EQ(fakes.mainWindow.State(imgMMenu[6]).toolTip, "Next Gruppe");
    EXPECT_EQ(fakes.mainWindow.State(imgMMenu[7]).toolTip, "Previous Gruppe");
}

TEST_F(PlanningMenuTest, RaidPlannerOpensWithoutPointsAfterAWarning)
{
    for (int16_t points : {int16_t{0}, int16_t{4}}) {
        SCOPED_TRACE(points);
        g.BritishCP = points;
        // The flash timer is off first, so only a press with no command points can turn it on.
        WindowControls(fakes.mainWindow).SetTimerEnabled(tmrFlash, false);
        // Cleared, so `Played` counts only this press's sounds.
        fakes.media.calls.Clear();
        imgPButton_Click(g, 2);
        EXPECT_EQ(fakes.mainWindow.Timer(tmrFlash).enabled, points == 0);
        const auto played = Played();
        EXPECT_EQ(std::count(played.begin(), played.end(), kNoPoints), points == 0 ? 1 : 0);
        // The planner opens with or without points; the warning only comes first.
        EXPECT_EQ(fakes.mainWindow.Visible(picBMission), true);
    }
}

TEST_F(PlanningMenuTest, AssistantComesOnlyInWeekOneAtTheEasiestDifficulties)
{
    struct Case {
        int16_t week;
        int16_t difficulty;
        bool shown;
    };
    // Only week 1 at difficulty 1 or 2 shows the assistant. Difficulties 3 and 0, and week 2, do
    // not.
    for (const Case c : {Case{1, 1, true}, Case{1, 2, true}, Case{1, 3, false}, Case{1, 0, false}, Case{2, 1, false}}) {
        SCOPED_TRACE(::testing::Message() << "week " << c.week << " difficulty " << c.difficulty);
        g.Week = c.week;
        g.BritishDifficulty = c.difficulty;
        fakes.dialogs.calls.Clear();
        imgPButton_Click(g, 2);
        imgPButton_Click(g, 2);  // opened again the same week
        // A count of 2 means the assistant comes on every opening that week, not only the first.
        EXPECT_EQ(fakes.dialogs.calls.CountStartingWith("ShowPlanningAssistant"), c.shown ? 2 : 0);
    }
}

TEST_F(PlanningMenuTest, NetworkClientAsksForTheWeatherEveryTime)
{
    // As client, each press of button 0 sends the weather request coded 221. As host the count
    // stays at 2.
    g.GameType = GameTypeCode::NetworkClient;
    imgPButton_Click(g, 0);
    imgPButton_Click(g, 0);
    EXPECT_EQ(Sent(Message("221")), 2);
    g.GameType = GameTypeCode::NetworkHost;
    imgPButton_Click(g, 0);
    EXPECT_EQ(Sent(Message("221")), 2);
}

// `demandCheck` expects a call to `IsPellbrook_Happy`. `moraleRoll` expects the failed roll to set
// `LowActivityState` to 1. `sent` expects two messages to the peer.
struct EndCase {
    const char* what;
    int16_t week;
    int16_t gameType;
    int16_t playerSide;
    int16_t computerSide;
    bool demandCheck;
    bool moraleRoll;
    bool sent;
};

TEST_F(PlanningMenuTest, EndOfPlanningChecksOnTheBritishComputerInTheCheckWeeks)
{
    // Weeks 2, 42 and 6 roll the morale check on the British side; weeks 4 and 44 only check the
    // demand. A German player never checks, and a British computer checks the demand without a
    // roll.
    const EndCase cases[] = {
        {"week 2", 2, GameTypeCode::SinglePlayer, SideCode::British, ComputerSideCode::German, true, true, false},
        {"week 42", 42, GameTypeCode::PlayByEmail, SideCode::British, 0, true, true, false},
        {"week 4", 4, GameTypeCode::SinglePlayer, SideCode::British, ComputerSideCode::German, true, false, false},
        {"week 44", 44, GameTypeCode::SinglePlayer, SideCode::British, ComputerSideCode::German, true, false, false},
        {"network British", 6, GameTypeCode::NetworkClient, SideCode::British, 0, true, true, true},
        {"network German", 6, GameTypeCode::NetworkHost, SideCode::German, 0, false, false, false},
        // The British player's checks came with his turn file.
        {"e-mail German", 6, GameTypeCode::PlayByEmail, SideCode::German, 0, false, false, false},
        {"computer British", 6, GameTypeCode::SinglePlayer, SideCode::German, ComputerSideCode::British, true, false,
         false},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new game and new fakes for each row, so nothing from the fixture or an earlier row
        // carries over.
        fakes::FakeServices f;
        auto fresh = std::make_unique<Game>();
        Game& h = *fresh;
        h.services = f.AsServices();
        h.Week = c.week;
        h.GameType = c.gameType;
        h.PlayerSide = c.playerSide;
        h.ComputerSide = c.computerSide;
        // 7 is not a result the roll gives here (1 on failure, 0 on a pass), so a row without a
        // roll leaves it at 7.
        h.LowActivityState = 7;  // what an earlier week left
        h.DemandedTarget = 0;
        h.DemandedBombers = 350;
        // Makes every roll fail, so a roll always leaves 1.
        f.panels.moraleCheckPasses = false;
        imgPButton_Click(h, 6);
        EXPECT_EQ(f.panels.calls.Contains("IsPellbrook_Happy"), c.demandCheck);
        EXPECT_EQ(h.LowActivityState, c.moraleRoll ? 1 : 7);
        EXPECT_EQ(f.network.Texts().size(), c.sent ? 2u : 0u);
        if (c.sent) {
            // The roll's result goes first, under code 150.
            EXPECT_EQ(f.network.Texts()[0], Message("150", " 1"));
            // The strength the check asked for travels in the demand.
            EXPECT_EQ(f.network.Texts()[1], Message("47", " 0", " 350"));
        }
    }
}

// Pressing Exit Planning, answering No and pressing again rolls the check again: the second
// result replaces the first and is sent again.
TEST_F(PlanningMenuTest, SecondExitRollsTheMoraleCheckAgain)
{
    // A network host in week 6, with no target and no bombers demanded.
    g.Week = 6;
    g.GameType = GameTypeCode::NetworkHost;
    g.DemandedTarget = 0;
    g.DemandedBombers = 0;
    fakes.panels.moraleCheckPasses = false;
    imgPButton_Click(g, 6);
    EXPECT_EQ(g.LowActivityState, 1);
    fakes.panels.moraleCheckPasses = true;
    imgPButton_Click(g, 6);
    EXPECT_EQ(g.LowActivityState, 0);
    EXPECT_EQ(fakes.panels.calls.CountStartingWith("MoraleCheckPassed"), 2);
    const std::string demand = Message("47", " 0", " 0");
    // Each press sends the roll's result and then the demand, so two presses give four texts in
    // that order.
    EXPECT_EQ(fakes.network.Texts(),
              (std::vector<std::string>{Message("150", " 1"), demand, Message("150", " 0"), demand}));
}

}  // namespace
}  // namespace kav::testing
