// The unit editor's rules on a recording window: where it opens, New Unit and Delete, the lists
// by side, the save with its limits and what a typed number the field cannot hold does.
#include "devtools/rules/unit_editor.h"

#include <gtest/gtest.h>

#include "devtools/rules/frmUBuilder_controls.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "tests/devtools/developer_run.h"

namespace kav {
namespace {

using namespace frmUBuilder;

// Fields are initialised in declaration order, so the recording form exists before the editor is
// built over the run's game and that form.
struct UnitEditorTest : ::testing::Test, test::DeveloperRun {
    fakes::FakeMainWindow form{frmUBuilder::AllControls()};
    UnitEditor editor{g(), form};

    // Makes a slot look like a live unit of the given side (Active 1, morale 60, experience 50);
    // every other field keeps what the slot already held.
    void AddUnit(int u, int16_t side, const char* name = "Unit")
    {
        Unit& unit = g().Units[u];
        unit.Name = name;
        unit.Side = side;
        unit.Active = 1;
        unit.Morale = 60;
        unit.Experience = 50;
    }
    // Text goes through the editor's Typed handler, as a keystroke would, so the editor sees the
    // change instead of the form being set behind its back.
    void Type(Control<ControlKind::TextBox> box, const std::string& text) { editor.Typed(box, text); }
};

TEST_F(UnitEditorTest, OpensOnTheSidesLowestUnitWhateverIsSelected)
{
    AddUnit(40, SideCode::British);
    AddUnit(35, SideCode::British, "No. 35 Sqn");
    AddUnit(20, SideCode::German);
    g().PlayerSide = SideCode::British;
    g().SelectedUnit = 40;
    // Form_Load ignores the selected 40 and picks 35, the lowest British slot; German 20 is lower
    // but belongs to the other side.
    editor.Form_Load();
    EXPECT_EQ(g().SelectedUnit, 35);
    EXPECT_EQ(g().GamePhase, GamePhaseCode::UnitEditor);
    EXPECT_EQ(form.Caption(frmUBuilder::Caption), "Unit Number:  35");
    EXPECT_EQ(form.Caption(txtUName), "No. 35 Sqn");
    EXPECT_EQ(form.Picture(Icon), "\\icons\\RAF.ico");
    // The first aircraft-type list for the British side must hold ten entries.
    EXPECT_EQ(form.State(cboACType[1]).listItems.size(), 10u);
    editor.Form_Unload();
    EXPECT_EQ(g().GamePhase, GamePhaseCode::None);
}

TEST_F(UnitEditorTest, ASideWithoutUnitsShowsSlotOne)
{
    AddUnit(40, SideCode::British);
    g().PlayerSide = SideCode::German;
    g().SelectedUnit = 0;
    // With no German unit at all, the editor falls back to slot 1.
    editor.Form_Load();
    EXPECT_EQ(g().SelectedUnit, 1);
    EXPECT_EQ(form.Caption(frmUBuilder::Caption), "Unit Number:  1");
}

TEST_F(UnitEditorTest, NewUnitFillsTheFirstFreeSlotWithoutAnAirfield)
{
    // Slots 1 to 30 are German and 31 to 60 British; clearing slot 12 to a default Unit makes it
    // the first free slot, below the British units.
    for (int u = 1; u <= 60; ++u) AddUnit(u, u <= 30 ? SideCode::German : SideCode::British);
    g().Units[12] = Unit{};
    g().PlayerSide = SideCode::British;
    editor.Form_Load();
    ASSERT_EQ(g().SelectedUnit, 31);
    // The 7 is typed into unit 31's form; New Unit saves the shown unit before moving on, which
    // the check on Units[31] below proves.
    Type(txtArrivalT, "7");
    editor.cmNewUnit_Click();
    EXPECT_EQ(g().SelectedUnit, 12);
    const Unit& fresh = g().Units[12];
    EXPECT_EQ(fresh.Side, SideCode::British);
    EXPECT_EQ(fresh.Active, 3);
    EXPECT_EQ(fresh.Effectiveness, 73);
    EXPECT_EQ(fresh.BaseAirfield, 0);
    EXPECT_EQ(g().Units[31].ArrivalTurn, 7);  // the shown unit was saved first
    EXPECT_EQ(form.Caption(frmUBuilder::Caption), "Unit Number:  12");

    // OK saves the cleared form into the new unit: morale and experience 70.
    editor.cmdOK_GotFocus();
    EXPECT_EQ(fresh.Morale, 70);
    EXPECT_EQ(fresh.Experience, 70);
    EXPECT_EQ(fresh.Effectiveness, 49);
    EXPECT_EQ(fresh.ArrivalTurn, 7);
}

TEST_F(UnitEditorTest, NewUnitWithoutAFreeSlotKeepsTheSavedUnit)
{
    // All 200 slots are filled so no free slot exists; New Unit leaves the selection on 1 and
    // shows that unit again.
    for (int u = 1; u <= 200; ++u) AddUnit(u, u <= 30 ? SideCode::German : SideCode::British, "Kept");
    g().PlayerSide = SideCode::German;
    editor.Form_Load();
    ASSERT_EQ(g().SelectedUnit, 1);
    editor.cmNewUnit_Click();
    EXPECT_EQ(g().SelectedUnit, 1);
    EXPECT_EQ(form.Caption(txtUName), "Kept");
    editor.cmdOK_GotFocus();  // the form shows the unit again, so a save keeps it
    EXPECT_EQ(g().Units[1].Name.Trimmed(), "Kept");
    EXPECT_EQ(g().Units[1].Morale, 60);
}

TEST_F(UnitEditorTest, ListChoicesStoreTheSidesNumbers)
{
    AddUnit(3, SideCode::German);
    g().PlayerSide = SideCode::German;
    editor.Form_Load();
    // The stored number comes from the chosen entry: the last German choice stores 50, entry 0
    // stores 0, and entry 3 stores the number at the head of its text.
    editor.cboACType_Click(1, static_cast<int>(kGermanTypeChoices.size()) - 1);
    EXPECT_EQ(g().Units[3].SlotType1, 50);
    editor.cboACType_Click(2, 0);
    EXPECT_EQ(g().Units[3].SlotType2, 0);
    editor.cboPType_Click(3);  // "10 - Bf 110"
    EXPECT_EQ(g().Units[3].PrimaryType, 10);
}

TEST_F(UnitEditorTest, SaveAppliesTheLimitsAfterTheTypedValues)
{
    AddUnit(5, SideCode::German);
    g().PlayerSide = SideCode::German;
    editor.Form_Load();
    // Morale 150 is clipped to 100, and the ready and repair numbers stored come from the typed 15
    // and 3.
    Type(txtMorale, "150");
    Type(txtExperience, "80");
    Type(txtNumAC[2], "15");
    Type(txtNumACd[2], "3");
    editor.cmdOK_GotFocus();
    const Unit& u = g().Units[5];
    EXPECT_EQ(form.Caption(txtReadiness), "120");
    EXPECT_EQ(u.Morale, 100);
    EXPECT_EQ(u.Experience, 80);
    EXPECT_EQ(u.Effectiveness, 100);
    EXPECT_EQ(u.Ready2, 12);
    EXPECT_EQ(u.Repair2, 0);
}

TEST_F(UnitEditorTest, ANumberTheFieldCannotHoldIsRefused)
{
    AddUnit(5, SideCode::German);
    g().Units[5].ArrivalTurn = 9;
    g().PlayerSide = SideCode::German;
    editor.Form_Load();
    struct Case {
        const char* typed;
        int16_t stored;
    };
    // 40000 and -32769 lie outside int16_t's range of -32768 to 32767, so the stored 9 stays.
    // "12.5 weeks" keeps its leading 12, and text without a leading number, or empty text, stores
    // 0.
    for (const Case c : {Case{"40000", 9}, Case{"-32769", 9}, Case{"12.5 weeks", 12}, Case{"weeks", 0}, Case{"", 0}}) {
        // Each case starts again from 9 so a refused number is told apart from a stored one.
        g().Units[5].ArrivalTurn = 9;
        Type(txtArrivalT, c.typed);
        editor.cmdOK_GotFocus();
        EXPECT_EQ(g().Units[5].ArrivalTurn, c.stored) << c.typed;
    }
}

TEST_F(UnitEditorTest, DeletingTheSidesOnlyUnitStaysOnTheEmptiedSlotAndFreesItsAirfield)
{
    AddUnit(7, SideCode::German);
    AddUnit(40, SideCode::British);
    // Airfield 22 names unit 7 as stationed there, so the delete must clear that back-link.
    g().Units[7].BaseAirfield = 22;
    g().Targets[22].Kind = KindCode::Airfield;
    g().Targets[22].StationedUnit = 7;
    g().PlayerSide = SideCode::German;
    editor.Form_Load();
    ASSERT_EQ(g().SelectedUnit, 7);
    // Unit 7 is the only German unit, so after the delete the selection stays on the emptied slot
    // instead of jumping to British 40.
    editor.cmdKill_Click();
    EXPECT_EQ(g().SelectedUnit, 7);
    EXPECT_EQ(g().Units[7].Active, 0);
    EXPECT_EQ(g().Targets[22].StationedUnit, 0);
    EXPECT_EQ(form.Caption(frmUBuilder::Caption), "Unit Number:  7");
}

TEST_F(UnitEditorTest, TheSideMenuChangesTheSideWithoutSaving)
{
    AddUnit(7, SideCode::German, "Gruppe");
    AddUnit(40, SideCode::British);
    g().PlayerSide = SideCode::German;
    editor.Form_Load();
    // "Renamed" is never saved: switching side reloads from the records, so unit 7 keeps "Gruppe".
    Type(txtUName, "Renamed");
    editor.mnuSide_Click(SideCode::British);
    EXPECT_EQ(g().PlayerSide, SideCode::British);
    EXPECT_EQ(g().SelectedUnit, 40);
    EXPECT_EQ(g().Units[7].Name.Trimmed(), "Gruppe");
    // The side menu also changes the main window's title picture and refills the primary-type list
    // with the British side's eight entries.
    EXPECT_EQ(fakes.mainWindow.Picture(frmKAV::imgTitle), "108");
    EXPECT_EQ(form.State(cboPType).listItems.size(), 8u);
}

}  // namespace
}  // namespace kav
