// The map clicks of the developers' modes: a new airfield "Unknown" in the first free slot with
// the editor opened on it (without blocking from the large map, blocking and silent from the
// overview), a target icon opening the editor, a target picked and moved, the selected mission
// moved; which modes stay set after their click.
#include "windows/display/developer_clicks.h"

#include <gtest/gtest.h>

#include "ports/game.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "tests/fakes/recording_services.h"
#include "windows/display/icon_clicks.h"
#include "windows/display/map_clicks.h"
#include "windows/display/window_state.h"

namespace kav {
namespace {

class DeveloperClicks : public ::testing::Test {
protected:
    DeveloperClicks()
    {
        g.services = fakes.AsServices();
        g.LogLevel = LogLevelCode::Developer;
        g.PlayerSide = SideCode::German;
        g.GamePhase = GamePhaseCode::Planning;
        for (int t : {1, 2, 4}) g.Targets[t].Kind = KindCode::City;
    }
    fakes::FakeServices fakes;
    Game g;
};

TEST_F(DeveloperClicks, OpenMapInModeHundredMakesANewAirfieldInTheFirstFreeSlot)
{
    Windows(g).MapClickMode = MapClickCode::TargetEditor;
    picMap_MouseDown(g, 1, 300, 200);
    const Target& t = g.Targets[3];
    EXPECT_EQ(g.TargetIndex, 3);
    EXPECT_EQ(t.Kind, KindCode::Airfield);
    EXPECT_EQ(t.Name.Trimmed(), "Unknown");
    EXPECT_EQ(t.X, 300);
    EXPECT_EQ(fakes.mainWindow.PositionOf(frmKAV::imgTarget[3]), (fakes::Position{291, 191}));
    EXPECT_EQ(fakes.mainWindow.PositionOf(frmKAV::imgTarget2[3]), (fakes::Position{145, 95}));
    EXPECT_EQ(fakes.mainWindow.PositionOf(frmKAV::lblTarget[3]), (fakes::Position{312, 194}));
    EXPECT_EQ(fakes.mainWindow.PositionOf(frmKAV::lblTarget2[3]), (fakes::Position{160, 97}));
    EXPECT_EQ(fakes.mainWindow.Caption(frmKAV::lblTarget2[3]), "Unknown");
    EXPECT_TRUE(fakes.calls.Contains("ShowTargetEditor 3"));
    EXPECT_TRUE(fakes.media.calls.Contains("Play_SoundBuffer 7 restart once"));  // sound 100
    EXPECT_EQ(Windows(g).MapClickMode, MapClickCode::TargetEditor);  // the mode stays

    picMap2_MouseDown(g, 1, 100, 50);  // the overview: doubled, blocking, silent
    EXPECT_EQ(g.Targets[5].X, 200);
    EXPECT_TRUE(fakes.calls.Contains("ShowTargetEditor 5 modal"));
    EXPECT_EQ(fakes.media.calls.CountStartingWith("Play_SoundBuffer 7"), 1);
}

TEST_F(DeveloperClicks, ModeHundredWithEverySlotInUseDoesNothing)
{
    for (int t = 1; t <= LastTarget; ++t) g.Targets[t].Kind = KindCode::City;
    Windows(g).MapClickMode = MapClickCode::TargetEditor;
    const GameState before = g;
    picMap_MouseDown(g, 1, 300, 200);
    EXPECT_EQ(g.TargetIndex, 101);
    EXPECT_EQ(fakes.calls.CountStartingWith("ShowTargetEditor"), 0);
    g.TargetIndex = before.TargetIndex;
    EXPECT_TRUE(SameState(before, g));
}

TEST_F(DeveloperClicks, TargetIconsOpenTheEditorOrPickTheTargetToMove)
{
    Windows(g).MapClickMode = MapClickCode::TargetEditor;
    imgTarget_MouseDown(g, 4, 1, 0, 0);
    EXPECT_TRUE(fakes.calls.Contains("ShowTargetEditor 4"));
    EXPECT_EQ(Windows(g).MapClickMode, MapClickCode::TargetEditor);

    Windows(g).MapClickMode = MapClickCode::MoveTarget;
    imgTarget_MouseDown(g, 2, 1, 0, 0);
    // The press on the large map rebuilds the computer's map areas first, whose loop over the
    // targets leaves TargetIndex past the last one: the pick holds all the same.
    g.TargetIndex = 101;
    picMap_MouseDown(g, 1, 500, 420);
    EXPECT_EQ(g.Targets[2].X, 500);
    EXPECT_EQ(g.Targets[2].Y, 420);
    EXPECT_EQ(fakes.mainWindow.PositionOf(frmKAV::imgTarget[2]), (fakes::Position{491, 411}));
    EXPECT_EQ(Windows(g).MapClickMode, MapClickCode::MoveTarget);
    picMap_MouseDown(g, 2, 0, 0);  // a right click ends the mode
    EXPECT_EQ(Windows(g).MapClickMode, 0);
}

TEST_F(DeveloperClicks, ModeNineteenMovesTheSelectedMissionOnce)
{
    g.SelectedMission = 33;
    g.Missions[33].Side = SideCode::British;
    Windows(g).MapClickMode = MapClickCode::MoveMission;
    picMap2_MouseDown(g, 1, 150, 100);
    EXPECT_EQ(g.Missions[33].X, 300);
    EXPECT_EQ(g.Missions[33].Y, 200);
    EXPECT_EQ(Windows(g).MapClickMode, 0);
}

}  // namespace
}  // namespace kav
