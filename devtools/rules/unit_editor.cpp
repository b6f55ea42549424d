// The unit editor's rules (see unit_editor.h).
#include "devtools/rules/unit_editor.h"

#include "devtools/rules/typed_number.h"
#include "ports/controls/main_window.h"
#include "ports/game.h"
#include "ports/numbers/fixed_text.h"
#include "ports/numbers/numeric.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/campaign/unit_rules.h"
#include "windows/display/map_clicks.h"
#include "windows/display/mission_panels.h"
#include "windows/display/side_look.h"
#include "windows/display/window_state.h"

namespace kav {

using namespace frmUBuilder;

// A British position is stored as the type itself, so "None" at 0 stores 0 and "Wellington X" at 1
// stores 1.
const std::array<std::string_view, 10> kBritishTypeChoices{
    "None",        "Wellington X", "Stirling III",    "Halifax II",         "Lancaster III",
    "Mosquito IX", "Mosquito II NF", "Mosquito XIX NF", "Beaufighter VIF NF", "Fortress III"};
// A German position p of 1 or more stores type p + 9, so "Do215B-5" at 1 is type 10 and "Fw190A-6"
// at 41 is type 50; position 0 stores 0.
const std::array<std::string_view, 42> kGermanTypeChoices{
    "None",         "Do215B-5",     "Do217J-2",     "Do217N-1/U1",  "Do217N-2/R22", "Do217N-2",
    "Bf110C",       "Bf110D",       "Bf110D-1/U1",  "Bf110E",       "Bf110E-1/U1",  "Bf110F-4",
    "Bf110F-4/U1",  "Bf110F-4a",    "Bf110G-4",     "Bf110G-4/U1",  "Bf110G-4/U5",  "Bf110G-4/U6",
    "Bf110G-4a",    "Bf110G-4a/R1", "Bf110G-4a/R3", "Bf110G-4b/R3", "Bf110G-4c/R3", "Ju88C-2",
    "Ju88C-4",      "Ju88C-6b",     "Ju88R-1",      "Ju88C-6c",     "Ju66G-1",      "He219A-0",
    "He219A-2",     "He219A-5",     "He219A-6",     "He219A-7",     "Ta154A-1",     "Bf109E",
    "Bf109F",       "Bf109G-5",     "Bf109G-6",     "Bf109-G10",    "Fw190A-5",     "Fw190A-6"};
// A British family position is stored as it stands, matching the number in its text: "5 -
// Mosquito" at 5 stores 5.
const std::array<std::string_view, 8> kBritishFamilyChoices{
    "None", "1 - Wellington X", "2 - Stirling III", "3 - Halifax II", "4 - Lancaster III",
    "5 - Mosquito", "6 - Beaufighter", "7 - Fortress III"};
const std::array<std::string_view, 9> kGermanFamilyChoices{
    "None", "8 - Do 215", "9 - Do 217", "10 - Bf 110", "11 - Ju 88", "12 - He 219", "13 - Ta 154",
    "14 - Bf 109", "15 - Fw 190"};

namespace {

// A German list position p >= 1 stands for type p + 9 and family p + 7.
constexpr int kGermanTypeOffset = 9;
// German family positions add 7, so "8 - Do 215" at 1 stores 8 and "15 - Fw 190" at 8 stores 15.
constexpr int kGermanFamilyOffset = 7;
// What New Unit gives the record before the form is saved into it.
constexpr int16_t kNewUnitSpare = 200;
constexpr int16_t kNewUnitActive = 3;
// This lasts only until the unit is next saved, since Update_Unit works effectiveness out again
// from morale and experience.
constexpr int16_t kNewUnitEffectiveness = 73;
constexpr int16_t kNewUnitMorale = 85;
constexpr int16_t kNewUnitExperience = 85;

// The list is cleared first, so a change of side replaces its entries instead of adding to them.
template <class List>
void Fill(WindowControls& window, Control<ControlKind::ComboBox> combo, const List& items)
{
    window.ListClear(combo);
    for (std::string_view item : items) window.ListAddItem(combo, std::string(item));
}

}  // namespace

// Any selection outside the unit slots is written back as the first slot, so every handler that
// reads a unit through this gets a valid index.
int UnitEditor::Current()
{
    if (g_.SelectedUnit < FirstGermanUnit || g_.SelectedUnit > LastBritishUnit)
        g_.SelectedUnit = FirstGermanUnit;
    return g_.SelectedUnit;
}

// The text is kept in texts_ as well as shown, because Update_Unit reads the boxes back through
// Text rather than from the window.
void UnitEditor::Show(TextBox box, const std::string& text)
{
    texts_[{box.name, box.index}] = text;
    window_.SetCaption(box, text);
}

std::string UnitEditor::Text(TextBox box) const
{
    // A box that was never shown or typed into reads as empty, which Store then writes as 0.
    const auto found = texts_.find({box.name, box.index});
    return found == texts_.end() ? std::string() : found->second;
}

// Typing only records the text; the window already shows it.
void UnitEditor::Typed(TextBox box, const std::string& text) { texts_[{box.name, box.index}] = text; }

void UnitEditor::Box_Click(TextBox box)
{
    // Readiness is worked out, so a click does not empty it; any other box is emptied, and saving
    // it then stores 0.
    if (box.name == txtReadiness.name) return;
    Show(box, "");
}

void UnitEditor::Store(TextBox box, int16_t& field) const
{
    // A number outside the 16-bit range leaves the field as it was.
    if (const std::optional<int16_t> v = TypedNumber(Text(box))) field = *v;
}

void UnitEditor::ShowUnitNumber(int unit) { window_.SetCaption(Caption, "Unit Number: " + Str(unit)); }

void UnitEditor::Form_Load()
{
    // The phase is remembered only when the editor is not already that phase, so loading it a
    // second time cannot store the editor's own phase as the one to return to.
    if (g_.GamePhase != GamePhaseCode::UnitEditor) Windows(g_).PhaseUnderUnitEditor = g_.GamePhase;
    g_.GamePhase = GamePhaseCode::UnitEditor;
    Change_Sides();
    int first = FirstGermanUnit;
    // This looks for the first slot holding an active unit of the player's side.
    while (first <= LastBritishUnit && !(g_.Units[first].Active > 0 && g_.Units[first].Side == g_.PlayerSide))
        ++first;
    // A side without units shows slot 1, so that the editor always has a unit to edit.
    g_.SelectedUnit = static_cast<int16_t>(first <= LastBritishUnit ? first : FirstGermanUnit);
    Update_Data();
}

void UnitEditor::Form_Unload()
{
    Windows(g_).MapClickMode = MapClickCode::None;
    // The game goes on in the phase the editor was opened in, unless it has moved on meanwhile.
    if (g_.GamePhase == GamePhaseCode::UnitEditor) g_.GamePhase = Windows(g_).PhaseUnderUnitEditor;
}

void UnitEditor::Change_Sides()
{
    // The lists are refilled only for the British or German side; under any other side they keep
    // their entries.
    if (g_.PlayerSide == SideCode::British || g_.PlayerSide == SideCode::German) {
        const bool british = g_.PlayerSide == SideCode::British;
        window_.LoadPicture(Icon, british ? "\\icons\\RAF.ico" : "\\icons\\Luftwaffe.ico");
        for (int n : StaffelSlots) {
            if (british) Fill(window_, cboACType[n], kBritishTypeChoices);
            else Fill(window_, cboACType[n], kGermanTypeChoices);
        }
        if (british) Fill(window_, cboPType, kBritishFamilyChoices);
        else Fill(window_, cboPType, kGermanFamilyChoices);
    }
    // SelectedUnit is clamped before Select_Next_Unit reads it.
    Current();
    Select_Next_Unit(g_);
    Update_Data();
}

void UnitEditor::Update_Data()
{
    const int u = Current();
    const Unit& unit = g_.Units[u];
    ShowUnitNumber(u);
    Show(txtUName, unit.Name.Trimmed());
    Show(txtMorale, Str(unit.Morale));
    Show(txtExperience, Str(unit.Experience));
    // Readiness shows Unit_Effectiveness, not the record's Effectiveness field.
    Show(txtReadiness, Str(Unit_Effectiveness(g_, u)));
    Show(txtArrivalT, Str(unit.ArrivalTurn));
    Show(txtDepartTurn, Str(unit.DepartureTurn));
    Show(txtNAces, Str(unit.Aces));
    for (int n : StaffelSlots) {
        const int type = unit.SlotType(n);
        // A slot type the type table does not hold shows an empty list text.
        window_.SetCaption(cboACType[n], g_.AircraftTypes.IsValid(type) ? g_.AircraftTypes[type].NAME.Text() : "");
        Show(txtNumAC[n], Str(unit.Ready(n)));
        Show(txtNumACd[n], Str(unit.Repair(n)));
    }
    // The family list shows the stored number, not the text of its entry.
    window_.SetCaption(cboPType, Str(unit.PrimaryType));
    Show(txtNumACd[0], Str(unit.UnitPriority));
    Show(txtNumACd[5], Str(unit.AiAirfield));
    for (int k = 1; k <= 4; ++k) {
        // Each ace list holds only "None", so the only position cboAce_Click can receive from it
        // is 0.
        window_.ListClear(cboAce[k]);
        window_.ListAddItem(cboAce[k], "None");
    }
}

void UnitEditor::Update_Unit(int u)
{
    // A unit number outside the slots saves nothing.
    if (u < FirstGermanUnit || u > LastBritishUnit) return;
    Unit& unit = g_.Units[u];
    unit.Name = Trim(Text(txtUName));
    Store(txtNAces, unit.Aces);
    for (int n : StaffelSlots) Store(txtNumAC[n], unit.Ready(n));
    for (int n : StaffelSlots) Store(txtNumACd[n], unit.Repair(n));
    Store(txtNumACd[0], unit.UnitPriority);
    Store(txtNumACd[5], unit.AiAirfield);
    Store(txtMorale, unit.Morale);
    Store(txtExperience, unit.Experience);
    Store(txtArrivalT, unit.ArrivalTurn);
    Store(txtDepartTurn, unit.DepartureTurn);
    // The sum is taken in 64 bits and then saturated, so a total above 32767 is stored as 32767.
    int64_t total = 0;
    for (int n : StaffelSlots) total += unit.Ready(n) + unit.Repair(n);
    unit.TotalAircraft = Saturate16(total);
    // Effectiveness is morale times experience over 100: morale 80 and experience 90 give 72.
    unit.Effectiveness = Saturate16(Int(static_cast<double>(unit.Morale) * unit.Experience / 100.0));
    Show(txtReadiness, Trim(Str(unit.Effectiveness)));
    // The caps come last; the boxes keep what was typed until the unit is shown again.
    Check_Unit_Limits(g_, u);
}

void UnitEditor::Clear_Form()
{
    // Only the boxes and lists change, not the record; arrival, departure and the two extra boxes
    // keep the last unit's text.
    Show(txtUName, "None");
    for (int n : StaffelSlots) {
        Show(txtNumAC[n], "0");
        Show(txtNumACd[n], "0");
        window_.SetCaption(cboACType[n], "None");
    }
    Show(txtMorale, "70");
    Show(txtExperience, "70");
    Show(txtNAces, "0");
}

void UnitEditor::cmdLastU_Click()
{
    // The shown unit is saved before stepping, so edits made to it carry over.
    Update_Unit(Current());
    Select_Previous_Unit(g_);
    Update_Data();
}

void UnitEditor::cmdNextU_Click()
{
    Update_Unit(Current());
    Select_Next_Unit(g_);
    Update_Data();
}

// Saving happens as soon as OK takes the focus.
void UnitEditor::cmdOK_GotFocus() { Update_Unit(Current()); }

void UnitEditor::cmNewUnit_Click()
{
    // The unit on show is saved before the form is cleared, then the first slot whose Active is 0
    // is sought.
    Update_Unit(Current());
    Clear_Form();
    int slot = FirstGermanUnit;
    while (slot <= LastBritishUnit && g_.Units[slot].Active != 0) ++slot;
    if (slot > LastBritishUnit) {
        // No free slot: the saved unit is shown again, so that the cleared form cannot be
        // saved over it.
        Update_Data();
        return;
    }
    g_.SelectedUnit = static_cast<int16_t>(slot);
    Zero_Unit(g_, slot);
    Unit& unit = g_.Units[slot];
    unit.Name = "None";
    unit.LongName = "";
    // Any player side other than German makes a British unit.
    unit.Side = g_.PlayerSide == SideCode::German ? SideCode::German : SideCode::British;
    unit.Spare1 = kNewUnitSpare;
    unit.Active = kNewUnitActive;
    unit.Effectiveness = kNewUnitEffectiveness;
    unit.Morale = kNewUnitMorale;
    unit.Experience = kNewUnitExperience;
    // A new unit starts without an airfield: a base is a target index, given on the map.
    unit.BaseAirfield = 0;
    // The boxes keep Clear_Form's texts, so the next save of this slot writes them, for instance
    // morale 70, over the values set here.
    ShowUnitNumber(slot);
}

void UnitEditor::cmdKill_Click()
{
    // Every target that names this unit as stationed there is freed before the record is zeroed.
    const int u = Current();
    // The airfield the unit was based at is free again.
    for (int t = 1; t <= LastTarget; ++t)
        if (g_.Targets[t].StationedUnit == u) g_.Targets[t].StationedUnit = 0;
    Zero_Unit(g_, u);
    // After the deletion the editor moves to the previous unit and shows it.
    Select_Previous_Unit(g_);
    Update_Data();
}

void UnitEditor::mnuSide_Click(int side)
{
    if (side != SideCode::British && side != SideCode::German) return;
    // Select_Side may change the selection, so the unit on show is put back before the lists are
    // refilled.
    g_.PlayerSide = static_cast<int16_t>(side);
    // The main window takes the side whole, as the tool bar's ensigns make it; the editor goes on
    // from the unit it shows.
    const int16_t unit = g_.SelectedUnit;
    Select_Side(g_);
    g_.SelectedUnit = unit;
    Change_Sides();
}

void UnitEditor::cboACType_Click(int n, int position)
{
    // Only slots 1 to 4 are read; a position outside the side's list is ignored.
    if (n < 1 || n > 4) return;
    Unit& unit = g_.Units[Current()];
    const bool german = unit.Side == SideCode::German;
    const int count = german ? static_cast<int>(kGermanTypeChoices.size()) : static_cast<int>(kBritishTypeChoices.size());
    if (position < 0 || position >= count) return;
    // A German position of 1 or more takes the type offset, and position 0 stays 0.
    unit.SlotType(n) = static_cast<int16_t>(german && position != 0 ? position + kGermanTypeOffset : position);
}

void UnitEditor::cboPType_Click(int position)
{
    Unit& unit = g_.Units[Current()];
    const bool german = unit.Side == SideCode::German;
    const int count =
        german ? static_cast<int>(kGermanFamilyChoices.size()) : static_cast<int>(kBritishFamilyChoices.size());
    if (position < 0 || position >= count) return;
    unit.PrimaryType = static_cast<int16_t>(german && position != 0 ? position + kGermanFamilyOffset : position);
}

void UnitEditor::cboAce_Click(int k, int position)
{
    Unit& unit = g_.Units[Current()];
    // Only the first two ace lists are stored; k of 3 or 4 changes nothing.
    if (k == 1) unit.Ace1 = static_cast<int16_t>(position);
    if (k == 2) unit.Ace2 = static_cast<int16_t>(position);
}

}  // namespace kav
