// Airfields and cities: the airfield icons by side, phase and Gruppe state, the selected
// airfield's icon at night, the panel's texts, the selection markers, the alert counters and the
// bomb burst's place.
#include "windows/display/airfield_display.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ports/controls/frmKAV_controls.h"
#include "ports/game.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "tests/fakes/recording_services.h"

namespace kav {
namespace {

using fakes::Position;
using namespace frmKAV;

// Target index of the one airfield the fixture fills in; imgTarget and imgTarget2 are indexed by
// it.
constexpr int kAirfield = 42;
constexpr int kCity = 7;
constexpr int kGruppe = 5;
constexpr int kBf109 = 47;  // a single-engine type
// Given TYPE 2 by the fixture, where kBf109 gets TYPE 1; the icon cases swap a Gruppe's first slot
// between the two.
constexpr int kBf110 = 23;

// The fixture sets up week 10 of planning for the German player, with units 1 to 30 German, in
// play from turn 1 to 44 and flying kBf110. It also places kGruppe, active, at the airfield, which
// is at full condition.
class AirfieldDisplay : public ::testing::Test {
protected:
    AirfieldDisplay()
    {
        g.services = fakes.AsServices();
        g.Week = 10;
        g.GamePhase = GamePhaseCode::Planning;
        g.PlayerSide = SideCode::German;
        g.AircraftTypes.Writable()[kBf109].TYPE = 1;
        g.AircraftTypes.Writable()[kBf110].TYPE = 2;
        // Every unit gets the same side and weeks, so only what a test changes decides whether a
        // unit counts; for example, unit 12's later DepartureTurn of 9 takes it out of play in
        // week 10.
        for (int u = 1; u <= 30; ++u) {
            g.Units[u].Side = SideCode::German;
            g.Units[u].ArrivalTurn = 1;
            g.Units[u].DepartureTurn = 44;
            g.Units[u].SlotType1 = kBf110;
        }
        Target& field = g.Targets[kAirfield];
        field.Kind = KindCode::Airfield;
        // The padding lets the panel test check that the shown name is trimmed to "Venlo".
        field.Name = "  Venlo  ";
        field.X = 640.0f;
        field.Y = 421.0f;
        field.Condition = 100;
        field.StationedUnit = kGruppe;
        g.Units[kGruppe].Active = 1;
    }

    // The pictures the fake window recorded for this airfield on the large map and on the
    // overview; nullopt if none was set.
    std::optional<std::string> Icon() const { return fakes.mainWindow.Picture(imgTarget[kAirfield]); }
    std::optional<std::string> OverviewIcon() const { return fakes.mainWindow.Picture(imgTarget2[kAirfield]); }

    fakes::FakeServices fakes;
    std::unique_ptr<Game> game = std::make_unique<Game>();
    // A reference into the owned Game, so tests write g.Field. game is declared first, so it is
    // built before g binds to it.
    Game& g = *game;
};

// One row of the icon table: the player's side, the phase, the Gruppe's status, its mission
// activity, the week, its first slot type, and the icon expected on both maps.
struct IconCase {
    int16_t side;
    int16_t phase;
    int16_t status;
    int16_t activity;
    int16_t week;
    int16_t slotType;
    const char* icon;
};

TEST_F(AirfieldDisplay, AirfieldIconsBySidePhaseAndGruppeState)
{
    const int16_t planning = GamePhaseCode::Planning;
    const int16_t night = GamePhaseCode::BetweenPulses;
    // The German rows change one input at a time: night against planning, a single-engine type,
    // Training, Rest, the raid planner phase, a nonzero activity and readying. Week 45 in the last
    // row lies past the DepartureTurn of 44.
    const IconCase cases[] = {
        // The British player sees only that an airfield is occupied.
        {SideCode::British, planning, StatusCode::Alert, 0, 10, kBf110, "\\icons\\airfield2.ico"},
        {SideCode::British, night, StatusCode::Training, 6, 10, kBf109, "\\icons\\airfield2.ico"},
        {SideCode::British, night, StatusCode::ReadyingAircraft, 0, 60, kBf110, "\\icons\\airfield2.ico"},
        // The German player sees the Gruppe's state.
        {SideCode::German, planning, StatusCode::Alert, 0, 10, kBf110, "\\icons\\airfield3.ico"},
        {SideCode::German, night, StatusCode::Alert, 0, 10, kBf109, "\\icons\\airfield7.ico"},
        {SideCode::German, planning, StatusCode::Training, 0, 10, kBf110, "\\icons\\airfield6.ico"},
        {SideCode::German, night, StatusCode::Training, 0, 10, kBf110, "\\icons\\airfield2.ico"},
        {SideCode::German, planning, StatusCode::Rest, 0, 10, kBf110, "\\icons\\airfield6.ico"},
        {SideCode::German, GamePhaseCode::RaidPlanner, StatusCode::Rest, 0, 10, kBf110, "\\icons\\airfield2.ico"},
        {SideCode::German, night, StatusCode::Alert, 6, 10, kBf110, "\\icons\\airfield2.ico"},
        {SideCode::German, night, StatusCode::ReadyingAircraft, 0, 10, kBf110, "\\icons\\airfield6.ico"},
        // On alert on the ground but out of its weeks: shown as an empty airfield.
        {SideCode::German, night, StatusCode::Alert, 0, 45, kBf109, "\\icons\\airfield.ico"},
    };
    // State carries over between rows, so each row sets all six inputs again rather than leaning
    // on the previous row.
    for (const IconCase& c : cases) {
        g.PlayerSide = c.side;
        g.GamePhase = c.phase;
        g.Week = c.week;
        g.Units[kGruppe].Status = c.status;
        g.Units[kGruppe].SlotType1 = c.slotType;
        g.Missions[kGruppe].Activity = c.activity;
        Update_Airfield_Icons(g);
        // The message names side/phase/status/activity so that a failing row can be found.
        const std::string where = std::to_string(c.side) + "/" + std::to_string(c.phase) + "/" +
                                  std::to_string(c.status) + "/" + std::to_string(c.activity);
        EXPECT_EQ(Icon(), c.icon) << where;
        EXPECT_EQ(OverviewIcon(), c.icon) << where;
    }
}

TEST_F(AirfieldDisplay, AnEmptyAirfieldTakesTheSelectionMarkersOffTheMaps)
{
    g.Targets[kAirfield].StationedUnit = 0;
    // The marker is moved to (100, 100) first, so being parked shows up as a change made by the
    // update rather than a default.
    WindowControls(fakes.mainWindow).Move(shpID, 100, 100);
    Update_Airfield_Icons(g);
    EXPECT_EQ(Icon(), "\\icons\\airfield.ico");
    EXPECT_TRUE(fakes.mainWindow.IsParked(shpID));
    EXPECT_TRUE(fakes.mainWindow.IsParked(shpID2));
}

TEST_F(AirfieldDisplay, SelectedAirfieldAtNightShowsItsGruppesStateWithoutLookingAtItsWeeks)
{
    g.GamePhase = GamePhaseCode::BetweenPulses;
    struct Case {
        int16_t status, activity, week, slotType;
        const char* icon;
    };
    // Week 45 in the first two rows is past the DepartureTurn of 44. Yet the selected airfield
    // still shows the Gruppe's state, unlike the last row of the icon table.
    const Case cases[] = {
        {StatusCode::Alert, 0, 45, kBf110, "\\icons\\airfield13.ico"},
        {StatusCode::Alert, 0, 45, kBf109, "\\icons\\airfield17.ico"},
        {StatusCode::ReadyingAircraft, 0, 10, kBf110, "\\icons\\airfield16.ico"},
        {StatusCode::Committed, 6, 10, kBf110, "\\icons\\airfield12.ico"},
    };
    for (const Case& c : cases) {
        // New fakes for each row, so the nullopt marker checks cannot be upset by placements left
        // over from an earlier row.
        fakes::FakeServices local;
        g.services = local.AsServices();
        g.Week = c.week;
        g.Units[kGruppe].Status = c.status;
        g.Units[kGruppe].SlotType1 = c.slotType;
        g.Missions[kGruppe].Activity = c.activity;
        Show_Airfield(g, kAirfield);
        EXPECT_EQ(local.mainWindow.Picture(imgTarget[kAirfield]), c.icon) << c.icon;
        EXPECT_EQ(local.mainWindow.Picture(imgTarget2[kAirfield]), c.icon) << c.icon;
        // At night neither marker is placed.
        EXPECT_EQ(local.mainWindow.PositionOf(shpID), std::nullopt);
        EXPECT_EQ(local.mainWindow.PositionOf(shpID2), std::nullopt);
    }
}

TEST_F(AirfieldDisplay, AirfieldPanelAndMarkersWhilePlanning)
{
    Show_Airfield(g, kAirfield);
    const fakes::FakeMainWindow& w = fakes.mainWindow;
    // The padded name comes back trimmed, and condition 100 is shown as "Status:  100%" with two
    // spaces before the number.
    EXPECT_EQ(w.Caption(lblTName), "Venlo");
    EXPECT_EQ(w.Caption(lblTStatus), "Status:  100%");
    EXPECT_EQ(w.Caption(lblTFlak), "Flak: 1");
    EXPECT_EQ(w.Caption(lblMenu[4]), " Airfield");
    EXPECT_EQ(w.Picture(imgTData), "\\icons\\airfield2.ico");
    // Centred on (640, 421), and on the overview on the exact half a pixel lower.
    EXPECT_EQ(w.State(shpID).size, (std::pair{27, 27}));
    // The 27-pixel marker's corner lies 14 left of and 13 above (640, 421). On the overview, the
    // 23-pixel one sits at (308, 200) against the halved centre (320, 210.5).
    EXPECT_EQ(w.PositionOf(shpID), (Position{626, 408}));
    EXPECT_EQ(w.State(shpID2).size, (std::pair{23, 23}));
    EXPECT_EQ(w.PositionOf(shpID2), (Position{308, 200}));
    EXPECT_EQ(w.Visible(shpID2), true);
    // The overview marker must end up in front of the airfield's overview label.
    EXPECT_GT(w.State(shpID2).frontOrder, w.State(lblTarget2[kAirfield]).frontOrder);
}

TEST_F(AirfieldDisplay, CityPanelShowsDamageAndFlakAndHighlightsOnlyWhilePlanning)
{
    Target& city = g.Targets[kCity];
    city.Kind = KindCode::City;
    city.Name = "Essen";
    city.X = 700.0f;
    city.Y = 500.0f;
    city.InitialSize = 200;
    // A CurrentSize of 120 out of an InitialSize of 200 is (200 - 120) / 200 = 40% lost, which the
    // panel shows as "Damage:  40%".
    city.CurrentSize = 120;
    city.Flak = 9;
    Show_City(g, kCity);
    EXPECT_EQ(fakes.mainWindow.Caption(lblTStatus), "Damage:  40%");
    EXPECT_EQ(fakes.mainWindow.Caption(lblTFlak), "Flak:  9");
    EXPECT_EQ(fakes.mainWindow.Caption(lblMenu[4]), " City");
    // The city's marker corner sits 14 left of and 14 above (700, 500).
    EXPECT_EQ(fakes.mainWindow.PositionOf(shpID), (Position{686, 486}));
    EXPECT_EQ(fakes.mainWindow.Picture(imgTData), std::nullopt);  // a city leaves the picture

    // New fakes, so an absent position means that Show_City placed nothing during PulseResolving.
    fakes::FakeServices night;
    g.services = night.AsServices();
    g.GamePhase = GamePhaseCode::PulseResolving;
    Show_City(g, kCity);
    EXPECT_EQ(night.mainWindow.PositionOf(shpID), std::nullopt);
    EXPECT_EQ(night.mainWindow.PositionOf(shpID2), std::nullopt);
}

TEST_F(AirfieldDisplay, AlertCountersByStatusAndActivity)
{
    g.GamePhase = GamePhaseCode::BetweenPulses;
    struct Gruppe {
        int unit;
        int16_t status, activity;
    };
    // The expected counts 3, 2 and 3 add up to eight: the ten units listed, plus unit 5, less the
    // three in no counter.
    const Gruppe gruppen[] = {
        {1, StatusCode::Alert, 0},          // on the ground
        {2, StatusCode::ReadyingAircraft, 0},
        {3, StatusCode::Committed, 2},      // taking off
        {4, StatusCode::Committed, 12},     // attacking
        {6, StatusCode::Alert, 25},         // landed and refuelling: other
        {7, StatusCode::ReturningToBase, 17},
        {8, StatusCode::Committed, 9},
        {9, StatusCode::Training, 0},       // in no counter
        {10, StatusCode::Rest, 6},
        {11, StatusCode::Recovery, 0},
    };
    for (const Gruppe& u : gruppen) {
        g.Units[u.unit].Active = 1;
        g.Units[u.unit].Status = u.status;
        g.Missions[u.unit].Activity = u.activity;
    }
    // Out of its weeks, and of the other side: not in play for the German counters.
    g.Units[12].Active = 1;
    // Week 10 is past DepartureTurn 9, so unit 12 is active but out of play.
    g.Units[12].DepartureTurn = 9;
    // Unit 13 is active but British, so the German counters leave it out.
    g.Units[13].Active = 1;
    g.Units[13].Side = SideCode::British;
    Update_Alert_Counts(g);
    // Unit 5 stands on alert on the ground too.
    EXPECT_EQ(fakes.mainWindow.Caption(lblAlert[0]), "3");
    EXPECT_EQ(fakes.mainWindow.Caption(lblAlert[1]), "2");
    EXPECT_EQ(fakes.mainWindow.Caption(lblAlert[2]), "3");
    // Each counter label has been brought forward, so its front order is above 0.
    for (int i = 0; i <= 2; ++i) EXPECT_GT(fakes.mainWindow.State(lblAlert[i]).frontOrder, 0);
}

TEST_F(AirfieldDisplay, BombBurstOnBothMapsWithExactHalvesOnTheOverview)
{
    struct Case {
        float x, y;
        Position large, overview;
    };
    // (640, 420) puts the burst at (624, 404), 16 left and 16 above. On the overview the exact
    // half (320, 210) gives (304, 194), the same 16 off. The second row checks the same way with
    // (500, 300).
    const Case cases[] = {
        {640.0f, 420.0f, {624, 404}, {304, 194}},
        {500.0f, 300.0f, {484, 284}, {234, 134}},
    };
    for (const Case& c : cases) {
        Show_Bomb_Burst(g, c.x, c.y);
        EXPECT_EQ(fakes.mainWindow.PositionOf(imgBombing), c.large);
        EXPECT_EQ(fakes.mainWindow.PositionOf(imgBombing2), c.overview);
    }
    // Showing the burst also starts tmrBomb.
    EXPECT_EQ(fakes.mainWindow.Timer(tmrBomb).enabled, true);
}

}  // namespace
}  // namespace kav
