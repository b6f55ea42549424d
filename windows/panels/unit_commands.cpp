// The seven unit commands, the status and transfer choosers, the unit filter and the interceptor
// list of the raid panel (see unit_commands.h).
#include <array>

#include "ports/controls/pictures.h"
#include "ports/controls/sounds.h"
#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/campaign/command_points.h"
#include "rules/campaign/scenario_settings.h"
#include "rules/campaign/unit_rules.h"
#include "rules/protocol/local_changes.h"
#include "rules/protocol/wait.h"
#include "rules/reports/sounds_and_clips.h"
#include "rules/week/unit_upgrades.h"
#include "windows/display/airfield_display.h"
#include "windows/display/calendar_panels.h"
#include "windows/display/map_click_codes.h"
#include "windows/display/map_views.h"
#include "windows/display/mission_panels.h"
#include "windows/display/window_state.h"
#include "windows/panels/info_window.h"
#include "windows/panels/panel_steps.h"
#include "windows/panels/unit_commands.h"

namespace kav {

namespace {

using namespace frmKAV;

namespace Command {
// These indexes are the i that imgUnitS_Click receives; the same i selects the imgUnitS button and
// its pictures, and RunCommand switches on it, so the three must stay in step with the 0..6 list
// in unit_commands.h.
inline constexpr int Effectiveness = 0, Transfer = 1, Status = 2, Replacements = 3, Reequip = 4;
inline constexpr int AssistedReplacements = 5, AssistedUpgrade = 6;
}  // namespace Command

// Index 0 is refused even when the table accepts it. Every command that reads
// g.Units[g.SelectedUnit] checks here first, so a selection of 0 turns the command into nothing.
bool IsUnit(const Game& g, int u) { return g.Units.IsValid(u) && u >= 1; }

// The first week of a German set-up the player directs places the Gruppen for free.
bool FreePlacementWeek(const Game& g) { return g.GermanSetup == GermanSetupCode::PlayerDirected && g.Week == 1; }

// Only effectiveness, transfer and re-equip are checked against command points; status,
// replacements and the two assisted commands go ahead with none.
bool NeedsPoints(int i)
{
    return i == Command::Effectiveness || i == Command::Transfer || i == Command::Reequip;
}

// A command that costs points is refused without them; only the transfer in the free placement
// week, the one transfer that costs nothing, goes ahead all the same.
bool Refused(const Game& g, int i)
{
    // Worked case: the German player has GermanCP 0 and picks transfer in week 1 of a
    // player-directed set-up. The command needs points and has none, but it is a free-week
    // transfer, so it is not refused. In week 2 the same click is refused.
    if (!NeedsPoints(i)) return false;
    // Any side other than German reads the British pool.
    const int points = g.PlayerSide == SideCode::German ? g.GermanCP : g.BritishCP;
    if (points >= 1) return false;
    return !(i == Command::Transfer && FreePlacementWeek(g));
}

// Shared by replacements (3) and re-equip (4). Storing i as ReplaceMode lets the later
// replacement-button clicks know which of the two is active, because imgUnitS_Click has just reset
// the mode to None.
void PrepareReplacements(Game& g, WindowControls& window, int i)
{
    Windows(g).ReplaceMode = static_cast<int16_t>(i);
    // Staffel slots run 1..4. Outside that range, or without a unit, StaffelType and PoolClass
    // keep their earlier values, so the earlier pool is shown.
    if (Windows(g).SelectedStaffel >= 1 && Windows(g).SelectedStaffel <= 4 && IsUnit(g, g.SelectedUnit)) {
        Windows(g).StaffelType = g.Units[g.SelectedUnit].SlotType(Windows(g).SelectedStaffel);
        Windows(g).PoolClass = static_cast<int16_t>(FamilyOfType(g, Windows(g).StaffelType));
    }
    // A delta of 0 changes no pool; it only refreshes PoolCount and PoolLabel, which the two
    // labels below then show.
    ID_Replacements(g, Windows(g).PoolClass, 0);
    window.SetCaption(lblReplaceA[1], Trim(Windows(g).PoolLabel));
    window.SetCaption(lblReplaceA[0], Str(Windows(g).PoolCount));
}

// The list's reset after the computer-assisted commands, whose own sorting overwrote the row map.
void ResetUnitList(Game& g, WindowControls& window)
{
    // UnitListResort -1 makes Unit_Info call Sort_Units before it refills the rows, which rebuilds
    // UnitListMap; Unit_Info sets it back to 0 when it ends.
    Windows(g).InfoSortColumn = SortColumn::UnitName;
    Windows(g).UnitListResort = -1;
    Windows(g).SelectedStaffel = 1;
    // The first slot's type matches Staffel 1, which was chosen just above.
    if (IsUnit(g, g.SelectedUnit)) Windows(g).PlaneDataType = g.Units[g.SelectedUnit].SlotType1;
    // This is only a fallback: Unit_Info overwrites UnitListRow with the row of SelectedUnit when
    // it finds that unit in the list.
    Windows(g).UnitListRow = 1;
    Unit_Info(g);
    window.SetVisible(picPlaneData, false);
}

// The names of production types first..last of the week, the German type list's items.
void AddProductionTypes(Game& g, WindowControls& window, int first, int last)
{
    // The range is inclusive, so 1..4 adds four items and 5..6 adds two. A type the aircraft table
    // rejects still adds an empty item, which keeps one list position per production slot.
    for (int k = first; k <= last; ++k) {
        const int type = g.ProductionTypes[k];
        window.ListAddItem(cboReplaceA, g.AircraftTypes.IsValid(type) ? g.AircraftTypes[type].NAME.Trimmed() : "");
    }
}

// The re-equip command fills the type chooser, selects position 0 and calls cboReplaceA_Click
// directly for that position, so the proposed type is set before the data window opens.
void OpenTypeList(Game& g, WindowControls& window)
{
    Show_Airfield_Labels(g, 0);
    window.Move(cboReplaceA, 4, 32);
    window.BringOut(cboReplaceA);
    window.ListClear(cboReplaceA);
    // The British list is a fixed six names. A German unit holding Wilde Sau aircraft is offered
    // production slots 5..6; any other German unit is offered slots 1..4.
    if (g.PlayerSide == SideCode::British) {
        for (const char* name : {"Wellington X", "Stirling III", "Halifax II", "Lancaster III", "Mosquito", "Fortress III"})
            window.ListAddItem(cboReplaceA, name);
    } else if (IsUnit(g, g.SelectedUnit) && Has_Wilde_Sau_Aircraft(g, g.SelectedUnit)) {
        AddProductionTypes(g, window, 5, 6);
    } else {
        AddProductionTypes(g, window, 1, 4);
    }
    window.ListSelect(cboReplaceA, 0);
    cboReplaceA_Click(g, 0);
    Unit_Info(g);
    // ProposedType is read after cboReplaceA_Click and Unit_Info have run, and is copied so that
    // Plane_Data mode 2 can compare it in the two-type form.
    Windows(g).PlaneDataProposedType = Windows(g).ProposedType;
    Plane_Data(g, 2);
}

// Runs only after imgUnitS_Click has checked the points and laid out the replacement controls. u
// matters for effectiveness only; the assisted commands act on the whole player side.
void RunCommand(Game& g, WindowControls& window, int i)
{
    const int u = g.SelectedUnit;
    switch (i) {
        case Command::Effectiveness:
            if (!IsUnit(g, u)) return;
            Raise_Effectiveness(g, u);
            Unit_Info(g);
            window.SetVisible(picPlaneData, false);
            break;
        case Command::Transfer:
            Play_Sound(g, Sound::Click);
            Show_Airfield_Labels(g, -1);
            window.BringOut(cboAirfield);
            // Transfer moves nothing here. It opens the airfield chooser and switches map clicks
            // to transfer mode with its own cursor; cboAirfield_Click makes the move and pays its
            // cost.
            Windows(g).MapClickMode = MapClickCode::Transfer;
            window.Service().Load_Cursor(kTransferPointer);
            window.SetVisible(picPlaneData, false);
            break;
        case Command::Status:
            Play_Sound(g, Sound::Click);
            Show_Airfield_Labels(g, 0);
            window.BringOut(cboUStatus);
            window.SetVisible(picPlaneData, false);
            break;
        case Command::Replacements:
            Play_Sound(g, Sound::Click);
            Show_Airfield_Labels(g, 0);
            window.SetVisible(cboReplaceA, false);
            // StaffelType is the value PrepareReplacements just set, or the earlier one. An empty
            // slot (0) hides the button and the pool labels that imgUnitS_Click showed, and
            // prompts the player to re-equip first.
            if (Windows(g).StaffelType == 0) {
                window.SetVisible(imgRAc, false);
                window.SetVisible(lblReplaceA[0], false);
                window.SetVisible(lblReplaceA[1], false);
                Windows(g).InfoMessage = "   Use 'Change Aircraft Type' to equip this unit! ";
                Info_Msg(g);
            }
            window.SetVisible(picPlaneData, false);
            break;
        case Command::Reequip: OpenTypeList(g, window); break;
        case Command::AssistedReplacements:
            Auto_Add_Reinforcements(g, g.PlayerSide);
            // The assisted commands change many units, so the whole list is rebuilt instead of one
            // row.
            ResetUnitList(g, window);
            break;
        case Command::AssistedUpgrade:
            Auto_Upgrade_Units(g, g.PlayerSide);
            ResetUnitList(g, window);
            window.SetTimerEnabled(tmrFlash, true);
            Play_Sound(g, Sound::Teleprinter);
            // The points label is redrawn from the player's current points after the upgrades.
            Show_Command_Points_Label(g, PlayerPoints(g));
            break;
        default: break;
    }
}

}  // namespace

// For every click in 0..6 the order is: sound, cursor reset, a 200 ms pause, then ReplaceMode and
// ReequipPending are cleared. A refused command hides the replacement controls, flashes and
// buzzes, and stops there. Otherwise the controls are shown or hidden and RunCommand runs.
void imgUnitS_Click(Game& g, int i)
{
    // An out-of-range index returns before any sound or state change.
    if (i < 0 || i > 6) return;
    WindowControls window = MainWindow(g);
    Play_Sound(g, Sound::Click);
    window.Service().Load_Cursor(kDefaultPointer);
    Wait_Ms(g, 200);
    // Clearing these on every command stops a replacement mode from an earlier command carrying
    // into this one; PrepareReplacements sets the mode again for 3 and 4.
    Windows(g).ReplaceMode = ReplaceModeCode::None;
    Windows(g).ReequipPending = -1;
    if (Refused(g, i)) {
        HideReplacementControls(window);
        window.SetTimerEnabled(tmrFlash, true);
        Play_Sound(g, Sound::Buzzer);
        return;
    }
    // The controls are made visible before PrepareReplacements fills them. RunCommand may hide
    // them again for replacements when the slot is empty.
    if (i == Command::Replacements || i == Command::Reequip) {
        window.SetVisible(imgRAc, true);
        window.SetVisible(lblReplaceA[0], true);
        window.SetVisible(lblReplaceA[1], true);
        window.SetVisible(cboAirfield, false);
        window.SetVisible(cboUStatus, false);
        PrepareReplacements(g, window, i);
    } else {
        HideReplacementControls(window);
    }
    RunCommand(g, window, i);
    // The hourglass shows for a second after the assisted command has already finished.
    if (i == Command::AssistedReplacements || i == Command::AssistedUpgrade) {
        window.Service().Load_Cursor(kHourglass);
        Wait_Ms(g, 1000);
        window.Service().Load_Cursor(kDefaultPointer);
    }
}

// Shows the pressed picture while the button is held; imgUnitS_MouseUp restores the normal one.
// Any index outside 0..6 is ignored.
void imgUnitS_MouseDown(Game& g, int i)
{
    if (i < 0 || i > 6) return;
    MainWindow(g).SetPicture(imgUnitS[i], Picture::UnitCommandsPressed[static_cast<std::size_t>(i)]);
}

void imgUnitS_MouseUp(Game& g, int i)
{
    if (i >= 0 && i <= 6) MainWindow(g).SetPicture(imgUnitS[i], Picture::UnitCommands[static_cast<std::size_t>(i)]);
    // The 100 ms pause runs even for an out-of-range index.
    Wait_Ms(g, 100);
}

// selectedRows holds 0-based list indexes, so row r matches index r-1. Example: selectedRows {0,3}
// with five rows changes rows 1 and 4, leaves lastChanged at 3 and returns 4. When nothing
// changes, row 1 is selected and 1 is returned.
int Set_Selected_Status(Game& g, int status, const std::vector<int>& selectedRows)
{
    WindowControls window = MainWindow(g);
    window.Service().Load_Cursor(kHourglassAlso);
    // A status outside Alert..Rest stops the loop before its first row, so nothing changes.
    const bool validStatus = status >= StatusCode::Alert && status <= StatusCode::Rest;
    int lastChanged = 0;  // list index of the last changed row; the first row when none changed
    bool changed = false;
    for (int r = 1; r <= g.UnitListCount && validStatus; ++r) {
        bool selected = false;
        // Each row scans the whole selection, so a duplicated index still counts once.
        for (int index : selectedRows) selected = selected || index == r - 1;
        if (!selected) continue;
        const int u = g.UnitListMap.At(r);
        if (!IsUnit(g, u)) continue;
        // SelectedUnit follows every changed unit, so after the loop it is the last one changed.
        g.SelectedUnit = static_cast<int16_t>(u);
        Set_Unit_Status(g, u, status);
        window.ListSetItem(lstInfo, r - 1, Get_UnitString(g, u));
        lastChanged = r - 1;
        changed = true;
    }
    // The unit panel (and the German player's range ring) shows the last changed unit with its
    // new status, not the status it had.
    if (changed) Get_Unit(g, g.SelectedUnit);
    Wait_Ms(g, 100);
    Guarded([&] { SelectListRow(window, lastChanged + 1, g.UnitListCount); });
    window.Service().Load_Cursor(kArrowPointer);
    return lastChanged + 1;
}

// chosen passes straight through as the status value.
void cboUStatus_Click(Game& g, int chosen, const std::vector<int>& selectedRows)
{
    Play_Sound(g, Sound::Click);
    // The chooser also leaves the list's remembered row on the last changed one.
    Windows(g).UnitListRow = static_cast<int16_t>(Set_Selected_Status(g, chosen, selectedRows));
}

// The chosen text is trimmed and compared with each airfield target's trimmed name; the first
// match wins. The move costs 0 in the free placement week and 1 otherwise.
void cboAirfield_Click(Game& g, const std::string& chosenText)
{
    WindowControls window = MainWindow(g);
    Play_Sound(g, Sound::Click);
    window.Service().Load_Cursor(kDefaultPointer);
    const std::string chosen = Trim(chosenText);
    int airfield = 0;
    for (int t = FirstTarget; t <= LastTarget && airfield == 0; ++t)
        if (g.Targets[t].Kind == KindCode::Airfield && g.Targets[t].Name.Trimmed() == chosen) airfield = t;
    const int u = g.SelectedUnit;
    // A name that matches no airfield moves nothing, so it costs nothing and the peer hears of
    // nothing.
    if (airfield != 0 && IsUnit(g, u)) Transfer_Gruppe(g, u, airfield, FreePlacementWeek(g) ? 0 : 1);
    // The chooser is hidden whether or not anything moved, and the list is rebuilt so the row
    // shows the new airfield.
    window.SetVisible(cboAirfield, false);
    Unit_Info(g);
    Show_Airfield_Labels(g, 0);
}

// Only airfields with no StationedUnit are listed, so the transfer chooser never offers an
// occupied field. Unit_Info refills it for the German player.
void Update_Airfields(Game& g)
{
    WindowControls window = MainWindow(g);
    window.ListClear(cboAirfield);
    for (int t = FirstTarget; t <= LastTarget; ++t) {
        const Target& target = g.Targets[t];
        if (target.Kind == KindCode::Airfield && target.StationedUnit == 0) window.ListAddItem(cboAirfield, target.Name.Trimmed());
    }
}

void lblAlert_Click(Game& g, int i)
{
    // Filters run 0..2. The picture is AlertFilterBase + i, so the three filter pictures must be
    // consecutive.
    if (i < 0 || i > 2) return;
    g.UnitFilter = static_cast<int16_t>(i);
    WindowControls window = MainWindow(g);
    window.SetPicture(picAlert, Picture::AlertFilterBase + i);
    window.BringToFront(lblAlert[i]);
}

// Compares the trimmed line with the trimmed names of units 1..LastBritishUnit. Only the first
// match is taken; no match leaves the selection as it was.
void lstInterceptors_Click(Game& g, const std::string& lineText)
{
    const std::string wanted = Trim(lineText);
    for (int u = 1; u <= LastBritishUnit; ++u) {
        if (g.Units[u].Name.Trimmed() != wanted) continue;
        // The Gruppe shown before gives up its selected icon, as at every other selection.
        g.PreviousUnit = g.SelectedUnit;
        g.SelectedUnit = static_cast<int16_t>(u);
        Set_Mission_Icon(g, g.PreviousUnit);
        Get_Unit(g, u);
        return;
    }
}

}  // namespace kav
