// What the maps show of a formation the windows are told moved or left: its icons and heading
// lines on both maps, who may see them, and their colours.
#include "windows/display/mission_display.h"

#include <gtest/gtest.h>

#include "ports/controls/frmKAV_controls.h"
#include "ports/records/mission.h"
#include "tests/rules/night/movement_fixture.h"
#include "windows/main/window_notifications.h"

namespace kav::testing {
namespace {

// Builds on the movement fixture's game, where the raid flies east. Both map icons get fixed sizes
// and the heading is fixed, so the positions and heading lines below come out at exact pixels.
class MissionDisplay : public MovementFixture {
protected:
    MissionDisplay()
    {
        // The first map's icon is 16 by 12 and the second map's is 8 by 6. Heading lines start at
        // the icon's centre: 301,400 sits 8 across and 6 down from the corner at 293,394, and
        // 150,200 sits 4 across and 3 down from 146,197.
        WindowControls(fakes.mainWindow).SetSize(frmKAV::imgMission[kRaid], 16, 12);
        WindowControls(fakes.mainWindow).SetSize(frmKAV::imgMission2[kRaid], 8, 6);
        // With a heading one degree past 90, each heading line in the first test ends 30 across
        // and 1 down from its start.
        RaidFlyingEast().Heading = 91;  // as the move worked it out
        Forget();
    }

    // Every move in these tests reaches the maps through the same notifier, reading the shared
    // game g.
    void Moved(int slot) { windows.MissionMoved(*g, slot); }

    fakes::FakeMainWindow& w = fakes.mainWindow;
    WindowNotifications windows;
};

TEST_F(MissionDisplay, AMovePlacesTheIconsAndHeadingLines)
{
    Moved(kRaid);
    EXPECT_EQ(w.PositionOf(frmKAV::imgMission[kRaid]), (fakes::Position{293, 394}));
    EXPECT_EQ(w.PositionOf(frmKAV::imgMission2[kRaid]), (fakes::Position{146, 197}));
    EXPECT_EQ(w.Line(frmKAV::linFacing[kRaid]), (fakes::LineEnds{301, 400, 331, 401}));
    EXPECT_EQ(w.Line(frmKAV::linFacing2[kRaid]), (fakes::LineEnds{150, 200, 180, 201}));
    // The raid's heading line has a border colour of its own; the Gruppe's lines further down
    // check a different one.
    EXPECT_EQ(w.State(frmKAV::linFacing[kRaid]).borderColour, 0x00FF00u);
    EXPECT_EQ(w.Visible(frmKAV::imgMission[kRaid]), true);
    EXPECT_EQ(w.Visible(frmKAV::linFacing2[kRaid]), true);
    // Besides placing the icons, the move re-picks the formation's icon, and the recorded call
    // names the slot.
    EXPECT_TRUE(fakes.calls.Contains("Set_Mission_Icon 31"));
}

TEST_F(MissionDisplay, WhoSeesAFormation)
{
    // A side-2 formation shows to either player. A side-1 formation shows to player side 2 only
    // while Detected is exactly 1; both 0 and 2 leave it hidden.
    struct Case { int16_t playerSide; int16_t side; int16_t detected; bool shown; } cases[] = {
        {1, 1, 0, true}, {2, 1, 0, false}, {2, 1, 1, true}, {2, 1, 2, false}, {1, 2, 0, true}, {2, 2, 0, true},
    };
    for (const Case& c : cases) {
        g->PlayerSide = c.playerSide;
        g->Missions[kRaid].Side = c.side;
        g->Missions[kRaid].Detected = c.detected;
        Moved(kRaid);
        // The streamed numbers tell which case failed.
        EXPECT_EQ(w.Visible(frmKAV::imgMission[kRaid]), c.shown) << c.playerSide << c.side << c.detected;
        EXPECT_EQ(w.Visible(frmKAV::linFacing2[kRaid]), c.shown) << c.playerSide << c.side << c.detected;
    }
}

TEST_F(MissionDisplay, HeadingLinesFollowWhatTheFormationIsDoing)
{
    // Activity 11, with the destination on the formation's own position, keeps the icon but hides
    // the heading line.
    Mission& m = GermanInTheAir(600, 400, 600, 400, 2, 11);  // patrolling on its point
    Moved(kGruppe);
    EXPECT_EQ(w.Visible(frmKAV::imgMission[kGruppe]), true);
    EXPECT_EQ(w.Visible(frmKAV::linFacing[kGruppe]), false);

    // Activity 17, heading east to a destination 200 further on, brings the line back on both maps
    // in the Gruppe's colour.
    m.Activity = 17;
    m.DestX = 800;
    m.Heading = 90;
    Moved(kGruppe);
    EXPECT_EQ(w.Visible(frmKAV::linFacing[kGruppe]), true);
    EXPECT_EQ(w.State(frmKAV::linFacing[kGruppe]).borderColour, 0x0000FFu);
    EXPECT_EQ(w.State(frmKAV::linFacing2[kGruppe]).borderColour, 0x0000FFu);

    // Activity 18 hides the line again while the icon stays on the map.
    m.Activity = 18;
    Moved(kGruppe);
    EXPECT_EQ(w.Visible(frmKAV::linFacing[kGruppe]), false);
    EXPECT_EQ(w.Visible(frmKAV::imgMission[kGruppe]), true);

    // Landed: off the maps.
    m.Activity = ActivityCode::Landed;
    Moved(kGruppe);
    EXPECT_TRUE(w.IsParked(frmKAV::imgMission[kGruppe]));
    EXPECT_TRUE(w.IsParked(frmKAV::imgMission2[kGruppe]));
    // A parked line has both of its ends at -300, so it is off both maps.
    EXPECT_EQ(w.Line(frmKAV::linFacing[kGruppe]), (fakes::LineEnds{-300, -300, -300, -300}));
}

TEST_F(MissionDisplay, AFormationThatLeftTheMapsHasItsIconsAndHeadingLinesParkedOnBoth)
{
    // A Gruppe slot and a raid slot are each cleared the same way, all four of their controls on
    // both maps.
    for (int slot : {kGruppe, kRaid}) {
        SCOPED_TRACE(slot);
        windows.MissionLeftMaps(*g, slot);
        EXPECT_TRUE(w.IsParked(frmKAV::imgMission[slot]));
        EXPECT_TRUE(w.IsParked(frmKAV::imgMission2[slot]));
        for (ControlId line : {frmKAV::linFacing[slot], frmKAV::linFacing2[slot]})
            EXPECT_EQ(w.Line(line), (fakes::LineEnds{-300, -300, -300, -300}));
    }
}

}  // namespace
}  // namespace kav::testing
