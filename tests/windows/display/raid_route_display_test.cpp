// Showing and hiding the selected raid's route on both maps, and the windows told of it.
#include "windows/display/raid_route_display.h"

#include "tests/rules/night/raid_fixture.h"

namespace kav::testing {
namespace {

using fakes::LineEnds;
using fakes::FakeMainWindow;
using fakes::Position;

// Fixture that adds a check that a control, or any element of a control array, was left alone by
// the code under test.
class RaidRouteDisplay : public RaidTest {
protected:
    // True when nothing the engine did since the log was cleared touched a control of this
    // name (any element of an array).
    bool Untouched(std::string_view control) const
    {
        for (const std::string& e : fakes.calls.Entries()) {
            // Entries are taken to be a verb, a space, then the control name; an entry with no
            // space names no control and is skipped.
            const auto at = e.find(' ');
            if (at == std::string::npos) continue;
            const std::string_view label = std::string_view(e).substr(at + 1);
            // The name must end the label or be followed by a space or '('. So checking
            // "imgMission" does not match an entry for "imgMission2", whose next character is '2'.
            if (label.substr(0, control.size()) == control &&
                (label.size() == control.size() || label[control.size()] == ' ' || label[control.size()] == '('))
                return false;
        }
        // An empty log, or one that never names the control, counts as untouched.
        return true;
    }
};

// The route controls of one map.
struct MapControls {
    const char* map;
    // decltype gives each field the type of that control or control array, so a row for either map
    // holds matching controls.
    decltype(frmKAV::imgMission) raidIcon;
    decltype(frmKAV::imgUKBase) baseIcon;
    decltype(frmKAV::imgTargetM) targetMarker;
    decltype(frmKAV::imgCP) waypointMarkers;
    decltype(frmKAV::linRaid) legs;
};
// The first row holds the large map's controls and the second the overview's. Tests loop over both
// to make the same checks on each map.
constexpr MapControls kMaps[] = {
    {"large", frmKAV::imgMission, frmKAV::imgUKBase, frmKAV::imgTargetM, frmKAV::imgCP, frmKAV::linRaid},
    {"overview", frmKAV::imgMission2, frmKAV::imgUKBase2, frmKAV::imgTargetM2, frmKAV::imgCP2, frmKAV::linRaid2},
};

TEST_F(RaidRouteDisplay, ShowsTheEightLegsOnBothMapsTheOverviewAtHalfScale)
{
    PlanRaid(31);
    // Mode -1 shows the route. Mode 0 hides it, and other modes are ignored, as the last test
    // shows.
    Draw_Route_On_Maps(g, 31, -1);
    // The eight legs form a closed loop: leg 8 ends at (100,300), where leg 1 starts. Overview
    // ends are the large ones halved and rounded down, so 275 becomes 137 and 371 becomes 185.
    struct Case { int leg; LineEnds large, overview; } cases[] = {
        {1, {100, 300, 150, 275}, {50, 150, 75, 137}},
        {2, {150, 275, 250, 225}, {75, 137, 125, 112}},
        {3, {250, 225, 350, 175}, {125, 112, 175, 87}},
        {4, {350, 175, 450, 125}, {175, 87, 225, 62}},
        {5, {450, 125, 371, 175}, {225, 62, 185, 87}},
        {6, {371, 175, 271, 225}, {185, 87, 135, 112}},
        {7, {271, 225, 171, 275}, {135, 112, 85, 137}},
        {8, {171, 275, 100, 300}, {85, 137, 50, 150}},
    };
    for (auto c : cases) {
        EXPECT_EQ(window.Line(frmKAV::linRaid[c.leg]), c.large) << c.leg;
        EXPECT_EQ(window.Line(frmKAV::linRaid2[c.leg]), c.overview) << c.leg;
    }
}

TEST_F(RaidRouteDisplay, PlacesTheMarkersOnTheirPointsAndBringsThemOut)
{
    PlanRaid(31);
    g.Missions[31].Waypoints[RoutePoint::W2] = {205, 100};
    Draw_Route_On_Maps(g, 31, -1);
    // Each route-point marker sits 5 pixels left of and above its point. W2 at (205,100) puts
    // imgCP[2] at (200,95); halved, the point is (102,50), giving (97,45) on the overview. The
    // target marker sits 7 pixels off: the target (450,125) gives (443,118).
    struct Case { ControlId control; Position at; } cases[] = {
        {frmKAV::imgCP[1], {145, 270}},     {frmKAV::imgCP2[1], {70, 132}},
        {frmKAV::imgCP[2], {200, 95}},      {frmKAV::imgCP2[2], {97, 45}},
        {frmKAV::imgCP[6], {166, 270}},     {frmKAV::imgCP2[6], {80, 132}},
        {frmKAV::imgTargetM, {443, 118}}, {frmKAV::imgTargetM2, {218, 55}},
    };
    for (auto c : cases) {
        EXPECT_EQ(window.PositionOf(c.control), c.at) << c.control.name << c.control.index;
        EXPECT_EQ(window.Visible(c.control), true) << c.control.name << c.control.index;
    }
    // On each map the raid's icon ends on top, above the base icon, above the markers.
    for (const MapControls& map : kMaps) {
        // A higher frontOrder means the control was brought to the front later.
        const int raid = window.State(map.raidIcon[31]).frontOrder;
        const int base = window.State(map.baseIcon).frontOrder;
        const int target = window.State(map.targetMarker).frontOrder;
        EXPECT_GT(raid, base) << map.map;
        EXPECT_GT(base, target) << map.map;
        for (int k = 1; k <= 6; ++k) EXPECT_GT(target, window.State(map.waypointMarkers[k]).frontOrder) << map.map << k;
        EXPECT_EQ(window.Visible(map.raidIcon[31]), true);
        EXPECT_EQ(window.Visible(map.baseIcon), true);
        EXPECT_EQ(window.PositionOf(map.baseIcon), std::nullopt) << "the base icon is never moved";
    }
}

TEST_F(RaidRouteDisplay, HidingTakesOnlyTheLinesAndMarkersOffTheMaps)
{
    PlanRaid(31);
    fakes.calls.Clear();
    // Mode 0 on a route that is on show, with the log cleared so that the checks on the icons see
    // only the hiding.
    Draw_Route_On_Maps(g, 31, 0);
    for (const MapControls& map : kMaps) {
        for (int k = 1; k <= 8; ++k)
            EXPECT_EQ(window.Line(map.legs[k]), (LineEnds{-300, -300, -300, -300})) << map.map << k;
        for (int k = 1; k <= 6; ++k) EXPECT_TRUE(window.IsParked(map.waypointMarkers[k])) << map.map << k;
        EXPECT_TRUE(window.IsParked(map.targetMarker)) << map.map;
        EXPECT_TRUE(Untouched(map.baseIcon.name));
        EXPECT_TRUE(Untouched(map.raidIcon.name));
    }
}

TEST_F(RaidRouteDisplay, TheGermanPlayerNeverSeesARoute)
{
    PlanRaid(31);
    g.PlayerSide = 2;
    Draw_Route_On_Maps(g, 31, -1);
    // Even with mode -1, the German player's map gets the hidden line ends and the parked target
    // marker.
    EXPECT_EQ(window.Line(frmKAV::linRaid[1]), (LineEnds{-300, -300, -300, -300}));
    EXPECT_TRUE(window.IsParked(frmKAV::imgTargetM2));
    EXPECT_TRUE(Untouched(frmKAV::imgMission.name));
}

TEST_F(RaidRouteDisplay, TheWindowsToldOfARouteShowIt)
{
    PlanRaid(31);
    fakes.calls.Clear();
    // RaidRouteChanged shows the route as mode -1 does, and RaidRouteCleared hides it as mode 0
    // does.
    fakes.notifications.windows.RaidRouteChanged(g, 31);
    EXPECT_EQ(window.Line(frmKAV::linRaid[1]), (LineEnds{100, 300, 150, 275}));
    fakes.notifications.windows.RaidRouteCleared(g, 31);
    EXPECT_EQ(window.Line(frmKAV::linRaid[1]), (LineEnds{-300, -300, -300, -300}));
}

// With no raid chosen the raid panel shows its own texts again, not the last raid's.
TEST_F(RaidRouteDisplay, NoRaidChosenGivesTheRaidPanelItsOwnTexts)
{
    // Each row pairs a label with a caption left over from a previous raid and the default text
    // Show_No_Raid must put back.
    struct Line {
        decltype(frmKAV::lblMType) label;
        const char* lastNight;
        const char* nextNight;
    };
    const Line lines[] = {{frmKAV::lblRaidNumber, "Raid C", "Unknown"},
                          {frmKAV::lblMType, "Raid Type: Main Force", "Raid Type:"},
                          {frmKAV::lblMHeading, "Heading:  237", "Heading:"},
                          {frmKAV::lblMAircraftN, "Strength: Large", "Number of Bombers:"},
                          {frmKAV::lblTakeoff, "2240 hrs", "TBD"},
                          {frmKAV::lblTOT, "0110 hrs", "TBD"},
                          {frmKAV::lblLanding, "0350 hrs", "TBD"},
                          {frmKAV::lblTDistance, "Distance:  540 miles", "Total Distance: 0 miles "},
                          {frmKAV::lblInterceptors, "Intercepting Units:", "Intercepting Air Units:"}};
    WindowControls panel(window);
    for (const Line& l : lines) panel.SetCaption(l.label, l.lastNight);
    // The interceptor list is filled too, so the test can check that Show_No_Raid empties it.
    panel.ListAddItem(frmKAV::lstInterceptors, "II./NJG 3");

    Show_No_Raid(g);

    for (const Line& l : lines) EXPECT_EQ(window.Caption(l.label), l.nextNight) << l.label.name;
    EXPECT_TRUE(window.State(frmKAV::lstInterceptors).listItems.empty());
}

TEST_F(RaidRouteDisplay, RequestsThatCannotBeShownChangeNothing)
{
    PlanRaid(31);
    PlanRaid(32);
    // Raid 32 has target (0,0) and raid 33 a negative target Y. Neither is drawn, and neither
    // touches the route of raid 31.
    g.Missions[32].TargetX = 0;  // a raid without a target point: the route on show stays
    g.Missions[32].TargetY = 0;
    g.Missions[33].TargetX = 200;
    g.Missions[33].TargetY = -1;
    Draw_Route_On_Maps(g, 32, -1);
    Draw_Route_On_Maps(g, 33, -1);
    Draw_Route_On_Maps(g, 31, 1);  // no such mode
    // Each of these slots is rejected in both modes.
    for (int slot : {0, 5, 46, -1}) {
        Draw_Route_On_Maps(g, slot, -1);
        Draw_Route_On_Maps(g, slot, 0);
    }
    EXPECT_TRUE(fakes.calls.Entries().empty());
}

}  // namespace
}  // namespace kav::testing
