// The planning menu: the lists it opens and on what, the raid planner with and without command
// points and the assistant, the weather request, and the end-of-planning checks its exit button
// makes on every press and its close button without the morale check.
#include "ports/controls/frmKAV_controls.h"
#include "windows/display/window_state.h"
#include "windows/main/close_buttons.h"
#include "windows/main/planning_menu.h"

#include "tests/support/scripted_dice.h"
#include "tests/windows/main/window_fixture.h"

namespace kav::testing {
namespace {

using namespace frmKAV;

double Face(int face, int sides) { return (face - 0.5) / sides; }

class PlanningMenuTest : public WindowFixture {
protected:
    PlanningMenuTest() { g.PlayerSide = SideCode::British; }
};

TEST_F(PlanningMenuTest, ListsOpenOnTheirFirstEntry)
{
    struct Case {
        int button;
        int16_t infoList;
        int16_t target;
    };
    for (const Case c : {Case{1, 2, 1}, Case{3, 1, 42}, Case{0, 0, 5}, Case{5, 3, 5}}) {
        SCOPED_TRACE(c.button);
        Windows(g).SelectedTarget = 5;
        Windows(g).InfoListKind = 9;
        fakes.panels.calls.Clear();
        imgPButton_Click(g, c.button);
        EXPECT_EQ(Windows(g).InfoListKind, c.infoList);
        EXPECT_EQ(Windows(g).SelectedTarget, c.target);
        EXPECT_TRUE(fakes.panels.calls.Contains("View_Info"));
    }
}

TEST_F(PlanningMenuTest, UnitsButtonNamesTheSteppingButtonsBySide)
{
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
        WindowControls(fakes.mainWindow).SetTimerEnabled(tmrFlash, false);
        fakes.media.calls.Clear();
        imgPButton_Click(g, 2);
        EXPECT_EQ(fakes.mainWindow.Timer(tmrFlash).enabled, points == 0);
        const auto played = Played();
        EXPECT_EQ(std::count(played.begin(), played.end(), kNoPoints), points == 0 ? 1 : 0);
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
    for (const Case c : {Case{1, 1, true}, Case{1, 2, true}, Case{1, 3, false}, Case{1, 0, false}, Case{2, 1, false}}) {
        SCOPED_TRACE(::testing::Message() << "week " << c.week << " difficulty " << c.difficulty);
        g.Week = c.week;
        g.BritishDifficulty = c.difficulty;
        fakes.dialogs.calls.Clear();
        imgPButton_Click(g, 2);
        imgPButton_Click(g, 2);  // opened again the same week
        EXPECT_EQ(fakes.dialogs.calls.CountStartingWith("ShowPlanningAssistant"), c.shown ? 2 : 0);
    }
}

TEST_F(PlanningMenuTest, NetworkClientAsksForTheWeatherEveryTime)
{
    g.GameType = GameTypeCode::NetworkClient;
    imgPButton_Click(g, 0);
    imgPButton_Click(g, 0);
    EXPECT_EQ(Sent(Message("221")), 2);
    g.GameType = GameTypeCode::NetworkHost;
    imgPButton_Click(g, 0);
    EXPECT_EQ(Sent(Message("221")), 2);
}

// Exit Planning Phase makes the end-of-planning checks before it asks to confirm, so a second
// press after "No" rolls the morale check again: the new result replaces the first and is sent
// again. The menu's close button checks the demand only.
TEST_F(PlanningMenuTest, ExitPlanningRollsTheMoraleCheckOnEveryPressAndTheCloseButtonNever)
{
    g.Week = 6;
    g.GameType = GameTypeCode::NetworkHost;
    g.VictoryLevel = 4;
    g.DemandedTarget = 0;
    for (int u = 31; u <= 38; ++u) {
        Unit& unit = g.Units[u];
        unit.Active = 1;
        unit.ArrivalTurn = 1;
        unit.DepartureTurn = 44;
        unit.Ready1 = 100;
    }
    // A die of 1 fails the check of a command of 800 that sends no Main Force; a 4 passes it.
    ScriptDiceThen(g, {Face(1, 4), Face(4, 4)}, 0.5);
    imgPButton_Click(g, 6);
    EXPECT_EQ(g.LowActivityState, 1);
    imgPButton_Click(g, 6);
    EXPECT_EQ(g.LowActivityState, 0);
    EXPECT_EQ(fakes.panels.calls.CountStartingWith("Exit_Planning"), 2);
    const std::string demand = Message("47", " 0", " 400");
    EXPECT_EQ(fakes.network.Texts(),
              (std::vector<std::string>{Message("150", " 1"), demand, Message("150", " 0"), demand}));

    fakes.network.sent.clear();
    g.LowActivityState = 7;
    imgExit_Click(g, 3);
    EXPECT_EQ(g.LowActivityState, 7);
    EXPECT_TRUE(fakes.network.Texts().empty());
    EXPECT_EQ(fakes.panels.calls.CountStartingWith("Exit_Planning"), 3);
}

}  // namespace
}  // namespace kav::testing
