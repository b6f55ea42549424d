// The information window: opening it on one of its contents, and the clicks on its list rows and
// column header (see info_window.h).
#include <array>
#include <span>

#include "ports/controls/colours.h"
#include "ports/controls/notice_box.h"
#include "ports/controls/sounds.h"
#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/unit.h"
#include "rules/campaign/replacements.h"
#include "rules/campaign/scenario_settings.h"
#include "rules/campaign/unit_rules.h"
#include "rules/reports/sounds_and_clips.h"
#include "rules/week/special_events_end.h"
#include "windows/display/airfield_display.h"
#include "windows/display/map_markers.h"
#include "windows/display/map_views.h"
#include "windows/display/mission_panels.h"
#include "windows/display/window_state.h"
#include "windows/panels/info_window.h"
#include "windows/panels/panel_steps.h"
#include "windows/panels/unit_commands.h"
#include "windows/panels/weather_briefing.h"

namespace kav {

namespace {

using namespace frmKAV;

// Header and list backgrounds that SetColours picks by player side; the German header uses 0,
// black.
constexpr uint32_t kBritishHeader = 0x004A636B;   // RGB(107, 99, 74)
constexpr uint32_t kBritishList = 0x00D6EFFF;     // RGB(255, 239, 214)
constexpr uint32_t kGermanList = Rgb(212, 208, 200);  // the desktop's inactive-border grey

// A column of a list header: the twips from and to (both included), its sort code, and the
// title the yellow mask repeats at `left`.
struct HeaderBand {
    int from, to;
    // code is stored in InfoSortColumn by TakeBand; left is the mask's pixel x, while from and to
    // are twips.
    int16_t code;
    const char* caption;
    int left;
};

// The airfield bands leave gaps: a click from 2266 to 2430 or beyond 4000 hits no band, so the
// sort column and mask stay as they were and the list is only rebuilt.
constexpr std::array<HeaderBand, 3> kAirfieldBands{{
    {0, 1244, SortColumn::AirfieldName, "Airfield", 3},
    // The status column stands right of the longest airfield's name ("Wiesbaden-Erbenheim").
    {1245, 2265, SortColumn::AirfieldStatus, "Status (%)", 108},
    {2431, 4000, SortColumn::AirfieldOccupant, "Occupied", 189},
}};
constexpr std::array<HeaderBand, 4> kCityBands{{
    {0, 1100, SortColumn::CityName, "City", 3},
    {1101, 2430, SortColumn::CitySize, "Size (acres)", 84},
    {2431, 3810, SortColumn::CityDamage, "Damage (%)", 172},
    {3811, 5146, SortColumn::CityFlak, "Flak Pts", 285},
}};
// Unit bands cover 0 to 9555 without gaps; a click right of 9555 falls back to index order in
// lblHeader_MouseDown.
constexpr std::array<HeaderBand, 9> kUnitBands{{
    {0, 1140, SortColumn::UnitName, "Unit Name", 6},
    {1141, 2175, SortColumn::Effectiveness, " Effectiveness", 70},
    {2176, 2805, SortColumn::InRepair, " F/NF ", 150},
    {2806, 4065, SortColumn::AircraftType, " A/C Type", 190},
    {4066, 5265, SortColumn::Morale, " Morale", 288},
    {5266, 6450, SortColumn::Experience, " Experience", 356},
    {6451, 7125, SortColumn::Aces, " # Aces", 422},
    {7126, 8325, SortColumn::Airfield, " Airfield", 478},
    {8326, 9555, SortColumn::Status, " Status", 573},
}};

// A linear scan; the bands of one list never overlap, so at most one matches, and nullptr means
// the click lies in a gap or past the last band.
const HeaderBand* BandAt(std::span<const HeaderBand> bands, int x)
{
    for (const HeaderBand& band : bands)
        if (x >= band.from && x <= band.to) return &band;
    return nullptr;
}

// Marks the sort column by showing its title in yellow at the band's left pixel, on the header's
// top row.
void TakeBand(Game& g, WindowControls& window, const HeaderBand& band)
{
    Windows(g).InfoSortColumn = band.code;
    window.SetCaption(lblMask, band.caption);
    window.Move(lblMask, band.left, 0);
}

void SetColours(Game& g, WindowControls& window)
{
    const bool british = g.PlayerSide == SideCode::British;
    window.SetBackColour(lblHeader, british ? kBritishHeader : 0);
    window.SetForeColour(lblMask, kYellow);
    window.SetBackColour(lstInfo, british ? kBritishList : kGermanList);
    // The German unit list hides the poster, which CloseInformationWindow shows again.
    if (!british && Windows(g).InfoListKind == InfoList::Units) window.SetVisible(imgPoster, false);
}

void PlaceTitleButtons(WindowControls& window)
{
    // The buttons sit 14 pixels apart leftward from x 823; imgExit[9] and [10] share one place,
    // and imgExit[9] is raised and shown.
    window.BringToFront(imgExit[9]);
    window.Move(imgExit[11], 823, 1);
    window.BringOut(imgExit[11]);
    window.BringOut(imgExit[7]);
    window.Move(imgExit[9], 823 - 14, 1);
    window.SetVisible(imgExit[9], true);
    window.Move(imgExit[10], 823 - 14, 1);
    window.BringOut(imgExit[10]);
    window.Move(imgExit[8], 823 - 28, 1);
    window.BringOut(imgExit[8]);
}

void OpenUnitList(Game& g, WindowControls& window)
{
    for (auto combo : {cboAirfield, cboUStatus, cboReplaceA}) {
        window.Move(combo, 4, 32);
        window.SetVisible(combo, false);
    }
    const bool german = g.PlayerSide == SideCode::German;
    window.SetVisible(imgUnitS[1], german);
    if (german) window.SetVisible(picTarget, true);
    // The German list is short (panel 214, list 210 pixels high) and the British one tall (762,
    // 748), so the two buttons below it sit at y 166 or 717.
    const int y = german ? 166 : 717;
    // SelectedUnit must be set before PlaneDataType reads that unit's SlotType1 below.
    g.SelectedUnit = static_cast<int16_t>(german ? FirstGermanUnit : FirstBritishUnit);
    g.UnitRangeFirst = static_cast<int16_t>(german ? FirstGermanUnit : FirstBritishUnit);
    g.UnitRangeLast = static_cast<int16_t>(german ? LastGermanUnit : LastListedBritishUnit);
    window.Move(imgUnitS[5], 4, y);
    window.Move(imgUnitS[6], 38, y);
    window.Move(imgRAc, 146, 34);
    window.SetVisible(imgRAc, false);
    window.SetCaption(lblReplaceA[0], "0");
    window.Move(lblReplaceA[0], 120, 37);
    window.SetVisible(lblReplaceA[0], false);
    window.Move(lblReplaceA[1], 7, 37);
    window.SetVisible(lblReplaceA[1], false);
    // Effectiveness is refreshed for the side's whole unit range before Unit_Info builds the rows.
    Refresh_Effectiveness(g, g.UnitRangeFirst, g.UnitRangeLast);
    Windows(g).InfoSortColumn = SortColumn::UnitName;
    Windows(g).SelectedStaffel = 1;
    Windows(g).PlaneDataType = g.Units[g.SelectedUnit].SlotType1;
    Windows(g).UnitListResort = -1;
    Windows(g).UnitListRow = 1;
    Unit_Info(g);
    window.SetSize(picInfo, window.Width(picInfo), german ? 214 : 762);
    window.SetSize(lstInfo, window.Width(lstInfo), german ? 210 : 748);
    PlaceTitleButtons(window);
    if (german) {
        window.SetVisible(imgPicture, false);
    } else {
        window.Move(imgPicture2, 8, 195);
        window.SetVisible(imgPicture2, false);
        window.BringToFront(imgPicture2);
    }
    window.SetVisible(picUnitData, true);
    window.SetVisible(PicUnitData2, true);
    New_Aircraft_Check(g);
}

}  // namespace

std::vector<HeaderTitle> Header_Titles(int infoListKind)
{
    // Any kind other than 1, 2 or 3 leaves the span empty, giving an empty list.
    std::span<const HeaderBand> bands;
    if (infoListKind == InfoList::Airfields) bands = kAirfieldBands;
    else if (infoListKind == InfoList::Cities) bands = kCityBands;
    else if (infoListKind == InfoList::Units) bands = kUnitBands;
    std::vector<HeaderTitle> titles;
    for (const HeaderBand& band : bands) titles.push_back({band.caption, band.left});
    return titles;
}

void View_Info(Game& g)
{
    WindowControls window = MainWindow(g);
    // Special events keep the planning panel visible but disabled; every other content hides it.
    // CloseInformationWindow restores both.
    if (Windows(g).InfoListKind == InfoList::SpecialEvents) window.SetEnabled(picPlanning, false);
    else window.SetVisible(picPlanning, false);
    // The header text, mask and Shape3 are cleared before the chosen content is built.
    window.SetCaption(lblHeader, "");
    window.SetVisible(lblMask, false);
    window.Move(Shape3, 0, 0);
    window.SetSize(Shape3, 0, 0);
    SetColours(g, window);
    window.SetVisible(RichTextBox1, false);
    switch (Windows(g).InfoListKind) {
        case InfoList::Weather:
            WX_Briefing(g);
            break;
        case InfoList::Airfields:
            // Lists open sorted by name, whatever column was chosen last time.
            Windows(g).InfoSortColumn = SortColumn::AirfieldName;
            Sort_Airfields(g);
            Airfield_Info(g);
            break;
        case InfoList::Cities:
            Windows(g).InfoSortColumn = SortColumn::CityName;
            Sort_Targets(g);
            City_Info(g);
            break;
        case InfoList::Units: OpenUnitList(g, window); break;
        // The special events card is built by CommandP through the panels service.
        case InfoList::SpecialEvents: g.services.panels->CommandP(g); break;
        default: break;
    }
}

void CloseInformationWindow(Game& g)
{
    // Kind 3 is the unit list. If no listed Gruppe is on alert, the notice is shown and the return
    // keeps the window open with nothing else done.
    if (Windows(g).InfoListKind == 3 && g.PlayerSide == SideCode::German) {
        bool anyOnAlert = false;
        // Rows run 1..UnitListCount but stop at the last position WorkList<200> holds, and invalid
        // unit numbers are skipped.
        for (int row = 1; row <= g.UnitListCount && WorkList<200>::IsPosition(row); ++row) {
            const int unit = g.UnitListMap.At(row);
            if (g.Units.IsValid(unit) && g.Units[unit].Status == StatusCode::Alert) anyOnAlert = true;
        }
        if (!anyOnAlert) {
            ShowNoticeBox(g, "  Kavrolund", " At least one gruppen must be on alert!", 2, 5550, 930, true);
            return;
        }
    }
    g.services.mainWindow->Load_Cursor(kDefaultPointer);

    WindowControls window = MainWindow(g);
    window.SetVisible(picUnitData, false);
    window.SetVisible(PicUnitData2, false);
    window.SetVisible(picInfo, false);
    window.SetVisible(picTarget, false);
    window.SetVisible(picPlanning, true);
    window.SetEnabled(picPlanning, true);
    window.SetVisible(imgPoster, true);
    Show_Cities(g, 0);
    window.SetVisible(imgExit[7], false);
    window.Park(shpID);
    window.Park(shpID2);
    // The Gruppe shown beside the list leaves the maps with the list: its range ring goes too.
    Clear_RangeRing(g);

    // The kind must be read before it is reset to 0 below, so the week's special events end only
    // when their card closes.
    if (Windows(g).InfoListKind == 5) EndOfSpecialEvents(g);
    Windows(g).InfoListKind = 0;
    window.SetVisible(picPlaneData, false);
}

void CloseSpecialEventsCard(Game& g)
{
    // With any other content open, nothing happens.
    if (Windows(g).InfoListKind == InfoList::SpecialEvents) CloseInformationWindow(g);
}

void lstInfo_MouseUp(Game& g, int focusIndex)
{
    Play_Sound(g, Sound::Click);
    WindowControls window = MainWindow(g);
    if (Windows(g).InfoListKind == InfoList::Airfields || Windows(g).InfoListKind == InfoList::Cities) {
        // The row names its target through the row map, so that a name longer than its column,
        // or two names alike in their first 18 characters, still select the target of the row.
        const int row = focusIndex + 1;
        // No focus (focusIndex -1) gives row 0 and returns; so does a row past TargetListCount.
        if (row < 1 || row > Windows(g).TargetListCount) return;
        const int t = g.TargetListMap.At(row);
        // Numbers below FirstTarget are rejected like invalid ones.
        if (!g.Targets.IsValid(t) || t < FirstTarget) return;
        if (Windows(g).InfoListKind == InfoList::Airfields) {
            // Only the German player gets the airfield or city side panel; both sides get the map
            // highlight.
            if (g.PlayerSide == SideCode::German) Show_Airfield(g, t);
            Highlight_Target(g, t);
        } else {
            if (g.PlayerSide == SideCode::German) Show_City(g, t);
            Highlight_Target(g, t);
            Show_City_Flak(g, t);
        }
        Windows(g).SelectedTarget = static_cast<int16_t>(t);
        return;
    }
    if (Windows(g).InfoListKind != InfoList::Units) return;
    // Unlike the target lists, no focus is clamped to row 1, so the first unit is selected:
    // focusIndex -1 gives max(0, 1) = 1.
    const int row = std::max(focusIndex + 1, 1);
    if (!g.UnitListMap.IsPosition(row)) return;
    Windows(g).UnitListRow = static_cast<int16_t>(row);
    g.SelectedUnit = g.UnitListMap.At(row);
    Get_Unit(g, g.SelectedUnit);
    Unit_Stats(g, g.SelectedUnit);
    // Acts as a left click on aircraft slot 1 of the newly selected unit.
    imgAirplane_MouseDown(g, 1, MouseButton::Left);
    // In a player-directed German setup's first week, MapClickMode is reset to 0 and the default
    // cursor restored.
    if (g.GermanSetup == GermanSetupCode::PlayerDirected && g.Week == 1) {
        window.Service().Load_Cursor(kDefaultPointer);
        Windows(g).MapClickMode = 0;
    }
}

void lblHeader_MouseDown(Game& g, int x)
{
    WindowControls window = MainWindow(g);
    switch (Windows(g).InfoListKind) {
        case InfoList::Airfields:
            // x is in twips from the header's left; x = 1500 lies in 1245..2265, so it sorts by
            // status with the mask at pixel 108.
            if (const HeaderBand* band = BandAt(kAirfieldBands, x)) TakeBand(g, window, *band);
            window.BringOut(lblMask);
            // The click sound plays only for x below 4000; the list is re-sorted and rebuilt
            // either way.
            if (x < 4000) Play_Sound(g, Sound::Click);
            Sort_Airfields(g);
            Airfield_Info(g);
            break;
        case InfoList::Cities:
            if (const HeaderBand* band = BandAt(kCityBands, x)) TakeBand(g, window, *band);
            window.BringOut(lblMask);
            if (x < 5146) Play_Sound(g, Sound::Click);
            Sort_Targets(g);
            City_Info(g);
            break;
        case InfoList::Units: {
            // Replacement controls and the airfield combo are hidden before the list is rebuilt.
            HideReplacementControls(window);
            window.SetVisible(cboAirfield, false);
            const HeaderBand* band = BandAt(kUnitBands, x);
            // The British list has no airfield column to sort by: a click there only rebuilds.
            const bool britishAirfield = band && band->code == SortColumn::Airfield && g.PlayerSide != SideCode::German;
            // Past 9555 the sort falls back to UnitIndexOrder and the mask stays where it was.
            if (!band) Windows(g).InfoSortColumn = SortColumn::UnitIndexOrder;
            else if (!britishAirfield) TakeBand(g, window, *band);
            if (x < 9556) Play_Sound(g, Sound::Click);
            Windows(g).UnitListResort = -1;
            Unit_Info(g);
            break;
        }
        default: break;
    }
}

}  // namespace kav
