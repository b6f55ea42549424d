// What the windows show when the raids' rules tell them a raid was timed, a route point placed, a
// sortie launched, a target bombed: the same controls the rules used to set.
#include "windows/display/raid_display.h"

#include "ports/controls/pictures.h"
#include "ports/records/target.h"
#include "tests/rules/night/raid_fixture.h"
#include "windows/main/window_notifications.h"

namespace kav::testing {
namespace {

// Fixture for calling the window layer's raid handlers directly, the way the raid rules call them,
// and then reading the fake window's controls.
class RaidDisplay : public RaidTest {
protected:
    // This is a reference into the fixture's fakes, not a copy, so handler calls land on the same
    // fake window and call log that the tests inspect.
    WindowNotifications& windows = fakes.notifications.windows;
};

TEST_F(RaidDisplay, ARaidsTimesShowOnTheRaidPanelAndInThePlanner)
{
    PlanRaid(31);
    // The log is cleared after planning so that only what RaidTimed does is in it; the order check
    // below relies on this.
    fakes.calls.Clear();
    windows.RaidTimed(g, 31, "1700", "1830", "1930", 326);
    using Label = Control<ControlKind::Label>;
    struct Panel { Label takeoff, overTarget, landing, distance; };
    // The times are checked on two panels: the raid panel labels, and the planner labels ending in
    // P. Each time gets " hrs" appended. The distance 326 becomes "Distance:  326 miles", with two
    // spaces.
    for (const Panel& p : {Panel{frmKAV::lblTakeoff, frmKAV::lblTOT, frmKAV::lblLanding, frmKAV::lblTDistance},
                           Panel{frmKAV::lblTakeOffP, frmKAV::lblTOTP, frmKAV::lblLandingP, frmKAV::lblTDistanceP}}) {
        EXPECT_EQ(window.Caption(p.takeoff), "1700 hrs");
        EXPECT_EQ(window.Caption(p.overTarget), "1830 hrs");
        EXPECT_EQ(window.Caption(p.landing), "1930 hrs");
        EXPECT_EQ(window.Caption(p.distance), "Distance:  326 miles");
    }
    // The route is drawn, then the planner's squadron lists are rebuilt for the new time.
    const int drawn = fakes.calls.IndexOf(fakes::FakeMainWindow::Entry("SetLine", frmKAV::linRaid[1], "100 300 150 275"));
    // If the line is missing, IndexOf gives -1, and any later index would pass the next check, so
    // the test stops here.
    ASSERT_GE(drawn, 0);
    EXPECT_GT(fakes.calls.IndexOf("Get_Available_Units 31"), drawn);
}

TEST_F(RaidDisplay, ThePlannerLabelsAndSquadronListsAreOnlyForTheBritishPlayerInThePlanner)
{
    // Only player side 1 in phase 13 counts as the planner. The other rows vary the side or the
    // phase alone.
    struct Case { int playerSide; int phase; bool planner; } cases[] = {
        {1, 13, true}, {1, 20, false}, {1, 10, false}, {2, 13, false}, {2, 20, false},
    };
    for (auto c : cases) {
        PlanRaid(31);
        // Both captions are blanked on each pass, so a caption set in an earlier case cannot make
        // the planner check pass.
        WindowControls(window).SetCaption(frmKAV::lblTOTP, "");
        WindowControls(window).SetCaption(frmKAV::lblTOT, "");
        fakes.calls.Clear();
        g.PlayerSide = static_cast<int16_t>(c.playerSide);
        g.GamePhase = static_cast<int16_t>(c.phase);
        windows.RaidTimed(g, 31, "1700", "1830", "1930", 326);
        // The raid panel's time is set in every case; only the planner label and the squadron
        // lists depend on the case.
        EXPECT_EQ(window.Caption(frmKAV::lblTOT), "1830 hrs") << c.playerSide << "/" << c.phase;
        EXPECT_EQ(window.Caption(frmKAV::lblTOTP), c.planner ? "1830 hrs" : "") << c.playerSide << "/" << c.phase;
        EXPECT_EQ(fakes.calls.Contains("Get_Available_Units 31"), c.planner) << c.playerSide << "/" << c.phase;
    }
}

TEST_F(RaidDisplay, ANewRaidTakesTheRaidIconOnBothMaps)
{
    // No PlanRaid is needed here: creating the raid alone sets slot 33's icon on both maps.
    windows.RaidCreated(g, 33);
    EXPECT_EQ(window.Picture(frmKAV::imgMission[33]), "\\icons\\rafraid1.ico");
    EXPECT_EQ(window.Picture(frmKAV::imgMission2[33]), "\\icons\\rafraid1.ico");
}

TEST_F(RaidDisplay, ARoutePointsMarkerIsCentredOnItButNeverShownToTheGermanPlayer)
{
    PlanRaid(31);
    // Fractional coordinates check that the marker still lands on a whole-pixel position.
    g.Missions[31].Waypoints[RoutePoint::W2] = {205.6f, 100.2f};
    windows.RoutePointPlaced(g, 31, 11);
    EXPECT_EQ(window.PositionOf(frmKAV::imgCP[2]), (fakes::Position{198, 93}));
    EXPECT_EQ(window.Visible(frmKAV::imgCP[2]), true);
    g.PlayerSide = 2;
    fakes.calls.Clear();
    windows.RoutePointPlaced(g, 31, 12);
    // For the German player the handler makes no call at all, not even one that hides the marker.
    EXPECT_TRUE(fakes.calls.Entries().empty());
}

TEST_F(RaidDisplay, ASortiesIconsShowItsKind)
{
    // Each mission type selects one icon per map. The fake window records a picture id as its
    // decimal string, hence std::to_string below.
    struct Case { int16_t kind; int large, overview; } cases[] = {
        {TypeCode::GermanNightfighter, Picture::NightfighterIcon, Picture::NightfighterIcon2},
        {TypeCode::WildeSau, Picture::WildeSauIcon, Picture::WildeSauIcon2},
    };
    for (auto c : cases) {
        g.Missions[4].MissionType = c.kind;
        // Slot 4 is reused, so the log is cleared on each pass; the airfield check then refers to
        // this launch only.
        fakes.calls.Clear();
        windows.SortieLaunched(g, 4);
        EXPECT_EQ(window.Picture(frmKAV::imgMission[4]), std::to_string(c.large)) << c.kind;
        EXPECT_EQ(window.Picture(frmKAV::imgMission2[4]), std::to_string(c.overview)) << c.kind;
        EXPECT_TRUE(fakes.calls.Contains("Update_Airfield_Icons")) << c.kind;
    }
}

TEST_F(RaidDisplay, ABombedCityOrAirfieldShowsItsDamage)
{
    windows.CityDamaged(g, 7);
    EXPECT_EQ(window.Picture(frmKAV::imgTarget[7]), "\\icons\\city5.bmp");
    // A city takes different files on the large and the overview map, while an airfield takes the
    // same icon on both.
    EXPECT_EQ(window.Picture(frmKAV::imgTarget2[7]), "\\icons\\smallcity5.bmp");
    windows.AirfieldDamaged(g, 8);
    EXPECT_EQ(window.Picture(frmKAV::imgTarget[8]), "\\icons\\airfield4.ico");
    EXPECT_EQ(window.Picture(frmKAV::imgTarget2[8]), "\\icons\\airfield4.ico");
}

TEST_F(RaidDisplay, TheSelectedGruppesFuelShowsInMinutes)
{
    // An endurance of 10 is shown as "Fuel:  100 min".
    g.Missions[4].Endurance = 10;
    g.SelectedUnit = 5;
    windows.SortieFuelChanged(g, 4);
    // nullopt means the caption was never set, because fuel is shown only when the sortie is the
    // selected unit.
    EXPECT_EQ(window.Caption(frmKAV::lblFuel), std::nullopt) << "another Gruppe is selected";
    g.SelectedUnit = 4;
    windows.SortieFuelChanged(g, 4);
    EXPECT_EQ(window.Caption(frmKAV::lblFuel), "Fuel:  100 min");
}

TEST_F(RaidDisplay, OnlyTheGermanPlayersRaidPanelShowsARaidHisRadarFoundOrAHunterLeft)
{
    g.SelectedMission = 31;
    for (int16_t side : {SideCode::British, SideCode::German}) {
        g.PlayerSide = side;
        fakes.calls.Clear();
        windows.RaidDetected(g, 31);
        windows.RaidHunterLeft(g, 31);
        windows.RaidHunterLeft(g, 32);  // not the raid on show
        // Two panel refreshes are expected for the German side: one for the detection and one for
        // the hunter leaving raid 31. Raid 32 is not on show and adds none.
        EXPECT_EQ(fakes.calls.CountStartingWith("Get_Raid"), side == SideCode::German ? 2 : 0) << side;
    }
}

}  // namespace
}  // namespace kav::testing
