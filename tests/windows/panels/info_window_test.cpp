// The information window's lists: the order of their rows, the row texts, the header and row
// clicks, and the German flak and repair panels.
#include "windows/display/window_state.h"
#include "windows/panels/info_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ports/controls/frmKAV_controls.h"
#include "ports/game.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "tests/fakes/recording_services.h"
#include "windows/panels/unit_commands.h"

namespace kav {
namespace {

using namespace frmKAV;

// These are the recorded call texts for the refusal and click sounds. The tests search the fake's
// call log for them.
constexpr const char* kRefusal = "Play_SoundBuffer 33 restart once";
constexpr const char* kClick = "Play_SoundBuffer 18 restart once";

// The fixture sets up a German player in the planning phase of week 10. It names three aircraft
// types: 23 and 34 for German units, and 4 for British squadrons.
class InfoWindow : public ::testing::Test {
protected:
    InfoWindow()
    {
        g.services = fakes.AsServices();
        // With this setting the tests expect Play_SoundBuffer calls to be recorded.
        g.SoundOn = -1;
        g.Week = 10;
        g.PlayerSide = SideCode::German;
        g.GamePhase = GamePhaseCode::Planning;
        g.AircraftTypes.Writable()[23].NAME = "Bf 110G";
        g.AircraftTypes.Writable()[23].BTYPE = FamilyCode::Bf110;
        g.AircraftTypes.Writable()[34].NAME = "Ju 88C";
        g.AircraftTypes.Writable()[34].BTYPE = FamilyCode::Ju88;
        g.AircraftTypes.Writable()[4].NAME = "Lancaster III";
        g.AircraftTypes.Writable()[4].BTYPE = FamilyCode::LancasterIII;
    }

    // The helper builds an active German unit present from turn 1 to 44, which spans week 10. All
    // four aircraft slots hold one type, 23 by default, so the unit counts as a single-type unit.
    Unit& Gruppe(int u, const std::string& name, int type = 23)
    {
        Unit& unit = g.Units[u];
        unit.Side = SideCode::German;
        unit.Active = 1;
        unit.ArrivalTurn = 1;
        unit.DepartureTurn = 44;
        unit.Name = name;
        unit.SlotType1 = unit.SlotType2 = unit.SlotType3 = unit.SlotType4 = static_cast<int16_t>(type);
        return unit;
    }

    // The helper reuses Gruppe with type 4, then turns the unit British and empties slots 2–4, so
    // only slot 1 names an aircraft.
    Unit& Squadron(int u, const std::string& name)
    {
        Unit& unit = Gruppe(u, name, 4);
        unit.Side = SideCode::British;
        unit.SlotType2 = unit.SlotType3 = unit.SlotType4 = 0;
        return unit;
    }

    // Only the kind and the name are set. Every other target field keeps its default, such as
    // condition 0 and no stationed unit.
    Target& Place(int t, int kind, const std::string& name)
    {
        Target& target = g.Targets[t];
        target.Kind = static_cast<int16_t>(kind);
        target.Name = name;
        return target;
    }

    // The helper walks the 1-based display rows through TargetListMap, giving the target indices
    // in the order the list shows them.
    std::vector<int> TargetRows() const
    {
        std::vector<int> rows;
        for (int r = 1; r <= Windows(g).TargetListCount; ++r) rows.push_back(g.TargetListMap.At(r));
        return rows;
    }
    // The helper does the same for the unit list, bounded by the game's UnitListCount rather than
    // the window state's count.
    std::vector<int> UnitRows() const
    {
        std::vector<int> rows;
        for (int r = 1; r <= g.UnitListCount; ++r) rows.push_back(g.UnitListMap.At(r));
        return rows;
    }
    // The helper returns the strings actually placed in lstInfo, so tests can count the rows that
    // were shown.
    const std::vector<std::string>& ListRows() { return fakes.mainWindow.State(lstInfo).listItems; }

    fakes::FakeServices fakes;
    Game g;
};

// --- Sorting ---

TEST_F(InfoWindow, TheExchangeSortCarriesEqualKeysPastEachOther)
{
    // Airfields A..D with conditions 40, 60, 40, 10 by status: a stable sort would give D, A, C, B.
    const int conditions[] = {40, 60, 40, 10};
    // The airfields A to D sit at targets 1 to 4. D (10) comes first. C goes ahead of A, even
    // though both are 40, and B (60) comes last.
    for (int k = 0; k < 4; ++k) Place(k + 1, KindCode::Airfield, std::string(1, static_cast<char>('A' + k))).Condition = static_cast<int16_t>(conditions[k]);
    // A city is placed so the airfield sort must leave it out of the rows.
    Place(5, KindCode::City, "Essen");
    Windows(g).InfoSortColumn = SortColumn::AirfieldStatus;
    Sort_Airfields(g);
    EXPECT_EQ(TargetRows(), (std::vector<int>{4, 3, 1, 2}));
    EXPECT_EQ(g.TargetIndex, 4) << "the sort leaves its counter at the row count";

    Windows(g).InfoSortColumn = SortColumn::AirfieldName;
    Sort_Airfields(g);
    // The names are already in index order, so the name sort keeps 1, 2, 3, 4.
    EXPECT_EQ(TargetRows(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(g.TargetIndex, 101) << "collection alone leaves the counter past the last target";
}

TEST_F(InfoWindow, ColumnsSortByTheirKeys)
{
    // The bases 7, 0 and 3 sort ascending, so 2, 3, 1.
    Gruppe(1, "A").BaseAirfield = 7;
    Gruppe(2, "B").BaseAirfield = 0;
    Gruppe(3, "C").BaseAirfield = 3;
    g.Units[1].Repair1 = 1;
    g.Units[2].Repair2 = 5;  // fewest serviceable, most in repair
    g.Units[3].Ready1 = 12;
    // This bounds the unit indices that Sort_Units collects.
    g.UnitRangeFirst = 1;
    g.UnitRangeLast = 30;

    Windows(g).InfoSortColumn = SortColumn::Airfield;
    Sort_Units(g);
    EXPECT_EQ(UnitRows(), (std::vector<int>{2, 3, 1})) << "units without a base come first";
    Windows(g).InfoSortColumn = SortColumn::InRepair;
    Sort_Units(g);
    EXPECT_EQ(UnitRows().front(), 2) << "F/NF sorts by the aircraft in repair";

    // The occupants 0, 3 and 12 sort by falling unit index, with the empty airfield at the end.
    Place(10, KindCode::Airfield, "Venlo").StationedUnit = 0;
    Place(11, KindCode::Airfield, "Leeuwarden").StationedUnit = 3;
    Place(12, KindCode::Airfield, "Deelen").StationedUnit = 12;
    Windows(g).InfoSortColumn = SortColumn::AirfieldOccupant;
    Sort_Airfields(g);
    EXPECT_EQ(TargetRows(), (std::vector<int>{12, 11, 10})) << "free airfields last";
}

// --- Row texts ---

TEST_F(InfoWindow, UnitRowsShowTypesAirfieldsAndFullNames)
{
    Place(42, KindCode::Airfield, "Venlo");
    Unit& pure = Gruppe(1, "I./NJG 1");
    pure.BaseAirfield = 42;
    pure.Effectiveness = 73;
    pure.Ready1 = 10;
    pure.Ready2 = 8;
    pure.Repair3 = 6;
    pure.Morale = 80;
    pure.Experience = 70;
    pure.Aces = 2;
    Unit& mixed = Gruppe(2, "II./NJG 1");
    mixed.SlotType4 = 34;
    Gruppe(3, "ABCDEFGHIJKLMNOPQRST");  // 20 characters

    // The row tail holds morale as rating text, an empty column, experience " 70", aces " 2", the
    // base name padded to 18, and the state "Alert".
    const std::string tail = "\t" + Rating_Text(80) + "\t\t 70\t 2\tVenlo             \tAlert";
    // The name is padded to 18 characters. The aircraft count is Ready1 10 plus Ready2 8, giving "
    // 18", with Repair3 6 shown as in repair.
    EXPECT_EQ(Get_UnitString(g, 1), "I./NJG 1          \t 73%\t 18 / 6\t" + std::string(Aircraft_Name(23)) + tail);
    // Slot 4 holding type 34 while the others hold 23 makes the row read "Mixed Types".
    EXPECT_NE(Get_UnitString(g, 2).find("\tMixed Types\t"), std::string::npos);
    EXPECT_NE(Get_UnitString(g, 2).find("\tNone\t\tAlert"), std::string::npos) << "no base: None and an empty column";
    EXPECT_EQ(Get_UnitString(g, 3).substr(0, 21), "ABCDEFGHIJKLMNOPQRST\t") << "a name of 20 characters shows whole";

    g.PlayerSide = SideCode::British;
    Squadron(31, "No. 7 Squadron").SlotType4 = 23;  // a British row always names slot 1's type
    const std::string row = Get_UnitString(g, 31);
    EXPECT_NE(row.find("\t" + std::string(Aircraft_Name(4)) + "\t"), std::string::npos);
    // A British unit without a base shows "England" where a German one shows "None".
    EXPECT_NE(row.find("\tEngland\t\tAlert"), std::string::npos);
}

TEST_F(InfoWindow, TargetRowsShowOccupantBySide)
{
    Gruppe(5, "III./NJG 1");
    Place(42, KindCode::Airfield, "Venlo").StationedUnit = 5;
    g.Targets[42].Condition = 85;
    Place(43, KindCode::Airfield, "Deelen");
    // A German player sees the occupant's name. A free airfield shows a single space.
    EXPECT_EQ(AirfieldRow(g, 42), "Venlo             \t 85\t\tIII./NJG 1");
    EXPECT_EQ(AirfieldRow(g, 43), "Deelen            \t 0\t\t ");
    g.PlayerSide = SideCode::British;
    // For a British player the same airfield only shows whether it is occupied.
    EXPECT_EQ(AirfieldRow(g, 42), "Venlo             \t 85\t\tYes");

    Target& city = Place(1, KindCode::City, "Hamburg");
    city.InitialSize = 200;
    city.CurrentSize = 150;
    city.Flak = 6;
    // The damage column is (200 − 150) / 200 = 25 percent of the initial size, followed by the
    // flak points, 6.
    EXPECT_EQ(CityRow(g, 1), "Hamburg           \t 200\t\t 25\t\t 6");
}

// A name longer than the lists' 18 characters is shown whole, in the rows of the airfields and
// in the unit list's airfield column.
TEST_F(InfoWindow, ANameLongerThanTheNameColumnShowsWhole)
{
    Place(44, KindCode::Airfield, "Wiesbaden-Erbenheim");
    // A 19-character name is neither padded nor cut; the tab follows it directly.
    EXPECT_EQ(AirfieldRow(g, 44), "Wiesbaden-Erbenheim\t 0\t\t ");
    Gruppe(6, "I./NJG 6").BaseAirfield = 44;
    EXPECT_NE(Get_UnitString(g, 6).find("\tWiesbaden-Erbenheim\t"), std::string::npos) << Get_UnitString(g, 6);
}

// --- Header and row clicks ---

TEST_F(InfoWindow, AClickInTheAirfieldHeadersGapRebuildsInTheCurrentOrder)
{
    Place(1, KindCode::Airfield, "A").Condition = 90;
    Place(2, KindCode::Airfield, "B").Condition = 20;
    Windows(g).InfoListKind = InfoList::Airfields;
    Windows(g).SelectedTarget = 42;
    View_Info(g);
    // x = 1300 falls in the status column, so the ascending condition order puts 2 (20) before 1
    // (90).
    lblHeader_MouseDown(g, 1300);  // status
    ASSERT_EQ(TargetRows(), (std::vector<int>{2, 1}));
    fakes.calls.Clear();
    // Both of these x values fall in the gap between headers. Each click keeps the status sort,
    // rebuilds the same order, rewrites the mask caption and plays the click sound once.
    for (int x : {2266, 2430}) {
        lblHeader_MouseDown(g, x);
        EXPECT_EQ(Windows(g).InfoSortColumn, SortColumn::AirfieldStatus);
        EXPECT_EQ(TargetRows(), (std::vector<int>{2, 1}));
        EXPECT_EQ(fakes.mainWindow.Caption(lblMask), "Status (%)");
    }
    EXPECT_EQ(fakes.calls.CountStartingWith(kClick), 2);
    // The rebuild replaces the rows rather than appending to them.
    EXPECT_EQ(ListRows().size(), 2u);
}

TEST_F(InfoWindow, AUnitHeaderClickOutsideTheColumnsListsInIndexOrderSilently)
{
    g.PlayerSide = SideCode::British;
    Squadron(31, "B").Morale = 10;
    Squadron(32, "A").Morale = 90;
    Windows(g).InfoListKind = InfoList::Units;
    View_Info(g);
    // Morale sorts highest first, so 32 (90) comes before 31 (10).
    lblHeader_MouseDown(g, 4100);  // morale
    EXPECT_EQ(UnitRows(), (std::vector<int>{32, 31}));
    lblHeader_MouseDown(g, 7200);  // the British list has no airfield column
    EXPECT_EQ(Windows(g).InfoSortColumn, SortColumn::Morale);
    fakes.calls.Clear();
    // A click beyond every column falls back to index order and plays no click.
    lblHeader_MouseDown(g, 9600);
    EXPECT_EQ(Windows(g).InfoSortColumn, SortColumn::UnitIndexOrder);
    EXPECT_EQ(UnitRows(), (std::vector<int>{31, 32}));
    EXPECT_EQ(fakes.calls.CountStartingWith(kClick), 0);
}

TEST_F(InfoWindow, ARowClickFindsItsTargetThroughTheRowMap)
{
    // Two names alike in their first 18 characters, one longer than its column.
    Place(3, KindCode::City, "Frankfurt am Main Nord");
    Place(8, KindCode::City, "Frankfurt am Main Sud");
    Windows(g).InfoListKind = InfoList::Cities;
    Windows(g).SelectedTarget = 3;
    View_Info(g);
    // The row argument counts from 0, so row 1 is the second entry. It maps to target 8 even
    // though its first 18 characters match those of target 3.
    lstInfo_MouseUp(g, 1);
    EXPECT_EQ(Windows(g).SelectedTarget, 8);
    lstInfo_MouseUp(g, 0);
    EXPECT_EQ(Windows(g).SelectedTarget, 3);
    lstInfo_MouseUp(g, 5);  // no such row
    EXPECT_EQ(Windows(g).SelectedTarget, 3);
}

TEST_F(InfoWindow, OpeningTheUnitListSelectsTheSidesFirstUnit)
{
    Gruppe(1, "I./NJG 1");
    Gruppe(2, "II./NJG 1");
    Windows(g).InfoListKind = InfoList::Units;
    g.SelectedUnit = 2;
    // Opening the unit list replaces the earlier selection with the side's first unit and
    // highlights list item 0.
    View_Info(g);
    EXPECT_EQ(g.SelectedUnit, 1);
    EXPECT_EQ(fakes.mainWindow.State(lstInfo).selectedItem, 0);
    EXPECT_EQ(ListRows().size(), 2u);
    EXPECT_EQ(fakes.mainWindow.State(picInfo).size, (std::pair<int, int>{837, 214}));

    // Row 1 selects unit 2, records it as list row 2 (counting from 1) and resets the Staffel
    // selection to 1.
    lstInfo_MouseUp(g, 1);
    EXPECT_EQ(g.SelectedUnit, 2);
    EXPECT_EQ(Windows(g).UnitListRow, 2);
    EXPECT_EQ(Windows(g).SelectedStaffel, 1);
}

// --- Flak and repair ---

TEST_F(InfoWindow, FlakMovesBetweenReserveAndCityWithinItsLimits)
{
    Target& city = Place(1, KindCode::City, "Essen");
    Windows(g).InfoListKind = InfoList::Cities;
    Windows(g).SelectedTarget = 1;
    // As network host, each flak change is also sent to the other player.
    g.GameType = GameTypeCode::NetworkHost;
    g.FlakTransitLimit = 3;
    struct Case {
        int flak, flakMax, inTransit;
        bool gives;
    } cases[] = {{4, 7, 0, true}, {4, 8, 0, false}, {1, 1, 0, false}, {5, 5, 3, false}};
    for (const Case& c : cases) {
        city.Flak = static_cast<int16_t>(c.flak);
        city.FlakMax = static_cast<int16_t>(c.flakMax);
        g.FlakInTransit = static_cast<int16_t>(c.inTransit);
        g.FlakReserve = 2;
        fakes.network.sent.clear();
        // Button 1 removes a point. The reserve and the maximum stay unchanged, and exactly one
        // network message is sent, only when a point is given.
        imgChangeFlak_Click(g, 1);
        EXPECT_EQ(city.Flak, c.gives ? c.flak - 1 : c.flak) << c.flak << "/" << c.flakMax;
        EXPECT_EQ(g.FlakInTransit, c.gives ? c.inTransit + 1 : c.inTransit);
        EXPECT_EQ(g.FlakReserve, 2) << "a removed point waits in transit";
        EXPECT_EQ(city.FlakMax, c.flakMax);
        EXPECT_EQ(fakes.network.Texts(), c.gives ? std::vector<std::string>{"21\xA6 1\xA6"} : std::vector<std::string>{});
    }

    city.Flak = 9;
    city.FlakMax = 9;
    g.FlakReserve = 1;
    // Button 0 moves a reserve point into the city, raising the maximum along with the flak when
    // the city is already at it.
    imgChangeFlak_Click(g, 0);
    EXPECT_EQ(city.Flak, 10);
    EXPECT_EQ(city.FlakMax, 10);
    EXPECT_EQ(g.FlakReserve, 0);
    fakes.calls.Clear();
    g.FlakReserve = 1;
    // At ten points the add is refused. The refusal sound plays and the labels show 10 and a
    // reserve of 1.
    imgChangeFlak_Click(g, 0);
    EXPECT_EQ(city.Flak, 10) << "ten points at most";
    EXPECT_TRUE(fakes.calls.Contains(kRefusal));
    EXPECT_EQ(fakes.mainWindow.Caption(lblFlak), "City Flak Points:  10");
    EXPECT_EQ(fakes.mainWindow.Caption(LblFlakR), "Flak Reserves:  1");
}

TEST_F(InfoWindow, RepairAddsFifteenPercentForOneGermanPoint)
{
    Target& airfield = Place(42, KindCode::Airfield, "Venlo");
    Windows(g).InfoListKind = InfoList::Airfields;
    Windows(g).SelectedTarget = 42;
    g.GermanCP = 1;
    airfield.Condition = 95;
    // 95 plus 15 would be 110, so the condition caps at 100 and one German point is spent.
    imgRepair_MouseUp(g);
    EXPECT_EQ(airfield.Condition, 100);
    EXPECT_EQ(g.GermanCP, 0);
    EXPECT_EQ(fakes.network.Texts(), std::vector<std::string>{});  // a single-player game records it only
    EXPECT_EQ(fakes.mainWindow.Picture(imgRepair), "581") << "the last point greys the button";
    EXPECT_EQ(fakes.mainWindow.Enabled(imgRepair), false);
    g.GermanCP = 3;
    imgRepair_MouseUp(g);
    EXPECT_EQ(g.GermanCP, 3) << "an intact airfield costs nothing";

    g.GameType = GameTypeCode::NetworkClient;
    // The repair lifts 50 to 65 and spends one of the three points, leaving 2.
    airfield.Condition = 50;
    imgRepair_MouseUp(g);
    // The repair, then the German point it cost.
    EXPECT_EQ(fakes.network.Texts(), (std::vector<std::string>{"140\xA6 42\xA6 65\xA6", "163\xA6 2\xA6 1\xA6"}));
}

}  // namespace
}  // namespace kav
