// The developer keys and the tool bar's place: Ctrl+B and Ctrl+G set the side played, Ctrl+I
// shows the tool bar again, all only in a developer run; in play the tool bar stays parked.
#include "windows/main/developer_keys.h"

#include <gtest/gtest.h>

#include "ports/game.h"
#include "tests/fakes/recording_services.h"
#include "windows/main/keyboard.h"

namespace kav {
namespace {

constexpr int kKeyB = 66;
constexpr int kKeyG = 71;
constexpr int kKeyI = 73;

struct DeveloperKeys : ::testing::Test {
    DeveloperKeys() { g.services = fakes.AsServices(); }
    fakes::FakeServices fakes;
    Game g;
};

TEST_F(DeveloperKeys, CtrlKeysInADeveloperRun)
{
    g.LogLevel = LogLevelCode::Developer;
    g.PlayerSide = SideCode::British;
    Form_KeyDown(g, kKeyG, kCtrlKey);
    EXPECT_EQ(g.PlayerSide, SideCode::German);
    EXPECT_TRUE(fakes.calls.Contains("Setup_GUI"));
    Form_KeyDown(g, kKeyB, kCtrlKey);
    EXPECT_EQ(g.PlayerSide, SideCode::British);
    Form_KeyDown(g, kKeyI, kCtrlKey);
    EXPECT_EQ(fakes.mainWindow.PositionOf(frmKAV::picMenu1), (fakes::Position{305, 595}));
    EXPECT_EQ(fakes.mainWindow.State(frmKAV::picMenu1).size, (std::pair<int, int>{569, 89}));
    EXPECT_EQ(fakes.mainWindow.Visible(frmKAV::picMenu1), true);
    Form_KeyDown(g, kKeyG, kCtrlKey + kShiftKey);  // not Ctrl alone
    EXPECT_EQ(g.PlayerSide, SideCode::British);
}

TEST_F(DeveloperKeys, NothingInPlay)
{
    g.PlayerSide = SideCode::British;
    Developer_Start_Up(g);
    EXPECT_TRUE(fakes.mainWindow.IsParked(frmKAV::picMenu1));
    EXPECT_EQ(fakes.mainWindow.Visible(frmKAV::picMenu1), false);
    for (int key : {kKeyB, kKeyG, kKeyI}) Form_KeyDown(g, key, kCtrlKey);
    EXPECT_EQ(g.PlayerSide, SideCode::British);
    EXPECT_EQ(fakes.mainWindow.Visible(frmKAV::picMenu1), false);
}

}  // namespace
}  // namespace kav
