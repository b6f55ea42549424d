// The raid planner's panel: opening, resetting, creating, stepping and cancelling raids, their
// kind, the aircraft filter, the take-off, the target and the route points (see raid_planner.h).
#include "windows/panels/raid_planner.h"

#include <array>
#include <exception>
#include <string>
#include <string_view>

#include "ports/controls/answer_box.h"
#include "ports/controls/main_window.h"
#include "ports/controls/sounds.h"
#include "ports/game.h"
#include "ports/numbers/fixed_text.h"
#include "ports/records/target.h"
#include "rules/campaign/command_points.h"
#include "rules/night/new_raid.h"
#include "rules/night/raid_planning.h"
#include "windows/display/mouse_buttons.h"
#include "windows/display/raid_route_display.h"
#include "rules/night/raid_selection.h"
#include "rules/night/raid_timing.h"
#include "rules/protocol/local_changes.h"
#include "rules/reports/sounds_and_clips.h"
#include "windows/dialogs/small_windows.h"
#include "windows/display/icon_clicks.h"
#include "windows/display/map_views.h"
#include "windows/display/window_state.h"
#include "windows/panels/raid_planner_look.h"

namespace kav {

using namespace frmKAV;

namespace {

// Only Intruder and RAF Nightfighter raids aim at airfields, and every other kind aims at cities.
// The target box, the map labels and the shown cities in CboMissionT_Click all follow this split.
bool TargetsAirfields(int missionType)
{
    return missionType == TypeCode::Intruder || missionType == TypeCode::RafNightfighter;
}

// Reset_Planner passes dormant grey and Raid_GUI the highlight colour, so every label
// PlannerLabels gives dims and lights together.
void SetPlannerLabels(WindowControls& window, uint32_t colour)
{
    for (const auto& label : PlannerLabels()) window.SetForeColour(label, colour);
}

// Fills the target box with every target of one kind, in index order.
void ListTargetsOfKind(Game& g, int kind)
{
    WindowControls window = MainWindow(g);
    // The box is cleared first, so a change of kind never leaves the other kind's names behind.
    window.ListClear(cboTargets);
    for (int t = 1; t <= LastTarget; ++t)
        if (g.Targets[t].Kind == kind) window.ListAddItem(cboTargets, g.Targets[t].Name.Text());
}

// Cities for Main Force and Spoof raids, airfields for Intruders and Nightfighters.
void ListTargetsFor(Game& g, int missionType)
{
    ListTargetsOfKind(g, TargetsAirfields(missionType) ? KindCode::Airfield : KindCode::City);
}

}  // namespace

int RaidExists(const Game& g)
{
    // Slots are scanned in order and the first whose MissionType lies in 1..9 wins; a type below 1
    // or above 9 is passed over.
    for (int slot = FirstRaidSlot; slot <= LastRaidSlot; ++slot) {
        const int type = g.Missions[slot].MissionType;
        if (type >= 1 && type <= 9) return slot;
    }
    return 0;
}

void Start_Planning(Game& g)
{
    MainWindow(g).SetCaption(CboMissionT, "None");
    // Both the selection and its previous value are cleared, so no raid from an earlier planning
    // is stepped from or redrawn.
    g.PreviousMission = 0;
    g.SelectedMission = 0;
    // -1 is the value imgNewM_Click also leaves when it makes no new raid.
    Windows(g).RaidPlanComplete = -1;
    Refresh_RaidButtons(g);
    Reset_Planner(g);
}

void Reset_Planner(Game& g)
{
    WindowControls window = MainWindow(g);
    // Filter 0 is the "All" entry, so the next raid's squadron lists start unfiltered.
    Windows(g).PlaneFilter = 0;
    window.SetCaption(cboPlaneT, "All");
    window.SetEnabled(cboPlaneT, false);
    window.ListClear(lstAvailableU);
    window.ListClear(lstAssignedU);
    window.SetCaption(lblTDistance, "Distance: 0 miles");
    window.SetCaption(lblACTotal, "Number of Planes: 0");
    window.SetCaption(lblBombT, "Bombing Tonnage: 0");
    window.SetCaption(lblTakeoff, "1600 hrs");
    window.SetCaption(lblTOT, "TBD");
    window.SetCaption(lblLanding, "TBD");
    // The planner's own times and distance go back to their dormant texts as well: a new raid
    // must not show, greyed, the times of the raid shown before it.
    window.SetCaption(lblTDistanceP, "Total Distance: 0 miles ");
    window.SetCaption(lblTakeOffP, "1600 hrs");
    window.SetCaption(lblTOTP, "TBD");
    window.SetCaption(lblLandingP, "TBD");
    window.ListClear(cboTargetType);
    // List index k - 1 stands for industry type k.
    for (std::size_t k = 1; k < IndustryTypeTexts.size(); ++k)
        window.ListAddItem(cboTargetType, std::string(IndustryTypeTexts[k]));
    // This clears the target box and sets the type box to City; the loop further down then
    // overwrites both captions with None and disables the option buttons.
    optTType_Click(g, 0);
    window.SetEnabled(lstAvailableU, false);
    window.SetEnabled(lstAssignedU, false);
    // Buttons 0..5 stand for route points 1..6, as imgpCP_Click arms index + 1.
    for (int k = 0; k <= 5; ++k) {
        window.SetEnabled(imgpCP[k], false);
        window.SetPicture(imgpCP[k], Picture::WaypointButtonsGreyed[static_cast<std::size_t>(k)]);
    }
    window.SetEnabled(imgMTime[0], false);
    window.SetPicture(imgMTime[0], Picture::EarlierGreyed);
    window.SetEnabled(imgMTime[1], false);
    window.SetPicture(imgMTime[1], Picture::LaterGreyed);
    window.SetEnabled(imgAddAll[0], false);
    window.SetPicture(imgAddAll[0], Picture::AddAllGreyed);
    window.SetEnabled(imgAddAll[1], false);
    window.SetPicture(imgAddAll[1], Picture::RemoveAllGreyed);
    // Both route lines go black; Raid_GUI colours them outbound and return green.
    window.SetBorderColour(Line1[2], kBlack);
    window.SetBorderColour(Line1[1], kBlack);
    // All three boxes refuse input until imgNewM_Click enables the kind box for a new raid.
    for (auto box : {CboMissionT, cboTargetType, cboTargets}) {
        window.SetCaption(box, "None");
        window.SetEnabled(box, false);
    }
    for (int k = 0; k <= 1; ++k) window.SetEnabled(optTType[k], false);
    window.SetForeColour(Label11, kDormantGrey);
    window.SetForeColour(Label8, kDormantGrey);
    SetPlannerLabels(window, kDormantGrey);
}

void Refresh_RaidButtons(Game& g)
{
    WindowControls window = MainWindow(g);
    // Only the count matters here: any slot holding a raid lights the buttons, whether or not a
    // raid is selected.
    const bool live = RaidExists(g) > 0;
    window.SetPicture(imgBMenu[0], live ? Picture::PreviousRaid : Picture::PreviousRaidGreyed);
    window.SetPicture(imgBMenu[1], live ? Picture::NextRaid : Picture::NextRaidGreyed);
    // Buttons 0, 1 and 3 are enabled together, but only 0 and 1 are given pictures here; button 2
    // is not touched.
    for (int k : {0, 1, 3}) window.SetEnabled(imgBMenu[k], live);
}

void Raid_GUI(Game& g)
{
    WindowControls window = MainWindow(g);
    // The kind box stays locked: a raid's kind is fixed once chosen.
    window.SetEnabled(CboMissionT, false);
    const int raid = g.SelectedMission;
    // An invalid slot, such as 0 after a cancel, counts as kind 0, so the aircraft filter stays
    // disabled.
    const int type = g.Missions.IsValid(raid) ? g.Missions[raid].MissionType : 0;
    window.SetEnabled(cboPlaneT, type == TypeCode::MainForce);
    window.SetEnabled(lstAvailableU, true);
    window.SetEnabled(lstAssignedU, true);
    for (int k = 0; k <= 5; ++k) {
        window.SetEnabled(imgpCP[k], true);
        window.SetPicture(imgpCP[k], Picture::WaypointButtons[static_cast<std::size_t>(k)]);
    }
    window.SetEnabled(imgMTime[0], true);
    window.SetEnabled(imgMTime[1], true);
    window.SetEnabled(imgAddAll[0], true);
    window.SetPicture(imgMTime[0], Picture::EarlierButton);
    window.SetPicture(imgMTime[1], Picture::LaterButton);
    window.SetPicture(imgAddAll[0], Picture::AddAllButton);
    SetPlannerLabels(window, kHighlightText);
    window.SetBorderColour(Line1[2], kOutboundGreen);
    window.SetBorderColour(Line1[1], kReturnGreen);
    // The squadron lists are rebuilt last, after their controls are enabled.
    g.services.panels->Get_Available_Units(g, g.SelectedMission);
}

void End_MissionPlanning(Game& g)
{
    // Clearing the click mode drops any pending map click, so a later map click no longer aims or
    // moves the raid.
    Windows(g).MapClickMode = 0;
    g.GamePhase = GamePhaseCode::Planning;
    // Only in week 1 is the planning assistant closed; imgNewM_Click opens it when
    // PlanningAssistantWanted asks for it.
    if (g.Week == 1) g.services.dialogs->ClosePlanningAssistant();
    Draw_Route_On_Maps(g, g.SelectedMission, kHideRoute);
    Show_Airfield_Labels(g, 0);
    Show_City_Labels(g, 0);
    g.services.mainWindow->Show_Cities(0);
    WindowControls window = MainWindow(g);
    window.SetVisible(picBMission, false);
    window.SetVisible(picPlanning, true);
    // The map timer stops only when no map is shown.
    if (Windows(g).MapShown == 0) window.SetTimerEnabled(tmrMapMove, false);
}

void imgNewM_Click(Game& g)
{
    Play_Sound(g, Sound::Click);
    // 0 marks a new raid being set up; -1 is set below when a selected raid keeps its aircraft or
    // the points fall short.
    Windows(g).RaidPlanComplete = 0;
    WindowControls window = MainWindow(g);
    const int selected = g.SelectedMission;
    if (IsRaidSlot(selected)) {
        // The shown raid comes off the maps before the next is made, whether it is kept or
        // cancelled.
        Draw_Route_On_Maps(g, selected, kHideRoute);
        if (g.Missions[selected].Aircraft != 0) {
            Windows(g).RaidPlanComplete = -1;
        } else {
            // A raid left without aircraft is given up, its points back, before the next.
            Cancel_Raid(g, selected);
        }
        Reset_Planner(g);
    }
    // The points are checked after any cancel above, so the points refunded by cancelling an empty
    // raid count toward the next one.
    if (g.BritishCP < RaidCommandPoints) {
        Windows(g).RaidPlanComplete = -1;
        ShowAnswerBox(g, "  Command Message", "You do not have enough command points!", "OK", 0);
        Refresh_RaidButtons(g);
        return;
    }
    // A raid made and not yet given its kind still holds its slot and the points paid for it.
    if (Make_New_Raid(g) != 0) {
        // A nonzero result means a raid was made; only then is the kind box lit and opened.
        window.SetForeColour(Label8, kWhite);
        window.SetEnabled(CboMissionT, true);
        Windows(g).RaidPlanComplete = 0;
    }
    // The buttons are refreshed in both outcomes, since a cancel above may have emptied the last
    // raid slot.
    Refresh_RaidButtons(g);
    g.services.mainWindow->Show_Cities(0);
    if (Windows(g).MapShown == 0) window.SetTimerEnabled(tmrMapMove, false);
    if (PlanningAssistantWanted(g)) g.services.dialogs->ShowPlanningAssistant();
}

void CboMissionT_Click(Game& g, int listIndex)
{
    Play_Sound(g, Sound::Click);
    const int raid = g.SelectedMission;
    // Only list indices 0..3 are kinds; anything else, or no raid slot selected, does nothing
    // beyond the click.
    if (!IsRaidSlot(raid) || listIndex < 0 || listIndex > 3) return;
    int type = listIndex + 1;
    // Kind 2 has no entry in the box: index 0 gives kind 1, index 1 gives 2 and then 3, index 2
    // gives 4, and index 3 gives 5.
    if (type > 1) ++type;
    // The raid keeps its own name, trimmed.
    Set_Raid_Kind(g, raid, type, Trim(g.Missions[raid].Name));
    WindowControls window = MainWindow(g);
    // Choosing by city name is restored first; for airfield kinds the industry option is then
    // disabled, since airfields are picked by name alone.
    optTType_Click(g, 0);
    if (TargetsAirfields(type)) {
        window.SetEnabled(optTType[0], true);
        window.SetEnabled(optTType[1], false);
        ListTargetsFor(g, type);
        window.SetCaption(cboTargetType, "Airfields");
        window.SetCaption(cboTargets, "None");
        Show_Airfield_Labels(g, -1);
        Show_City_Labels(g, 0);
        g.services.mainWindow->Show_Cities(0);
    } else {
        window.SetEnabled(optTType[0], true);
        window.SetEnabled(optTType[1], true);
        window.SetCaption(cboTargetType, "City");
        ListTargetsFor(g, type);
        window.SetCaption(cboTargets, "None");
        Show_Airfield_Labels(g, 0);
        Show_City_Labels(g, -1);
        g.services.mainWindow->Show_Cities(1);
    }
    window.SetForeColour(Label11, kHighlightText);
    // From here a map click aims the raid, and the phase and map timer are those of raid editing.
    Windows(g).MapClickMode = kRaidTargetClick;
    g.GamePhase = GamePhaseCode::RaidPlanner;
    window.SetTimerEnabled(tmrMapMove, true);
}

void cboPlaneT_Click(Game& g, int listIndex)
{
    // Indices outside 0..6 are ignored. The filter is stored before the lists are rebuilt, so the
    // rebuilt lists apply it.
    if (listIndex < 0 || listIndex > 6) return;
    Windows(g).PlaneFilter = static_cast<int16_t>(listIndex);
    g.services.panels->Get_Available_Units(g, g.SelectedMission);
}

void imgBMenu_Click(Game& g, int index)
{
    Play_Sound(g, Sound::Click);
    g.GamePhase = GamePhaseCode::RaidPlanner;
    WindowControls window = MainWindow(g);
    // Cancel first moves every assigned squadron back with Remove All, then gives up the slot, so
    // the raid is cancelled empty. The selection is cleared even when no raid was shown.
    if (index == 3) {
        const int raid = g.SelectedMission;
        if (IsRaidSlot(raid)) {
            if (Windows(g).MapShown == 0) window.SetTimerEnabled(tmrMapMove, false);
            imgAddAll_Click(g, 1);
            Cancel_Raid(g, raid);
            Reset_Planner(g);
        }
        Refresh_RaidButtons(g);
        g.PreviousMission = 0;
        g.SelectedMission = 0;
        return;
    }
    if (index == 0) Previous_Raid(g);
    else if (index == 1) Next_Raid(g);
    else return;
    const int raid = g.SelectedMission;
    // When stepping finds no raid slot, the panel is left as it was.
    if (!IsRaidSlot(raid)) return;
    const Mission& m = g.Missions[raid];
    SetCancelButton(window, true);
    window.SetTimerEnabled(tmrMapMove, true);
    Windows(g).MapClickMode = kRaidTargetClick;
    window.SetEnabled(cboPlaneT, m.MissionType == TypeCode::MainForce);
    Raid_GUI(g);
    window.SetEnabled(CboMissionT, false);
    window.SetEnabled(cboTargets, true);
    // The target box is refilled for the raid's kind, and its caption shows the current target
    // only when that target index is valid.
    ListTargetsFor(g, m.MissionType);
    window.SetCaption(CboMissionT, std::string(Mission_Type_Text(m.MissionType)));
    if (g.Targets.IsValid(m.Target)) window.SetCaption(cboTargets, g.Targets[m.Target].Name.Text());
    g.services.mainWindow->Show_Cities(TargetsAirfields(m.MissionType) ? 0 : 1);
    g.GamePhase = GamePhaseCode::RaidPlanner;
}

void imgMTime_Click(Game& g, int index)
{
    // Index 0 steps earlier and 1 later; any other index is ignored.
    if (index != 0 && index != 1) return;
    Step_Raid_Takeoff(g, g.SelectedMission, index == 0 ? TakeoffStep::Earlier : TakeoffStep::Later);
}

void imgNewM_MouseDown(Game& g) { MainWindow(g).SetPicture(imgNewM, Picture::NewRaidPressed); }
void imgNewM_MouseUp(Game& g) { MainWindow(g).SetPicture(imgNewM, Picture::NewRaidButton); }

void imgBMenu_MouseDown(Game& g, int index)
{
    if (const auto p = RaidButtonPicture(index, true)) MainWindow(g).SetPicture(imgBMenu[index], *p);
}

void imgBMenu_MouseUp(Game& g, int index)
{
    if (const auto p = RaidButtonPicture(index, false)) MainWindow(g).SetPicture(imgBMenu[index], *p);
}

void imgMTime_MouseDown(Game& g, int index)
{
    if (index != 0 && index != 1) return;
    WindowControls window = MainWindow(g);
    window.SetPicture(imgMTime[index], index == 0 ? Picture::EarlierPressed : Picture::LaterPressed);
    // While the button is held, RepeatAction is 3 for earlier and 4 for later; the release sets it
    // back to 0 and enables the same timer again.
    Windows(g).RepeatAction = static_cast<int16_t>(index == 0 ? 3 : 4);
    window.SetTimerEnabled(tmrButtonP, true);
}

void imgMTime_MouseUp(Game& g, int index)
{
    if (index != 0 && index != 1) return;
    WindowControls window = MainWindow(g);
    window.SetPicture(imgMTime[index], index == 0 ? Picture::EarlierButton : Picture::LaterButton);
    Windows(g).RepeatAction = 0;
    window.SetTimerEnabled(tmrButtonP, true);
}

// --- The target ---

void cboTargets_Click(Game& g, const std::string& entry)
{
    Play_Sound(g, Sound::Click);
    // Raid_GUI runs first, so the editing controls go live even when the entry matches no target.
    g.services.panels->Raid_GUI(g);
    const int raid = g.SelectedMission;
    if (!IsRaidSlot(raid)) return;
    // A failure part way leaves what was done and drops the pending map click.
    try {
        const std::string wanted = Trim(entry);
        int target = 0;
        // The trimmed stored name is compared with the trimmed entry, so the padded names the box
        // lists still match; the first match wins.
        for (int t = 1; t <= LastTarget; ++t) {
            if (g.Targets[t].Name.Trimmed() == wanted) {
                target = t;
                break;
            }
        }
        if (target == 0) return;
        // The map centres on the target only when Aim_Raid reports success.
        if (Aim_Raid(g, raid, target)) Center_Object(g, g.Targets[target].X, g.Targets[target].Y);
    } catch (const std::exception&) {
        Windows(g).MapClickMode = 0;
    }
}

void cboTargetType_Click(Game& g, int listIndex)
{
    WindowControls window = MainWindow(g);
    window.ListClear(cboTargets);
    // List index 0 is industry type 1, as Reset_Planner fills the box from type 1 on.
    const int type = listIndex + 1;
    bool any = false;
    for (int t = 1; t <= LastTarget; ++t) {
        const Target& target = g.Targets[t];
        // Two slots make a pair; a target holding the type in two pairs is listed twice.
        for (int pair = 0; pair < IndustrySlots / 2; ++pair) {
            // IndustryType is read from index 1: pair 0 is slots 1 and 2, pair 1 is slots 3 and 4.
            if (target.IndustryType[2 * pair + 1] == type || target.IndustryType[2 * pair + 2] == type) {
                window.ListAddItem(cboTargets, target.Name.Text());
                any = true;
            }
        }
    }
    // When no target holds the industry, the box stays disabled.
    window.SetEnabled(cboTargets, any);
    window.SetCaption(cboTargets, "None");
}

void optTType_Click(Game& g, int index)
{
    WindowControls window = MainWindow(g);
    // The target box is cleared for any index; indices other than 0 and 1 do nothing more.
    window.ListClear(cboTargets);
    if (index == 0) {
        window.SetCaption(cboTargetType, "City");
        window.SetEnabled(cboTargetType, false);
        window.SetEnabled(cboTargets, true);
        window.SetCaption(cboTargets, "None");
    } else if (index == 1) {
        window.SetCaption(cboTargetType, "None");
        window.SetEnabled(cboTargetType, true);
        window.SetCaption(cboTargets, "None");
        // By industry, the target box waits until cboTargetType_Click lists the targets for a
        // type.
        window.SetEnabled(cboTargets, false);
    }
}

// --- Route points and time tips ---

void imgCP_MouseDown(Game& g, int index, int button)
{
    // Map markers arm only with the left button and only while raids are edited; imgpCP_Click has
    // neither test.
    if (button != MouseButton::Left || g.GamePhase != GamePhaseCode::RaidPlanner) return;
    if (index < 1 || index > 6) return;
    // WaypointDrag holds 9 + point, so points 1..6 give 10..15, the same values imgpCP_Click gives
    // for buttons 0..5.
    Windows(g).WaypointDrag = static_cast<int16_t>(9 + index);
}

void imgpCP_Click(Game& g, int index)
{
    if (index < 0 || index > 5) return;
    Windows(g).WaypointDrag = static_cast<int16_t>(10 + index);
}

void imgpCP_MouseDown(Game& g, int index)
{
    if (index < 0 || index > 5) return;
    // The pressed picture is the number after the button's own picture.
    MainWindow(g).SetPicture(imgpCP[index], Picture::WaypointButtons[static_cast<std::size_t>(index)] + 1);
}

void imgpCP_MouseUp(Game& g, int index)
{
    if (index < 0 || index > 5) return;
    MainWindow(g).SetPicture(imgpCP[index], Picture::WaypointButtons[static_cast<std::size_t>(index)]);
}

std::string RaidTimeTip(Game& g, int point)
{
    const int raid = g.SelectedMission;
    // Only points 1..6 need a selected raid in 1..LastRaidSlot; points 7, 8 and any other number
    // go on with whatever is selected.
    if (point >= 1 && point <= 6 && (raid < 1 || raid > LastRaidSlot)) return {};
    const std::optional<float> pulse = Raid_Time_At_Point(g, raid, point);
    // When no time is found, the tip reads as pulse 0. The cast drops the fraction, so a pulse of
    // 12.7 is shown as pulse 12.
    return Pulse_To_Clock(pulse ? static_cast<int>(*pulse) : 0) + " Hrs";
}

}  // namespace kav
