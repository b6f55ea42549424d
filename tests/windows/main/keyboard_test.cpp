// The main window's keys on the recording fakes: the list steps at the ends of the list and what
// they show, the status keys, the two A rows, the modifier rule, the German player's night keys,
// and Esc on the closing screen.
#include "windows/display/window_state.h"
#include "windows/main/keyboard.h"

#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "tests/windows/main/window_fixture.h"
#include "windows/display/map_clicks.h"

namespace kav::testing {
namespace {

class KeyboardTest : public WindowFixture {
protected:
    KeyboardTest()
    {
        Windows(g).InfoListKind = 3;
        for (int row = 1; row <= 4; ++row) g.UnitListMap.At(row) = static_cast<int16_t>(row + 10);
    }
};

TEST_F(KeyboardTest, ListStepsStayWithinTheList)
{
    struct Case {
        int key;
        int highlighted;
        int16_t shown;
    };
    // Rows counted from 0 as the list highlights them; the unit of the row shown.
    for (const Case c : {Case{KeyCode::Down, 1, 13}, Case{KeyCode::Up, 2, 12}, Case{KeyCode::Down, 3, 14},
                         Case{KeyCode::Up, 0, 11}, Case{KeyCode::Down, -1, 11}}) {
        SCOPED_TRACE(::testing::Message() << c.key << " from row " << c.highlighted);
        Form_KeyDown(g, c.key, 0, {c.highlighted, 4, {}});
        EXPECT_EQ(g.SelectedUnit, c.shown);
    }
}

TEST_F(KeyboardTest, AUnitStepShowsTheUnitAndACityStepItsFlak)
{
    Form_KeyDown(g, KeyCode::Down, 0, {0, 4, {}});
    EXPECT_GE(fakes.calls.IndexOf("Unit_Stats 12"), 0);
    EXPECT_GT(fakes.calls.IndexOf("imgAirplane_MouseDown 1 1"), fakes.calls.IndexOf("Unit_Stats 12"));
    Windows(g).InfoListKind = 2;
    g.TargetListMap.At(1) = 5;
    g.Targets[5].Kind = KindCode::City;
    fakes.calls.Clear();
    Form_KeyDown(g, KeyCode::Up, 0, {0, 1, {}});
    EXPECT_EQ(Windows(g).SelectedTarget, 5);
    EXPECT_TRUE(fakes.calls.Contains("Show_City_Flak 5"));
    Windows(g).InfoListKind = 1;
    fakes.calls.Clear();
    Form_KeyDown(g, KeyCode::Up, 0, {0, 1, {}});
    EXPECT_EQ(fakes.calls.CountStartingWith("Show_City_Flak"), 0);
}

// The status keys pass the list's selected rows on with the key's status; a unit in recovery in
// the panel, or a list of anything but units, keeps them from acting.
TEST_F(KeyboardTest, StatusKeysSetTheSelectedRowsUnlessTheShownUnitRecovers)
{
    g.SelectedUnit = 12;
    InfoListRows rows{1, 4, {0, 2}};
    Form_KeyDown(g, KeyCode::Digit1, 0, rows);
    Form_KeyDown(g, KeyCode::Digit2, 0, rows);
    Form_KeyDown(g, KeyCode::Digit3, 0, rows);
    EXPECT_EQ(fakes.calls.CountStartingWith("Set_Selected_Status"), 3);
    EXPECT_LT(fakes.calls.IndexOf("Set_Selected_Status 0 0,2"), fakes.calls.IndexOf("Set_Selected_Status 1 0,2"));
    EXPECT_LT(fakes.calls.IndexOf("Set_Selected_Status 1 0,2"), fakes.calls.IndexOf("Set_Selected_Status 2 0,2"));
    fakes.calls.Clear();
    g.Units[12].Status = StatusCode::Recovery;
    Form_KeyDown(g, KeyCode::Digit1, 0, rows);
    g.Units[12].Status = StatusCode::Alert;
    Windows(g).InfoListKind = 2;
    Form_KeyDown(g, KeyCode::Digit1, 0, rows);
    EXPECT_EQ(fakes.calls.CountStartingWith("Set_Selected_Status"), 0);
}

// A gives the transfer command to the German player with the unit list open and a point to pay
// (or the free first week); at night it may give the intercept order first, from one press.
TEST_F(KeyboardTest, ATransfersWithTheUnitListOpenAndPointsOrTheFirstWeek)
{
    struct Case {
        int16_t side;
        int16_t listKind;
        int16_t week;
        int16_t points;
        bool transfers;
    };
    for (const Case c : {Case{SideCode::German, 3, 10, 1, true}, Case{SideCode::German, 3, 1, 0, true},
                         Case{SideCode::German, 3, 10, 0, false}, Case{SideCode::German, 1, 10, 5, false},
                         Case{SideCode::British, 3, 10, 5, false}}) {
        SCOPED_TRACE(::testing::Message() << "side " << c.side << " list " << c.listKind << " week " << c.week);
        g.PlayerSide = c.side;
        Windows(g).InfoListKind = c.listKind;
        g.Week = c.week;
        g.GermanCP = c.points;
        fakes.calls.Clear();
        Form_KeyDown(g, KeyCode::A, 0);
        EXPECT_EQ(fakes.calls.Contains("imgUnitS_Click 1"), c.transfers);
    }
    g.PlayerSide = SideCode::German;
    g.GermanCP = 3;
    g.GamePhase = GamePhaseCode::BetweenPulses;
    g.SelectedUnit = 3;
    fakes.calls.Clear();
    Form_KeyDown(g, KeyCode::A, 0);
    EXPECT_EQ(Windows(g).MapClickMode, MapClickCode::RaidToIntercept);
    EXPECT_TRUE(fakes.calls.Contains("imgUnitS_Click 1"));
}

TEST_F(KeyboardTest, OneModifierKeepsTheKeyTwoLetItThrough)
{
    g.GamePhase = GamePhaseCode::BetweenPulses;
    Windows(g).InfoListKind = 0;
    g.SelectedUnit = 3;
    for (int shift : {kShiftKey, kCtrlKey, kAltKey}) {
        Form_KeyDown(g, KeyCode::A, shift);
        EXPECT_EQ(Windows(g).MapClickMode, 0) << shift;
    }
    Form_KeyDown(g, KeyCode::A, kCtrlKey + kShiftKey);
    EXPECT_EQ(Windows(g).MapClickMode, 50);
}

TEST_F(KeyboardTest, NightKeysAreTheGermanPlayersButDIsForBoth)
{
    g.GamePhase = GamePhaseCode::BetweenPulses;
    Windows(g).InfoListKind = 0;
    g.PlayerSide = SideCode::British;
    g.SelectedUnit = 3;
    Form_KeyDown(g, KeyCode::S, 0);
    EXPECT_EQ(Windows(g).MapClickMode, 0);
    Form_KeyDown(g, KeyCode::D, 0);
    EXPECT_EQ(g.TickInterval, 200);
    g.PlayerSide = SideCode::German;
    Form_KeyDown(g, KeyCode::S, 0);
    EXPECT_EQ(Windows(g).MapClickMode, 16);
    Form_KeyDown(g, KeyCode::X, 0);
    EXPECT_EQ(g.SelectedUnit, 4);
}

TEST_F(KeyboardTest, EscapeOnTheClosingScreenUnloadsAndOtherwiseIsTheQuitButton)
{
    EXPECT_EQ(Form_KeyDown(g, KeyCode::Escape, 0), KeyResult::Done);
    EXPECT_TRUE(fakes.calls.Contains("imgExit_Click 1"));
    Windows(g).ClosingScreen = -1;
    EXPECT_EQ(Form_KeyDown(g, KeyCode::Escape, 0), KeyResult::Unload);
}

}  // namespace
}  // namespace kav::testing
