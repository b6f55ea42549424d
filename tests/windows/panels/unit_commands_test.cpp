// The unit commands: status changes and withdrawals from raids, the refusals for want of points,
// the transfer, the command buttons' state, replacements and re-equipment against the pools, and
// the airplane data window.
#include "windows/display/window_state.h"
#include "windows/panels/unit_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ports/controls/frmKAV_controls.h"
#include "ports/game.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/mission.h"
#include "ports/records/special_event.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "tests/fakes/recording_services.h"
#include "windows/display/mouse_buttons.h"  // beside unit_commands.h: the buttons are defined once
#include "windows/display/mission_panels.h"
#include "windows/panels/info_window.h"

namespace kav {
namespace {

using namespace frmKAV;

// A refusal is recognised by this recorded sound call; the refusal tests look for it in
// fakes.calls after each command that the rules turn down.
constexpr const char* kRefusal = "Play_SoundBuffer 33 restart once";
// Indices into g.AircraftTypes that the fixture fills in: the squadrons fly kCommandedLancaster,
// the Gruppen fly kBf110, and the rest serve the re-equipment, pool and data-window tests.
constexpr int kCommandedLancaster = 4;
constexpr int kBeaufighter = 8;
constexpr int kMosquitoNF = 7;
constexpr int kBf110 = 23;
constexpr int kTa154 = 45;

// The base state is a British player planning in week 21 with 5 points on each side, British
// squadrons 31 to 33 and German Gruppe 1, each active from turn 1 to turn 44.
class UnitCommands : public ::testing::Test {
protected:
    UnitCommands()
    {
        g.services = fakes.AsServices();
        // The refusal checks depend on the sound call being recorded with this setting.
        g.SoundOn = -1;
        // Week 21 is the week the night-fighter re-equipment test relies on when it expects the
        // Mosquito rather than the Beaufighter.
        g.Week = 21;
        g.GamePhase = GamePhaseCode::Planning;
        g.PlayerSide = SideCode::British;
        g.BritishCP = 5;
        g.GermanCP = 5;
        Type(kCommandedLancaster, "Lancaster III", FamilyCode::LancasterIII);
        Type(kBeaufighter, "Beaufighter VIF", FamilyCode::Beaufighter).GUN1 = 4;
        Type(kMosquitoNF, "Mosquito XIX NF", FamilyCode::Mosquito).GUN1 = 4;
        Type(kBf110, "Bf 110G-4", FamilyCode::Bf110);
        Type(kTa154, "Ta 154A", FamilyCode::Ta154);
        // These three squadrons fill list rows 0, 1 and 2 in unit order; the status messages in
        // the selection test name 31, 32 and 33 in that order.
        for (int u = 31; u <= 33; ++u) Squadron(u);
        Gruppe(1);
    }

    // Returns the stored entry by reference so that a caller can set further fields, such as GUN1,
    // in the same statement.
    AircraftType& Type(int id, const char* name, int family)
    {
        AircraftType& t = g.AircraftTypes.Writable()[id];
        t.NAME = name;
        t.BTYPE = static_cast<int16_t>(family);
        t.IMAGE = "212";
        return t;
    }
    // Each squadron starts with 16 ready Lancasters in slot 1; the raid and replacement tests
    // build their numbers from that 16.
    Unit& Squadron(int u)
    {
        Unit& unit = g.Units[u];
        unit.Side = SideCode::British;
        unit.Active = 1;
        unit.ArrivalTurn = 1;
        unit.DepartureTurn = 44;
        unit.Name = "No. " + std::to_string(u) + " Sqn";
        unit.SlotType1 = kCommandedLancaster;
        unit.Ready1 = 16;
        return unit;
    }
    // A Gruppe carries the Bf 110 in all four slots but sets no ready count, so tests that need
    // aircraft set Ready fields themselves.
    Unit& Gruppe(int u)
    {
        Unit& unit = g.Units[u];
        unit.Side = SideCode::German;
        unit.Active = 1;
        unit.ArrivalTurn = 1;
        unit.DepartureTurn = 44;
        unit.Name = "I./NJG " + std::to_string(u);
        unit.SlotType1 = unit.SlotType2 = unit.SlotType3 = unit.SlotType4 = kBf110;
        return unit;
    }
    // Choosing the unit list kind before View_Info makes the info panel list units, which every
    // row-indexed command below needs.
    void OpenUnitList()
    {
        Windows(g).InfoListKind = InfoList::Units;
        View_Info(g);
    }
    // A refusal also starts tmrFlash; a timer that was never set counts as not flashing.
    bool Flashed() const { return fakes.mainWindow.Timer(tmrFlash).enabled.value_or(false); }

    fakes::FakeServices fakes;
    Game g;
};

// --- Status ---

TEST_F(UnitCommands, RestingARaidsSquadronsWithdrawsThemAndFinallyClearsTheRaid)
{
    // The raid's 40 aircraft are the two squadrons' ready counts, 16 + 24, so each withdrawal can
    // be checked by subtraction.
    Mission& raid = g.Missions[31];
    raid.Side = SideCode::British;
    raid.Aircraft = 40;
    raid.Squadrons = 2;
    g.Units[31].Mission = 31;
    g.Units[31].Status = StatusCode::Committed;
    g.Units[32].Mission = 31;
    g.Units[32].Status = StatusCode::Committed;
    g.Units[32].Ready1 = 24;
    OpenUnitList();
    // The points are lowered after the list opens, so the final value of 5 can only come from the
    // cleared raid giving back 2.
    g.BritishCP = 3;

    // Resting row 0, squadron 31, takes its 16 aircraft off the raid: 40 − 16 = 24, and 2 − 1
    // squadrons.
    cboUStatus_Click(g, StatusCode::Rest, {0});
    EXPECT_EQ(raid.Aircraft, 24);
    EXPECT_EQ(raid.Squadrons, 1);
    EXPECT_EQ(g.Units[31].Mission, 0);
    EXPECT_EQ(g.Units[31].Status, StatusCode::Rest);

    cboUStatus_Click(g, StatusCode::Alert, {1});  // Alert for a committed squadron withdraws it too
    EXPECT_EQ(g.Units[32].Mission, 0);
    // With its last squadron gone, the raid drops to zero and is cleared, which returns its
    // points: 3 + 2 = 5.
    EXPECT_EQ(raid.Squadrons, 0);
    EXPECT_EQ(raid.Aircraft, 0);
    EXPECT_EQ(g.BritishCP, 5) << "the cleared raid's 2 points come back";
}

TEST_F(UnitCommands, EverySelectedRowChangesAndTheLastStaysSelected)
{
    // As network host, every status change is sent to the peer; the messages from opening the list
    // are cleared so only the three changes remain.
    g.GameType = GameTypeCode::NetworkHost;
    OpenUnitList();
    fakes.network.sent.clear();
    cboUStatus_Click(g, StatusCode::Training, {0, 1, 2});
    EXPECT_EQ(fakes.network.Texts(), (std::vector<std::string>{"23\xA6 31\xA6 1\xA6", "23\xA6 32\xA6 1\xA6", "23\xA6 33\xA6 1\xA6"}));
    // The list's selection is zero-based (row 2), while UnitListRow holds the same row counted
    // from one (3).
    EXPECT_EQ(fakes.mainWindow.State(lstInfo).selectedItem, 2);
    EXPECT_EQ(Windows(g).UnitListRow, 3);
    EXPECT_NE(fakes.mainWindow.State(lstInfo).listItems[1].find("\tTraining"), std::string::npos);
}

// The unit panel follows the change: it shows the last changed unit with its new status, and
// the German player's range ring is drawn again for it (a Gruppe sent to training has none).
TEST_F(UnitCommands, TheUnitPanelShowsTheNewStatusAtOnce)
{
    g.PlayerSide = SideCode::German;
    Gruppe(2);
    OpenUnitList();
    ASSERT_EQ(fakes.mainWindow.Caption(lblStatus), "Status: Alert");

    struct Case {
        int16_t status;
        std::vector<int> rows;
        const char* line;
    };
    const Case cases[] = {{StatusCode::Training, {0}, "Status: Training"},
                          {StatusCode::Rest, {0, 1}, "Status: Rest"},
                          {StatusCode::Alert, {1}, "Status: Alert"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Calls are cleared for each case so that the range-ring check sees only this click's
        // drawing.
        fakes.mainWindow.calls.Clear();
        cboUStatus_Click(g, c.status, c.rows);
        // UnitListMap is indexed from one, so list row r maps to its unit through At(r + 1).
        const int last = g.UnitListMap.At(c.rows.back() + 1);
        EXPECT_EQ(g.SelectedUnit, last);
        EXPECT_EQ(fakes.mainWindow.Caption(lblUName), g.Units[last].Name.Trimmed());
        EXPECT_EQ(fakes.mainWindow.Caption(lblStatus), c.line);
        EXPECT_TRUE(fakes.mainWindow.calls.Contains("Draw_RangeRing " + std::to_string(last)));
    }
}

// --- Points ---

TEST_F(UnitCommands, WithoutPointsEffectivenessAndUpgradeAreRefusedButStatusWorks)
{
    OpenUnitList();
    g.BritishCP = 0;
    g.Units[31].Morale = 50;
    // Command 0 (effectiveness) and command 4 (upgrade) both need points; with none, each is
    // refused and flashes.
    for (int command : {0, 4}) {
        fakes.calls.Clear();
        imgUnitS_Click(g, command);
        EXPECT_TRUE(fakes.calls.Contains(kRefusal)) << command;
        EXPECT_TRUE(Flashed());
    }
    // Morale is unchanged, so the refused effectiveness command did nothing.
    EXPECT_EQ(g.Units[31].Morale, 50);
    // Compared with NE rather than EQ false because the replacement combo may never have been
    // given a visibility.
    EXPECT_NE(fakes.mainWindow.Visible(cboReplaceA), true);
    fakes.calls.Clear();
    // Command 2 (status) costs nothing, so it still opens the status combo.
    imgUnitS_Click(g, 2);
    EXPECT_FALSE(fakes.calls.Contains(kRefusal));
    EXPECT_EQ(fakes.mainWindow.Visible(cboUStatus), true);
}

TEST_F(UnitCommands, TheTransferGoesWithoutPointsOnlyInTheFreePlacementWeek)
{
    g.PlayerSide = SideCode::German;
    g.GermanCP = 0;
    // Only free setup 2 in week 1 admits the transfer at zero points; a later week or setup 0
    // refuses it.
    struct Case {
        int setup, week;
        bool admitted;
    } cases[] = {{2, 1, true}, {2, 2, false}, {0, 1, false}};
    for (const Case& c : cases) {
        g.GermanSetup = static_cast<int16_t>(c.setup);
        g.Week = static_cast<int16_t>(c.week);
        // Reset before each case so that an admission in an earlier case cannot make a later one
        // pass; admission shows as MapClickMode becoming 120.
        Windows(g).MapClickMode = 0;
        imgUnitS_Click(g, 1);
        EXPECT_EQ(Windows(g).MapClickMode == 120, c.admitted) << c.setup << " week " << c.week;
    }
}

TEST_F(UnitCommands, ATransferChargesAndTellsThePeerOnlyForARealAirfield)
{
    g.PlayerSide = SideCode::German;
    g.GameType = GameTypeCode::NetworkClient;
    g.Targets[42].Kind = KindCode::Airfield;
    g.Targets[42].Name = "Venlo";
    g.Targets[7].Kind = KindCode::Airfield;
    g.Targets[7].Name = "Deelen";
    g.Targets[7].StationedUnit = 1;
    g.Units[1].BaseAirfield = 7;
    g.SelectedUnit = 1;
    // "Nowhere" names no airfield target, so nothing is charged and nothing is sent.
    cboAirfield_Click(g, "Nowhere");
    EXPECT_EQ(g.GermanCP, 5);
    EXPECT_TRUE(fakes.network.sent.empty());
    // A real airfield moves the base, swaps the stationed unit from target 7 to target 42, costs
    // one point (5 to 4) and sends two messages.
    cboAirfield_Click(g, "Venlo");
    EXPECT_EQ(g.Units[1].BaseAirfield, 42);
    EXPECT_EQ(g.Targets[42].StationedUnit, 1);
    EXPECT_EQ(g.Targets[7].StationedUnit, 0);
    EXPECT_EQ(g.GermanCP, 4);
    // The literal is split so that the digit after \xA6 is not read as part of the hex escape.
    EXPECT_EQ(fakes.network.Texts(), (std::vector<std::string>{"24\xA6" "1\xA6 1\xA6 42\xA6", "163\xA6 2\xA6 1\xA6"}));
    // After the move the list offers Deelen, now free, and not Venlo, now holding unit 1.
    Update_Airfields(g);
    EXPECT_EQ(fakes.mainWindow.State(cboAirfield).listItems, std::vector<std::string>{"Deelen"});
}

// --- The command buttons ---

TEST_F(UnitCommands, RecoveryAndTheCampaignsEndGreyEveryButton)
{
    struct Case {
        int status, week;
        bool enabled;
    } cases[] = {{StatusCode::Recovery, 10, false}, {StatusCode::Alert, 45, false}, {StatusCode::Committed, 44, true}};
    for (const Case& c : cases) {
        g.Units[31].Status = static_cast<int16_t>(c.status);
        g.Week = static_cast<int16_t>(c.week);
        Unit_Stats(g, 31);
        for (int i = 0; i <= 6; ++i) EXPECT_EQ(fakes.mainWindow.Enabled(imgUnitS[i]), c.enabled) << c.status << " " << i;
    }
    // The last case leaves the buttons enabled, so this is the first button's normal picture; the
    // seventh button's picture is then checked under Recovery.
    EXPECT_EQ(fakes.mainWindow.Picture(imgUnitS[0]), "512");
    g.Units[31].Status = StatusCode::Recovery;
    Unit_Stats(g, 31);
    EXPECT_EQ(fakes.mainWindow.Picture(imgUnitS[6]), "646");
}

// A week whose special event takes "Increase Effectiveness" from the player's side greys it when
// the list opens and keeps it greyed for every unit the player then clicks or steps to; the other
// side's stop and a week without one leave it usable.
TEST_F(UnitCommands, TheWeeksEffectivenessStopHoldsForEveryUnitShown)
{
    struct Case {
        int side, eventType;
        bool stopped;
    } cases[] = {{SideCode::British, 3, true},  {SideCode::German, 7, true},   {SideCode::British, 7, false},
                 {SideCode::German, 3, false},  {SideCode::British, 0, false}};
    for (const Case& c : cases) {
        g.PlayerSide = static_cast<int16_t>(c.side);
        // The event sits in table slot 2, and CurrentEvent points to it.
        g.SpecialEvents.Writable()[2].TYPE = static_cast<int16_t>(c.eventType);
        g.CurrentEvent = 2;
        OpenUnitList();
        EXPECT_EQ(fakes.mainWindow.Enabled(imgUnitS[0]), !c.stopped) << c.side << " " << c.eventType << " on opening";
        // A click on a row shows its unit in the panel.
        lstInfo_MouseUp(g, 0);
        EXPECT_EQ(fakes.mainWindow.Enabled(imgUnitS[0]), !c.stopped) << c.side << " " << c.eventType << " after a click";
        // A stopped button also shows a different picture.
        EXPECT_EQ(fakes.mainWindow.Picture(imgUnitS[0]), c.stopped ? "561" : "512");
        EXPECT_EQ(fakes.mainWindow.Enabled(imgUnitS[2]), true) << "the other commands stay";
    }
}

// --- Replacements ---

TEST_F(UnitCommands, ReplacementsStopAtAuthorisedStrength)
{
    *g.ReplacementPool(FamilyCode::LancasterIII) = 5;
    OpenUnitList();
    // 20 ready plus 3 in repair is 23; one replacement brings the total to 24, the authorised
    // strength, and takes one aircraft from the pool (5 to 4).
    Unit& sqn = g.Units[31];
    sqn.Ready1 = 20;
    sqn.Repair1 = 3;
    sqn.Experience = 70;
    sqn.Morale = 70;
    imgUnitS_Click(g, 3);
    imgRAc_Click(g);
    EXPECT_EQ(sqn.Ready1, 21);
    EXPECT_EQ(sqn.TotalAircraft, 24);
    EXPECT_EQ(*g.ReplacementPool(FamilyCode::LancasterIII), 4);
    // Unlike re-equipment, a replacement leaves experience and morale as they were.
    EXPECT_EQ(sqn.Experience, 70);
    EXPECT_EQ(sqn.Morale, 70);
    // At full strength a second click draws nothing and shows a message box instead.
    imgRAc_Click(g);
    ASSERT_EQ(fakes.dialogs.answerBoxes.size(), 1u);
    EXPECT_EQ(fakes.dialogs.answerBoxes[0].text, "   Squadron is currently at authorized strength!");
    EXPECT_EQ(fakes.dialogs.answerBoxes[0].title, "  Command Message");
    EXPECT_EQ(sqn.Ready1, 21);

    g.PlayerSide = SideCode::German;
    *g.ReplacementPool(FamilyCode::Bf110) = 5;
    OpenUnitList();
    // 9 ready plus 3 in repair already fills the Staffel, so even the first click is answered with
    // the message box.
    g.Units[1].Ready1 = 9;
    g.Units[1].Repair1 = 3;
    imgUnitS_Click(g, 3);
    imgRAc_Click(g);
    EXPECT_EQ(fakes.dialogs.answerBoxes.back().text, "   Staffel is currently at authorized strength!");
    EXPECT_EQ(g.Units[1].Ready1, 9);
}

TEST_F(UnitCommands, AnEmptyPoolStaysAtZero)
{
    *g.ReplacementPool(FamilyCode::LancasterIII) = 0;
    OpenUnitList();
    imgUnitS_Click(g, 3);
    fakes.calls.Clear();
    imgRAc_Click(g);
    EXPECT_EQ(g.Units[31].Ready1, 16);
    EXPECT_EQ(*g.ReplacementPool(FamilyCode::LancasterIII), 0);
    EXPECT_TRUE(fakes.calls.Contains(kRefusal));
    // A negative adjustment to an empty pool still leaves it at zero rather than going below.
    ID_Replacements(g, FamilyCode::LancasterIII, -3);
    EXPECT_EQ(*g.ReplacementPool(FamilyCode::LancasterIII), 0);
}

TEST_F(UnitCommands, AStaffelWithoutAPoolTakesNoReplacements)
{
    g.PlayerSide = SideCode::German;
    *g.ReplacementPool(FamilyCode::Bf110) = 9;
    Unit& gruppe = g.Units[1];
    // Slot 2 holds the Ta 154, whose family has no pool in this setup.
    gruppe.SlotType2 = kTa154;
    gruppe.Ready2 = 4;
    OpenUnitList();
    imgAirplane_MouseDown(g, 1, MouseButton::Left);
    imgUnitS_Click(g, 3);  // the Bf 110 pool is shown
    imgAirplane_MouseDown(g, 2, MouseButton::Left);
    imgUnitS_Click(g, 3);  // the Ta 154 has none: the counter keeps the Bf 110's
    // Opening replacements for the Ta 154 leaves the counter at the Bf 110's 9, but the click is
    // still refused and neither pool nor slot changes.
    EXPECT_EQ(Windows(g).PoolCount, 9);
    fakes.calls.Clear();
    imgRAc_Click(g);
    EXPECT_EQ(gruppe.Ready2, 4);
    EXPECT_EQ(*g.ReplacementPool(FamilyCode::Bf110), 9);
    EXPECT_TRUE(fakes.calls.Contains(kRefusal));
}

TEST_F(UnitCommands, ReequippingAFullStaffelWithItsOwnTypeChangesNothing)
{
    g.PlayerSide = SideCode::German;
    g.Week = 10;
    // In week 10, production entry 1 offers type 30, which is the Staffel's own type in slot 1.
    g.ProductionTypes[1] = 14;
    g.ProductionTypes[2] = 30;
    Type(30, "Bf 110G-4b/R3", FamilyCode::Bf110);
    Type(14, "Do 217N-2", FamilyCode::Do217);
    Unit& gruppe = g.Units[1];
    gruppe.SlotType1 = 30;
    gruppe.Ready1 = 12;
    gruppe.Experience = 80;
    *g.ReplacementPool(FamilyCode::Bf110) = 6;
    OpenUnitList();
    imgUnitS_Click(g, 4);
    cboReplaceA_Click(g, 1);  // weeks 10..14: type 30, the Staffel's own
    ASSERT_EQ(Windows(g).ProposedType, 30);
    imgRAc_Click(g);
    // Re-equipping with the same type changes nothing: no aircraft, experience, points or pool are
    // used.
    EXPECT_EQ(gruppe.Ready1, 12);
    EXPECT_EQ(gruppe.Experience, 80);
    EXPECT_EQ(g.GermanCP, 5);
    EXPECT_EQ(*g.ReplacementPool(FamilyCode::Bf110), 6);
}

TEST_F(UnitCommands, ANightfighterSquadronDrawsFromThePoolOfItsFinalType)
{
    Unit& sqn = g.Units[31];
    sqn.SlotType1 = kBeaufighter;
    sqn.Ready1 = 10;
    sqn.Experience = 90;
    *g.ReplacementPool(FamilyCode::LancasterIII) = 30;
    *g.ReplacementPool(FamilyCode::Mosquito) = 8;
    OpenUnitList();
    imgUnitS_Click(g, 4);
    cboReplaceA_Click(g, 3);  // "Lancaster III"
    imgRAc_Click(g);
    // Choosing the Lancaster entry gives a Beaufighter squadron the Mosquito NF in week 21; one
    // aircraft comes from the Mosquito pool (8 to 7), the Lancaster pool stays at 30, experience
    // falls from 90 to 66, and one point is spent.
    EXPECT_EQ(sqn.SlotType1, kMosquitoNF) << "week 21";
    EXPECT_EQ(sqn.Ready1, 1);
    EXPECT_EQ(*g.ReplacementPool(FamilyCode::Mosquito), 7);
    EXPECT_EQ(*g.ReplacementPool(FamilyCode::LancasterIII), 30);
    EXPECT_EQ(sqn.Experience, 66);
    EXPECT_EQ(g.BritishCP, 4);
}

// --- The airplane data window ---

TEST_F(UnitCommands, TheDataWindowsTwoForms)
{
    g.PlayerSide = SideCode::German;
    g.SelectedUnit = 1;
    // A right-click opens the narrow form of the data window (152 wide at 200, 400); choosing a
    // proposed type switches it to the wide form (288 wide at 350, 250).
    imgAirplane_MouseDown(g, 1, MouseButton::Right);
    EXPECT_EQ(fakes.mainWindow.PositionOf(picPlaneData), (fakes::Position{200, 400}));
    EXPECT_EQ(fakes.mainWindow.State(picPlaneData).size, (std::pair<int, int>{152, 158}));
    EXPECT_EQ(fakes.mainWindow.Caption(lblPData[0]), "Bf 110G-4");
    cboReplaceA_Click(g, 2);
    EXPECT_EQ(fakes.mainWindow.PositionOf(picPlaneData), (fakes::Position{350, 250}));
    EXPECT_EQ(fakes.mainWindow.State(picPlaneData).size, (std::pair<int, int>{288, 158}));
}

// A Gruppe picked in the raid panel's list of hunters becomes the selected one as any other
// selection does: the Gruppe shown before loses its selected icon, also in a paused night, where
// no pulse redraws the icons.
TEST_F(UnitCommands, AHunterPickedInTheRaidPanelTakesTheSelectionFromTheGruppeShownBefore)
{
    g.PlayerSide = SideCode::German;
    // Between pulses the night is paused, so only the selection change itself can redraw the
    // icons.
    g.GamePhase = GamePhaseCode::BetweenPulses;
    for (int u : {1, 2}) {
        Gruppe(u);
        Mission& sortie = g.Missions[u];
        sortie.Side = SideCode::German;
        sortie.MissionType = TypeCode::GermanNightfighter;
        sortie.Activity = ActivityCode::Flying;
        sortie.Order = OrderCode::Hunt;
        sortie.TargetRaid = 33;
        sortie.Endurance = 20;
        sortie.Unit = static_cast<int16_t>(u);
    }
    g.SelectedUnit = 1;
    // Unit 1 is drawn with the selected icon first, so the switch to the unselected icon can be
    // seen.
    Set_Mission_Icon(g, 1);
    ASSERT_EQ(fakes.mainWindow.Picture(imgMission[1]), "\\icons\\te2.ico");

    // Picking by name makes unit 2 selected and records unit 1 as the previous unit; the two icons
    // change places.
    lstInterceptors_Click(g, g.Units[2].Name.Text());

    EXPECT_EQ(g.SelectedUnit, 2);
    EXPECT_EQ(g.PreviousUnit, 1);
    EXPECT_EQ(fakes.mainWindow.Picture(imgMission[1]), "\\icons\\te1.ico");
    EXPECT_EQ(fakes.mainWindow.Picture(imgMission[2]), "\\icons\\te2.ico");
    EXPECT_EQ(fakes.mainWindow.Caption(lblUName), "I./NJG 2");
}

}  // namespace
}  // namespace kav
