// Clicks on the objects lying on the maps: the bombing marker's reach in intercept mode, the
// Wilde Sau city that an airfield icon refuses but its label takes, the raid target by the
// raid's type, the transfer and what it costs, the unit list following a transfer and an
// airfield click, and a selection that is no Gruppe.
#include "windows/display/icon_clicks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ports/controls/frmKAV_controls.h"
#include "ports/game.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/campaign/scenario_settings.h"
#include "tests/fakes/recording_services.h"
#include "windows/display/map_clicks.h"
#include "windows/display/window_state.h"
#include "windows/main/situation_display.h"

namespace kav {
namespace {

constexpr int kClickedCity = 10;
constexpr int kFreeField = 60;
constexpr int kHomeField = 50;

class IconClicks : public ::testing::Test {
protected:
    IconClicks()
    {
        g.services = fakes.AsServices();
        g.Week = 10;
        g.PlayerSide = SideCode::German;
        g.GamePhase = GamePhaseCode::BetweenPulses;
        g.GermanCP = 5;
        Unit& u = g.Units[7];
        u.Side = SideCode::German;
        u.Active = 1;
        u.ArrivalTurn = 1;
        u.DepartureTurn = 44;
        u.BaseAirfield = kHomeField;
        g.Targets[kHomeField].Kind = KindCode::Airfield;
        g.Targets[kHomeField].StationedUnit = 7;
        g.Targets[kHomeField].X = 600;
        g.Targets[kHomeField].Y = 400;
        g.Targets[kFreeField].Kind = KindCode::Airfield;
        g.Targets[kClickedCity].Kind = KindCode::City;
        g.Missions[7].Side = SideCode::German;
        g.Missions[7].MissionType = TypeCode::GermanNightfighter;
        g.Missions[7].Unit = 7;
        g.SelectedUnit = 7;
        g.SoundOn = -1;
    }
    int Refusals() const { return fakes.media.calls.CountStartingWith("Play_SoundBuffer 33"); }  // sound 101

    fakes::FakeServices fakes;
    std::unique_ptr<Game> game = std::make_unique<Game>();
    Game& g = *game;
};

// In intercept mode the bombing marker takes the first raid whose distance, rounded half to
// even, is below 20.
TEST_F(IconClicks, BombingMarkerTakesARaidWithinTwenty)
{
    struct Case {
        float distance;
        bool taken;
    };
    for (const Case c : {Case{18.5f, true}, Case{19.5f, false}}) {
        SCOPED_TRACE(c.distance);
        Mission& raid = g.Missions[33];
        raid.Side = SideCode::British;
        raid.MissionType = TypeCode::MainForce;
        raid.Activity = ActivityCode::Flying;
        raid.X = 300 + c.distance;
        raid.Y = 200;
        Mission& own = g.Missions[7];
        own.Activity = ActivityCode::Flying;
        own.TargetRaid = 0;
        Windows(g).MapClickMode = MapClickCode::RaidToIntercept;
        imgBombing_MouseDown(g, 1, 300, 200);
        EXPECT_EQ(own.TargetRaid, c.taken ? 33 : 0);
        EXPECT_EQ(Windows(g).MapClickMode, 0);
    }
}

TEST_F(IconClicks, WildeSauCityRefusesAnAirfieldIconButItsLabelGivesTheOrder)
{
    Windows(g).MapClickMode = MapClickCode::WildeSauCity;
    imgTarget_MouseDown(g, kFreeField, 1, 650, 420);
    EXPECT_EQ(Refusals(), 1);
    EXPECT_EQ(Windows(g).MapClickMode, MapClickCode::WildeSauCity);
    EXPECT_EQ(g.Missions[7].Activity, 0);
    lblTarget_MouseDown(g, kFreeField, 1, 650, 420);
    EXPECT_NE(g.Missions[7].Activity, 0);
    EXPECT_EQ(Windows(g).MapClickMode, 0);
}

TEST_F(IconClicks, RaidTargetByTheRaidsType)
{
    struct Case {
        int16_t type;
        int target;
        bool taken;
    };
    const Case cases[] = {{TypeCode::MainForce, kClickedCity, true},      {TypeCode::MainForce, kFreeField, false},
                          {TypeCode::Intruder, kFreeField, true},  {TypeCode::Intruder, kClickedCity, false},
                          {TypeCode::Pathfinder, kClickedCity, false},     {TypeCode::None, kClickedCity, false}};
    g.PlayerSide = SideCode::British;
    g.GamePhase = GamePhaseCode::RaidPlanner;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.type << " on " << c.target);
        g.SelectedMission = 31;
        g.Missions[31] = Mission{};
        g.Missions[31].Side = SideCode::British;
        g.Missions[31].MissionType = c.type;
        Windows(g).MapClickMode = MapClickCode::RaidTarget;
        fakes.media.calls.Clear();
        imgTarget_MouseDown(g, c.target, 1, 100, 100);
        EXPECT_EQ(g.Missions[31].Target == c.target, c.taken);
        EXPECT_EQ(Refusals(), c.taken ? 0 : 1);
        EXPECT_EQ(Windows(g).MapClickMode, MapClickCode::RaidTarget);
    }
}

TEST_F(IconClicks, TransferCostsAPointExceptInTheDirectedFirstWeek)
{
    struct Case {
        int16_t week;
        int16_t setup;
        int16_t pointsAfter;
    };
    for (const Case c : {Case{1, GermanSetupCode::PlayerDirected, 5}, Case{2, GermanSetupCode::PlayerDirected, 4},
                         Case{1, GermanSetupCode::Historical, 4}}) {
        SCOPED_TRACE(::testing::Message() << "week " << c.week << " setup " << c.setup);
        g.Week = c.week;
        g.GermanSetup = c.setup;
        g.GermanCP = 5;
        g.Units[7].BaseAirfield = kHomeField;
        g.Targets[kHomeField].StationedUnit = 7;
        g.Targets[kFreeField].StationedUnit = 0;
        Windows(g).MapClickMode = MapClickCode::Transfer;
        imgTarget_MouseDown(g, kFreeField, 1, 0, 0);
        EXPECT_EQ(g.Units[7].BaseAirfield, kFreeField);
        EXPECT_EQ(g.Targets[kFreeField].StationedUnit, 7);
        EXPECT_EQ(g.Targets[kHomeField].StationedUnit, 0);
        EXPECT_EQ(g.GermanCP, c.pointsAfter);
        EXPECT_EQ(Windows(g).MapClickMode, 0);
    }
    // An occupied airfield leaves the transfer pending.
    Windows(g).MapClickMode = MapClickCode::Transfer;
    imgTarget_MouseDown(g, kFreeField, 1, 0, 0);
    EXPECT_EQ(Windows(g).MapClickMode, MapClickCode::Transfer);
}

// With the unit list open the transfer rebuilds it, and a click on a Gruppe's airfield selects
// the Gruppe, its first Staffel and its row of the list.
TEST_F(IconClicks, TheUnitListFollowsATransferAndAnAirfieldClick)
{
    Windows(g).InfoListKind = 3;
    g.UnitListCount = 3;
    g.UnitListMap.At(1) = 4;
    g.UnitListMap.At(2) = 7;
    Windows(g).MapClickMode = MapClickCode::Transfer;
    imgTarget_MouseDown(g, kFreeField, 1, 0, 0);
    EXPECT_EQ(fakes.mainWindow.Visible(frmKAV::cboAirfield), false);
    EXPECT_TRUE(fakes.calls.Contains("Unit_Info"));

    g.SelectedUnit = 4;
    fakes.calls.Clear();
    imgTarget_MouseDown(g, kFreeField, 1, 0, 0);
    EXPECT_EQ(g.SelectedUnit, 7);
    EXPECT_TRUE(fakes.calls.Contains("imgAirplane_MouseDown 1 1"));
    EXPECT_EQ(Windows(g).UnitListRow, 2);
    EXPECT_EQ(fakes.mainWindow.State(frmKAV::lstInfo).selectedItem, 1);
}

// An intercept order shows in the unit panel at once: the Gruppe committed and hunting the
// raid, as the raid panel's list of its hunters already shows it. While the night is paused no
// pulse comes to refresh the panel later. Whether the Gruppe takes off or turns in the air,
// whether the raid's icon or the raid panel's picture is clicked.
TEST_F(IconClicks, AnInterceptOrderShowsInTheUnitPanelAtOnce)
{
    SituationDisplay display;
    g.services.display = &display;
    g.Units[7].Name = "II./NJG 3";
    // Fuel for the whole night.
    g.Units[7].SlotType1 = 1;
    g.Units[7].Ready1 = 10;
    g.AircraftTypes.Writable()[1].RANGE = 20;
    Mission& raid = g.Missions[33];
    raid.Side = SideCode::British;
    raid.MissionType = TypeCode::MainForce;
    raid.Activity = ActivityCode::Flying;
    raid.Detected = 1;
    raid.Name = "C";
    raid.X = 700;
    raid.Y = 300;
    struct Case {
        const char* what;
        int16_t activity;
        bool onThePanelsPicture;
    };
    for (const Case c : {Case{"on the ground, the icon", 0, false}, Case{"on the ground, the picture", 0, true},
                         Case{"on patrol, the icon", ActivityCode::Patrolling, false},
                         Case{"on patrol, the picture", ActivityCode::Patrolling, true}}) {
        SCOPED_TRACE(c.what);
        Mission& own = g.Missions[7];
        own = Mission{};
        own.Side = SideCode::German;
        own.MissionType = TypeCode::GermanNightfighter;
        own.Unit = 7;
        own.Endurance = 20;
        own.Activity = c.activity;
        own.Order = c.activity == 0 ? OrderCode::None : OrderCode::Patrol;
        g.Units[7].Status = c.activity == 0 ? StatusCode::Alert : StatusCode::Committed;
        g.SelectedUnit = 7;
        g.SelectedMission = 33;
        g.PreviousMission = 33;
        display.Get_Unit(g, 7, 0);
        ASSERT_EQ(fakes.mainWindow.Caption(frmKAV::lblMission), "Raid: None");

        Windows(g).MapClickMode = MapClickCode::RaidToIntercept;
        if (c.onThePanelsPicture) imgRaid_Click(g);
        else imgMission_Click(g, 33);
        ASSERT_EQ(own.TargetRaid, 33) << "no order";
        EXPECT_EQ(fakes.mainWindow.Caption(frmKAV::lblStatus), "Status: Committed");
        EXPECT_EQ(fakes.mainWindow.Caption(frmKAV::lblMission), "Raid: C");
        EXPECT_EQ(fakes.mainWindow.State(frmKAV::lstInterceptors).listItems,
                  std::vector<std::string>{g.Units[7].Name.Text()});
    }
}

// With no German Gruppe selected an order click only ends the mode.
TEST_F(IconClicks, NoGruppeSelectedGivesNoOrder)
{
    Mission& raid = g.Missions[33];
    raid.Side = SideCode::British;
    raid.Activity = ActivityCode::Flying;
    for (int16_t selected : {int16_t{0}, int16_t{31}}) {
        SCOPED_TRACE(selected);
        g.SelectedUnit = selected;
        for (int16_t mode : {MapClickCode::RaidToIntercept, MapClickCode::Transfer, MapClickCode::PatrolPoint}) {
            Windows(g).MapClickMode = mode;
            const GameState before = g;
            if (mode == MapClickCode::RaidToIntercept) imgMission_Click(g, 33);
            else imgTarget_MouseDown(g, kFreeField, 1, 10, 10);
            EXPECT_EQ(Windows(g).MapClickMode, 0) << mode;
            EXPECT_EQ(g.Targets[kFreeField].StationedUnit, 0);
            EXPECT_EQ(g.Missions[31].Activity, before.Missions[31].Activity);
            EXPECT_EQ(g.Missions[33].Activity, ActivityCode::Flying);
        }
    }
}

}  // namespace
}  // namespace kav
