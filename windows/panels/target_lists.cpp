// The airfield and city lists of the information window, with the German player's repair and
// flak panels (see info_window.h).
#include "ports/controls/pictures.h"
#include "ports/controls/sounds.h"
#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/campaign/target_destroyed.h"
#include "rules/protocol/local_changes.h"
#include "rules/reports/sounds_and_clips.h"
#include "windows/display/airfield_display.h"
#include "windows/display/window_state.h"
#include "windows/panels/info_window.h"
#include "windows/panels/panel_steps.h"

namespace kav {

namespace {

using namespace frmKAV;

// Captions for lblHeader; AirfieldRow and CityRow build the tab-separated rows shown under them.
constexpr const char* kAirfieldHeader = " Airfield               Status (%)             Occupied";
constexpr const char* kCityHeader = " City                    Size (acres)       Damage (%)             Flak Pts";
// A city takes no more flak once it holds 10 points, and a repair raises an airfield's condition
// by 15, capped at 100.
constexpr int kCityFlakLimit = 10;
constexpr int kRepairStep = 15;
constexpr int kIntact = 100;

// The row of the selected target, from 1; one past the last row when it is not listed.
int RowOfSelectedTarget(const Game& g)
{
    // Rows are counted from 1, as in TargetListMap. With 12 listed targets, a selection that is
    // not listed yields 13, one past the end.
    for (int r = 1; r <= Windows(g).TargetListCount; ++r)
        if (g.TargetListMap.At(r) == Windows(g).SelectedTarget) return r;
    return Windows(g).TargetListCount + 1;
}

}  // namespace

void Show_City_Flak(Game& g, int t)
{
    WindowControls window = MainWindow(g);
    // An invalid target shows 0 city flak, while the reserve and in-transit totals are shown all
    // the same.
    const int flak = g.Targets.IsValid(t) ? g.Targets[t].Flak : 0;
    window.SetCaption(lblFlak, "City Flak Points: " + Str(flak));
    window.SetCaption(LblFlakR, "Flak Reserves: " + Str(g.FlakReserve));
    window.SetCaption(lblFlakMove, "Flak In-Transit: " + Str(g.FlakInTransit));
}

namespace {

void FillRows(Game& g, WindowControls& window, std::string (*row)(const Game&, int))
{
    // Rows go in map order, but entries that are invalid or below FirstTarget add no list item.
    // List positions therefore follow map rows only while every mapped target is valid.
    for (int r = 1; r <= Windows(g).TargetListCount; ++r) {
        const int t = g.TargetListMap.At(r);
        if (g.Targets.IsValid(t) && t >= FirstTarget) window.ListAddItem(lstInfo, row(g, t));
    }
}

bool RemoveRefused(const Game& g, const Target& city)
{
    // Removal is refused when the city holds 1 point or less, when the transit total has reached
    // its limit, or when one point less would fall under half of FlakMax (integer division). With
    // FlakMax 9 the floor is 4, so Flak 5 may drop to 4 but Flak 4 may not drop to 3.
    return city.Flak <= 1 || g.FlakInTransit >= g.FlakTransitLimit || city.Flak - 1 < city.FlakMax / 2;
}

}  // namespace

std::string AirfieldRow(const Game& g, int t)
{
    const Target& airfield = g.Targets[t];
    std::string occupant = " ";
    // The occupant column is blank for an empty airfield. A non-German player only sees Yes, and
    // the German player sees the unit's name, or a blank when the stationed number is not a valid
    // unit.
    if (airfield.StationedUnit != 0) {
        if (g.PlayerSide != SideCode::German) occupant = "Yes";
        else if (g.Units.IsValid(airfield.StationedUnit) && airfield.StationedUnit >= 1)
            occupant = g.Units[airfield.StationedUnit].Name.Trimmed();
    }
    return ListName(airfield.Name) + "\t" + Str(airfield.Condition) + "\t\t" + occupant;
}

std::string CityRow(const Game& g, int t)
{
    const Target& city = g.Targets[t];
    // The columns are name, initial size, percent destroyed and flak points.
    return ListName(city.Name) + "\t" + Str(city.InitialSize) + "\t\t" + Str(Target_Percent_Destroyed(g, t)) + "\t\t" +
           Str(city.Flak);
}

void Airfield_Info(Game& g)
{
    WindowControls window = MainWindow(g);
    window.SetCaption(lblHeader, kAirfieldHeader);
    window.BringToFront(lblHeader);
    int height = 227;
    // The German player gets the repair strip under the list, which grows the window from 227 to
    // 269. The repair button is lit only with at least 1 German command point.
    if (g.PlayerSide == SideCode::German) {
        window.Move(picAirfield, 0, 225);
        window.SetSize(picAirfield, 280, 46);
        window.BringOut(picAirfield);
        const bool points = g.GermanCP >= 1;
        window.SetPicture(imgRepair, points ? Picture::RepairButton : Picture::RepairGreyed);
        window.SetEnabled(imgRepair, points);
        height = 269;
    }
    window.Move(picInfo, 20, 120);
    window.SetSize(picInfo, 280, height);
    window.BringOut(picInfo);
    window.BringOut(imgExit[11]);
    window.Move(imgExit[11], 267, 1);
    window.ListClear(lstInfo);
    window.Move(lstInfo, 0, 15);
    window.SetSize(lstInfo, 280, 212);
    window.BringOut(lstInfo);
    FillRows(g, window, AirfieldRow);
    window.ListSelect(lstInfo, 0);
    const int row = RowOfSelectedTarget(g);
    Guarded([&] { SelectListRow(window, row, Windows(g).TargetListCount); });
    Guarded([&] {
        if (g.Targets.IsValid(Windows(g).SelectedTarget) && Windows(g).SelectedTarget >= FirstTarget) Show_Airfield(g, Windows(g).SelectedTarget);
    });
    Guarded([&] {
        // lblMask takes its caption and moves to the header's left edge only when the list is
        // sorted by airfield name; it is brought out in either case.
        if (Windows(g).InfoSortColumn == SortColumn::AirfieldName) {
            window.SetCaption(lblMask, "Airfield");
            window.Move(lblMask, 3, 0);
        }
    });
    Guarded([&] { window.BringOut(lblMask); });
}

void City_Info(Game& g)
{
    WindowControls window = MainWindow(g);
    // Hides the airfield strip that an earlier airfield list may have left showing.
    window.SetVisible(picAirfield, false);
    int height = 227;
    if (g.PlayerSide == SideCode::German) {
        height = 293;
        window.Move(picFlak, 0, 227);
        window.SetSize(picFlak, 365, 70);
        window.BringToFront(picFlak);
        Show_City_Flak(g, Windows(g).SelectedTarget);
        window.Move(Shape5, 0, 1);
        window.SetSize(Shape5, 360, 65);
    }
    // picInfo first gets the new height at its current width, and only takes its 360 width and its
    // place once the list is filled.
    window.SetSize(picInfo, window.Width(picInfo), height);
    window.SetCaption(lblHeader, kCityHeader);
    window.BringToFront(lblHeader);
    window.ListClear(lstInfo);
    window.SetSize(lstInfo, 360, 212);
    window.BringOut(lstInfo);
    FillRows(g, window, CityRow);
    window.Move(imgExit[11], 346, 1);
    window.BringOut(imgExit[11]);
    const int row = RowOfSelectedTarget(g);
    Guarded([&] { SelectListRow(window, row, Windows(g).TargetListCount); });
    Guarded([&] {
        if (g.Targets.IsValid(Windows(g).SelectedTarget) && Windows(g).SelectedTarget >= FirstTarget) Highlight_Target(g, Windows(g).SelectedTarget);
    });
    Guarded([&] { window.Service().Show_Cities(1); });
    Guarded([&] {
        window.SetSize(picInfo, 360, height);
        window.Move(picInfo, 20, 120);
        window.BringOut(picInfo);
    });
    Guarded([&] {
        if (Windows(g).InfoSortColumn == SortColumn::CityName) {
            window.SetCaption(lblMask, "City");
            window.Move(lblMask, 3, 0);
        }
    });
    Guarded([&] { window.BringOut(lblMask); });
}

void imgChangeFlak_Click(Game& g, int index)
{
    // Index 0 adds a point from the reserve and 1 removes one; any other index does nothing, not
    // even the click.
    if (index != 0 && index != 1) return;
    Play_Sound(g, Sound::Click);
    if (!g.Targets.IsValid(Windows(g).SelectedTarget) || Windows(g).SelectedTarget < FirstTarget) {
        Play_Sound(g, Sound::Buzzer);
        return;
    }
    Target& city = g.Targets[Windows(g).SelectedTarget];
    if (index == 0) {
        // Adding is refused with the buzzer when the reserve is empty or the city already holds 10
        // points.
        if (g.FlakReserve <= 0 || city.Flak >= kCityFlakLimit) {
            Play_Sound(g, Sound::Buzzer);
        } else if (!Add_City_Flak(g, Windows(g).SelectedTarget)) {
            Play_Sound(g, Sound::Buzzer);  // a point more would overflow the city's tallies
        }
    } else {
        // A city keeps at least half of the most flak it ever had; what it gives waits in transit
        // until the weekly turn returns it to the reserve.
        if (RemoveRefused(g, city)) {
            Play_Sound(g, Sound::Buzzer);
            return;
        }
        if (!Remove_City_Flak(g, Windows(g).SelectedTarget)) Play_Sound(g, Sound::Buzzer);
    }
    // A removal refused by RemoveRefused returns before this, so the list is rebuilt after any add
    // attempt or after a removal that passed those checks.
    City_Info(g);
    // City_Info shows the flak panel only for the German player; this call fills its labels
    // whatever the side.
    Show_City_Flak(g, Windows(g).SelectedTarget);
}

void imgChangeFlak_MouseDown(Game& g, int index)
{
    if (index != 0 && index != 1) return;
    MainWindow(g).SetPicture(imgChangeFlak[index], index == 0 ? Picture::AddFlakPressed : Picture::RemoveFlakPressed);
}

void imgChangeFlak_MouseUp(Game& g, int index)
{
    if (index != 0 && index != 1) return;
    MainWindow(g).SetPicture(imgChangeFlak[index], index == 0 ? Picture::AddFlak : Picture::RemoveFlak);
}

void imgRepair_MouseDown(Game& g)
{
    // The click sounds on press, while the repair itself waits for the release.
    Play_Sound(g, Sound::Click);
    MainWindow(g).SetPicture(imgRepair, Picture::RepairPressed);
}

void imgRepair_MouseUp(Game& g)
{
    WindowControls window = MainWindow(g);
    window.SetPicture(imgRepair, Picture::RepairButton);
    if (!g.Targets.IsValid(Windows(g).SelectedTarget) || Windows(g).SelectedTarget < FirstTarget) return;
    Target& airfield = g.Targets[Windows(g).SelectedTarget];
    if (airfield.Condition >= kIntact) return;
    // A condition of 70 becomes 85, and one of 95 stops at 100.
    const int repaired = std::min(airfield.Condition + kRepairStep, kIntact);
    // Nothing is refreshed when Repair_Airfield refuses.
    if (!Repair_Airfield(g, Windows(g).SelectedTarget, repaired)) return;
    // The button greys once German command points reach 0. Airfield_Info then rebuilds the list
    // and lights or greys the button again from the same points.
    if (g.GermanCP <= 0) {
        window.SetPicture(imgRepair, Picture::RepairGreyed);
        window.SetEnabled(imgRepair, false);
    }
    Airfield_Info(g);
}

}  // namespace kav
