// The side look: each side's pictures, colours and captions, the German player's first Gruppe,
// raid slot 31, and the route of a British raid taken off the German player's maps.
#include "ports/controls/frmKAV_controls.h"
#include "windows/display/side_look.h"

#include <variant>

#include "ports/records/mission.h"
#include "ports/records/unit.h"
#include "tests/windows/main/window_fixture.h"
#include "windows/display/panel_layout.h"

namespace kav::testing {
namespace {

using namespace frmKAV;

using SideLookTest = WindowFixture;

TEST_F(SideLookTest, EachSideGetsItsOwnLook)
{
    struct Case {
        int16_t side;
        const char* title;
        fakes::Position titlePlace;
        const char* plane;
        const char* poster;
        const char* unitsButton;
        bool raidPlanner;
        uint32_t titleColour;
        const char* nextUnit;
        const char* previousUnit;
        const char* caption;
        const char* cover;
    };
    const Case cases[] = {
        {SideCode::British, "108", {190, 15}, "230", "187", "380", true, Rgb(107, 99, 74), "439", "437",
         "Squadron Status", "635"},
        {SideCode::German, "109", {190, 13}, "231", "116", "382", false, Rgb(0, 0, 0), "470", "472", "Gruppe Status",
         "636"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        g.PlayerSide = c.side;
        Select_Side(g);
        const fakes::FakeMainWindow& w = fakes.mainWindow;
        EXPECT_EQ(w.Picture(imgTitle), c.title);
        EXPECT_EQ(w.PositionOf(imgTitle), c.titlePlace);
        EXPECT_EQ(w.Picture(picPlane), c.plane);
        EXPECT_EQ(w.Picture(imgPoster), c.poster);
        EXPECT_EQ(w.Picture(imgPButton[5]), c.unitsButton);
        EXPECT_EQ(w.Enabled(imgPButton[2]), c.raidPlanner);
        for (ControlId title : {ControlId(lblMenu[2]), ControlId(lblMenu[5]), ControlId(lblPlanning)})
            EXPECT_EQ(w.State(title).backColour, c.titleColour) << title.name;
        EXPECT_EQ(w.State(shpWorld).borderColour, c.titleColour);
        EXPECT_EQ(w.Picture(imgMMenu[6]), c.nextUnit);
        EXPECT_EQ(w.Picture(imgMMenu[7]), c.previousUnit);
        EXPECT_EQ(w.Caption(lblMenu[5]), c.caption);
        EXPECT_EQ(w.Picture(imgMenuOff), c.cover);
        // The panels are laid out for the phase: the planning menu is up.
        EXPECT_EQ(w.Visible(picPlanning), true);
        EXPECT_EQ(g.SelectedMission, 31);
    }
}

TEST_F(SideLookTest, SwitchingToTheGermanSideHidesTheSelectedRaidsRoute)
{
    g.PlayerSide = SideCode::British;
    g.SelectedMission = 33;
    WindowControls(fakes.mainWindow).SetLine(linRaid[1], 10, 20, 30, 40);  // a route on show
    g.PlayerSide = SideCode::German;
    Select_Side(g);
    EXPECT_TRUE(fakes.mainWindow.Line(linRaid[1]) == (fakes::LineEnds{kParked, kParked, kParked, kParked}));
}

TEST_F(SideLookTest, GermanPlayerSeesTheFirstGruppeOnAlertOrCommitted)
{
    for (int u = 1; u <= 4; ++u) g.Units[u].Status = StatusCode::Rest;
    g.Units[2].Active = 0;
    g.Units[5].Status = StatusCode::Training;
    g.Units[6].Status = StatusCode::Committed;
    Select_Side(g);
    EXPECT_EQ(g.SelectedUnit, 6);
    EXPECT_EQ(fakes.mainWindow.Caption(lblUName), "Gruppe 6");
    EXPECT_TRUE(fakes.calls.Contains("Unit_Stats 6"));
}

// With no Gruppe to show the selection stays empty, so that an order given now finds no Gruppe
// rather than British raid slot 31; raid 31 is selected all the same.
TEST_F(SideLookTest, NoGruppeQualifyingLeavesTheSelectionEmpty)
{
    for (int u = 1; u <= 30; ++u) g.Units[u].Status = StatusCode::Recovery;
    g.SelectedUnit = 12;
    Select_Side(g);
    EXPECT_EQ(g.SelectedUnit, 0);
    EXPECT_EQ(g.SelectedMission, 31);
    EXPECT_FALSE(fakes.mainWindow.Caption(lblRaidNumber).has_value());  // raid 31 holds no raid
}

// A window that showed the German side (a game, or a host's session the player closed) and now
// shows the British one keeps no Gruppe's range ring on either map; the fixed arcs stay. The
// German side keeps its ring until its unit panel draws the next.
TEST_F(SideLookTest, TheBritishSideTakesTheLastGermanRangeRingOffTheMaps)
{
    struct Case {
        int16_t side;
        bool ringLeft;
    };
    for (const Case c : {Case{SideCode::British, false}, Case{SideCode::German, true}}) {
        SCOPED_TRACE(c.side);
        fakes::FakeServices fresh;
        g.services = fresh.AsServices();
        g.services.display = &display;
        WindowControls(fresh.mainWindow).Draw(picMap, Circle{900, 600, 350, Rgb(0, 255, 0), 7, std::nullopt});
        WindowControls(fresh.mainWindow).Draw(picMap2, Circle{450, 300, 175, Rgb(0, 255, 0), 3, std::nullopt});
        g.PlayerSide = c.side;
        Select_Side(g);
        for (ControlId map : {ControlId(picMap), ControlId(picMap2)}) {
            int rings = 0;
            int arcs = 0;
            for (const Figure& f : fresh.mainWindow.State(map).drawing) {
                rings += std::holds_alternative<Circle>(f) ? 1 : 0;
                arcs += std::holds_alternative<Arc>(f) ? 1 : 0;
            }
            EXPECT_EQ(rings, c.ringLeft ? 1 : 0) << map.name;
            if (!c.ringLeft) {
                EXPECT_GT(arcs, 0) << map.name << ": the fixed arcs are drawn again";
            }
        }
    }
}

TEST_F(SideLookTest, RaidSlot31IsShownWhenItHoldsARaid)
{
    g.PlayerSide = SideCode::British;
    g.Missions[31].Side = SideCode::British;
    g.Missions[31].MissionType = TypeCode::MainForce;
    g.Missions[31].Name = "A";
    Select_Side(g);
    EXPECT_TRUE(fakes.mainWindow.Caption(lblRaidNumber).has_value());
    EXPECT_EQ(g.SelectedUnit, 0);  // the British player's selection is not touched
}

TEST_F(SideLookTest, NoSideChangesNothingButTheLayout)
{
    g.PlayerSide = 0;
    g.SelectedMission = 40;
    Select_Side(g);
    EXPECT_FALSE(fakes.mainWindow.Picture(imgTitle).has_value());
    EXPECT_EQ(g.SelectedMission, 40);
    EXPECT_EQ(fakes.mainWindow.Visible(picPlanning), true);
}

}  // namespace
}  // namespace kav::testing
