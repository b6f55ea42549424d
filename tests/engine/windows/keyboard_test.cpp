// The main window's keys on the recording fakes: the list steps at the ends of the list, the
// modifier rule, the German player's night keys, and Esc on the closing screen.
#include "engine/windows/keyboard.h"

#include "tests/engine/windows/window_fixture.h"

namespace kav::testing {
namespace {

class KeyboardTest : public WindowFixture {
protected:
    KeyboardTest()
    {
        g.InfoListKind = 3;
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
        Form_KeyDown(g, c.key, 0, {c.highlighted, 4});
        EXPECT_EQ(g.SelectedUnit, c.shown);
    }
}

TEST_F(KeyboardTest, OneModifierKeepsTheKeyTwoLetItThrough)
{
    g.GamePhase = GamePhaseCode::BetweenPulses;
    g.InfoListKind = 0;
    g.SelectedUnit = 3;
    for (int shift : {kShiftKey, kCtrlKey, kAltKey}) {
        Form_KeyDown(g, KeyCode::A, shift);
        EXPECT_EQ(g.MapClickMode, 0) << shift;
    }
    Form_KeyDown(g, KeyCode::A, kCtrlKey + kShiftKey);
    EXPECT_EQ(g.MapClickMode, 50);
}

TEST_F(KeyboardTest, NightKeysAreTheGermanPlayersButDIsForBoth)
{
    g.GamePhase = GamePhaseCode::BetweenPulses;
    g.InfoListKind = 0;
    g.PlayerSide = SideCode::British;
    g.SelectedUnit = 3;
    Form_KeyDown(g, KeyCode::S, 0);
    EXPECT_EQ(g.MapClickMode, 0);
    Form_KeyDown(g, KeyCode::D, 0);
    EXPECT_EQ(g.TickInterval, 200);
    g.PlayerSide = SideCode::German;
    Form_KeyDown(g, KeyCode::S, 0);
    EXPECT_EQ(g.MapClickMode, 16);
    Form_KeyDown(g, KeyCode::X, 0);
    EXPECT_EQ(g.SelectedUnit, 4);
}

TEST_F(KeyboardTest, EscapeOnTheClosingScreenUnloadsAndOtherwiseIsTheQuitButton)
{
    EXPECT_EQ(Form_KeyDown(g, KeyCode::Escape, 0), KeyResult::Done);
    EXPECT_TRUE(fakes.calls.Contains("imgExit_Click 1"));
    g.ClosingScreen = -1;
    EXPECT_EQ(Form_KeyDown(g, KeyCode::Escape, 0), KeyResult::Unload);
}

}  // namespace
}  // namespace kav::testing
