// The unit list of the information window: the row of each unit and the list with the unit
// command panel beside it (see info_window.h).
#include "ports/controls/pictures.h"
#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/protocol/wait.h"
#include "windows/display/mission_panels.h"
#include "windows/display/window_state.h"
#include "windows/panels/info_window.h"
#include "windows/panels/panel_steps.h"
#include "windows/panels/unit_commands.h"

namespace kav {

namespace {

using namespace frmKAV;

// The columns follow the tab order in which Get_UnitString builds each row.
constexpr const char* kUnitHeader =
    "  Unit Name   Effectiveness  F/NF     A/C Type"
    "               Morale          Experience # Aces"
    "      Airfield                  Status";

// A British unit always shows its first slot's type. A German unit shows "Mixed Types" when any of
// its four slots differs from the first.
std::string AircraftColumn(const Game& g, const Unit& u)
{
    const bool oneType = u.SlotType1 == u.SlotType2 && u.SlotType1 == u.SlotType3 && u.SlotType1 == u.SlotType4;
    if (oneType || g.PlayerSide == SideCode::British) return std::string(Aircraft_Name(u.SlotType1));
    return "Mixed Types";
}

// A base outside the targets (a damaged record) is shown as no base.
std::string AirfieldColumn(const Game& g, const Unit& u)
{
    // Every unit of a British player reads England; the German player's units show their base, or
    // None.
    if (g.PlayerSide != SideCode::German) return "England\t";
    if (u.BaseAirfield > 0 && g.Targets.IsValid(u.BaseAirfield)) return ListName(g.Targets[u.BaseAirfield].Name);
    return "None\t";
}

// The effectiveness button is greyed for the week's special event, for a German selected unit in
// Recovery, or after the last campaign week. A British unit's status is not checked here.
bool EffectivenessStopped(const Game& g)
{
    if (EffectivenessStoppedThisWeek(g)) return true;
    if (g.PlayerSide == SideCode::German && g.Units.IsValid(g.SelectedUnit) &&
        g.Units[g.SelectedUnit].Status == StatusCode::Recovery)
        return true;
    return g.Week > CampaignWeeks;
}

}  // namespace

// Builds one tab-separated row in header order. F/NF is ready over repair, each summed across the
// four Staffeln; for example Ready 3, 4, 0, 2 gives 9.
std::string Get_UnitString(Game& g, int u)
{
    const Unit& unit = g.Units[u];
    const int ready = unit.Ready1 + unit.Ready2 + unit.Ready3 + unit.Ready4;
    const int repair = unit.Repair1 + unit.Repair2 + unit.Repair3 + unit.Repair4;
    std::string row = ListName(unit.Name);
    row += "\t" + Str(unit.Effectiveness) + "%";
    row += "\t " + std::to_string(ready) + " /" + Str(repair);
    row += "\t" + AircraftColumn(g, unit);
    row += "\t" + Rating_Text(unit.Morale);
    row += "\t\t" + Str(unit.Experience);
    row += "\t" + Str(unit.Aces);
    row += "\t" + AirfieldColumn(g, unit);
    row += "\t" + std::string(Unit_Status_Text(unit.Status));
    return row;
}

// Rebuilds every row. Sorting happens only when UnitListResort is -1, and the flag is set back to
// 0 at the end.
void Unit_Info(Game& g)
{
    WindowControls window = MainWindow(g);
    window.SetSize(lblHeader, 1074, window.Height(lblHeader));
    window.SetCaption(lblHeader, kUnitHeader);
    window.SetSize(lstInfo, 660, window.Height(lstInfo));
    window.Move(lstInfo, 0, 15);
    window.ListClear(lstInfo);
    window.BringOut(lstInfo);
    window.Move(picUInfo, 661, 15);
    window.SetSize(picUInfo, window.Width(picUInfo), 753);
    window.Move(picInfo, 187, 0);
    window.SetSize(picInfo, 837, window.Height(picInfo));
    // Sorting comes before the fill because the rows follow UnitListMap.
    if (Windows(g).UnitListResort == -1) Sort_Units(g);
    for (int r = 1; r <= g.UnitListCount; ++r) window.ListAddItem(lstInfo, Get_UnitString(g, g.UnitListMap.At(r)));
    if (g.PlayerSide == SideCode::German) {
        window.SetEnabled(cboAirfield, true);
        Update_Airfields(g);
    } else {
        window.ListClear(cboAirfield);
        window.SetCaption(cboAirfield, "England");
        window.SetEnabled(cboAirfield, false);
    }
    Wait_Ms(g, 10);
    // When SelectedUnit is not in the list, UnitListRow keeps its earlier value.
    for (int r = 1; r <= g.UnitListCount; ++r) {
        if (g.UnitListMap.At(r) == g.SelectedUnit) {
            Windows(g).UnitListRow = static_cast<int16_t>(r);
            break;
        }
    }
    Guarded([&] { SelectListRow(window, Windows(g).UnitListRow, g.UnitListCount); });
    Guarded([&] { Get_Unit(g, g.SelectedUnit); });
    Guarded([&] { Unit_Stats(g, g.SelectedUnit); });
    // This runs after Unit_Stats, so the effectiveness button follows EffectivenessStopped
    // whatever Unit_Stats set it to.
    Guarded([&] {
        const bool stopped = EffectivenessStopped(g);
        window.SetEnabled(imgUnitS[0], !stopped);
        window.SetPicture(imgUnitS[0], stopped ? Picture::UnitCommandsGreyed[0] : Picture::UnitCommands[0]);
    });
    Guarded([&] {
        if (Windows(g).InfoSortColumn == SortColumn::UnitName) {
            window.SetCaption(lblMask, "Unit Name");
            window.Move(lblMask, 6, 0);
        }
    });
    Guarded([&] {
        window.BringOut(lblMask);
        window.BringOut(picInfo);
    });
    Windows(g).UnitListResort = 0;
}

}  // namespace kav
