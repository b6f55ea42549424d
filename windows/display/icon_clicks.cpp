// A click on an object lying on a map (see icon_clicks.h).
#include "windows/display/icon_clicks.h"

#include "ports/controls/main_window.h"
#include "ports/controls/sounds.h"
#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/campaign/command_points.h"
#include "rules/campaign/scenario_settings.h"
#include "rules/campaign/unit_rules.h"
#include "rules/night/fighter_orders.h"
#include "rules/night/geometry.h"
#include "rules/night/raid_planning.h"
#include "rules/night/raid_timing.h"
#include "rules/protocol/dispatcher.h"
#include "rules/protocol/local_changes.h"
#include "rules/protocol/message_codec.h"
#include "rules/reports/sounds_and_clips.h"
#include "windows/display/developer_clicks.h"
#include "windows/display/map_clicks.h"
#include "windows/display/map_views.h"
#include "windows/display/mouse_buttons.h"
#include "windows/display/window_state.h"

namespace kav {

namespace {

// A raid counts as clicked on a bombing mark when its distance to the click, rounded half to even,
// is under this: 19.4 rounds to 19 and is taken, 19.5 rounds to 20 and is not.
constexpr int kBombingReach = 20;

// Ends any pending map mode and restores the pointer, so the next click is an ordinary one; most
// click handlers below end with it.
void Reset(Game& g)
{
    g.services.mainWindow->Load_Cursor(kDefaultPointer);
    Windows(g).MapClickMode = MapClickCode::None;
}

// A patrol or Wilde Sau order at the point for the selected Gruppe; with no Gruppe to order the
// mode only ends.
void OrderAt(Game& g, float x, float y)
{
    if (const int u = OrderedGruppe(g)) Order_Air_Unit(g, u, x, y, Windows(g).MapClickMode);
}

// The old selection is saved before it is overwritten, so that Set_Mission_Icon can redraw the
// previous icon and Get_Raid can fill the panel for the new one.
void ShowRaid(Game& g, int raid)
{
    g.PreviousMission = g.SelectedMission;
    g.SelectedMission = static_cast<int16_t>(raid);
    g.services.display->Set_Mission_Icon(g, g.PreviousMission);
    g.services.display->Get_Raid(g, g.SelectedMission);
}

// Works like ShowRaid, but for the Gruppe: the prior unit is passed to Set_Mission_Icon and the
// unit panel shows `u`.
void SelectGruppe(Game& g, int u)
{
    g.PreviousUnit = g.SelectedUnit;
    g.SelectedUnit = static_cast<int16_t>(u);
    g.services.display->Set_Mission_Icon(g, g.PreviousUnit);
    g.services.display->Get_Unit(g, u, 0);
}

// The selected Gruppe against raid `raid`: a launch from the ground, a redirect of an airborne
// flight, or nothing for one on its way home. Then the Gruppe's acknowledgement.
void AttackRaid(Game& g, int u, int raid)
{
    Mission& own = g.Missions[u];
    const int a = own.Activity;
    // Activity 0 means the Gruppe is still on the ground, so it scrambles. Values 1..16 mean an
    // airborne flight, which is redirected. Any other activity changes nothing, though the sound
    // below still plays.
    if (a == 0) {
        Scramble_Fighters(g, u, raid);
    } else if (a >= 1 && a <= 16) {
        // In a network game the redirect goes out as a local change and is not applied here
        // directly; only this branch ends the pending mode.
        const NetMessage hunt = Outgoing<MessageCode::FighterIntercept>().Mission(u).Raid(raid);
        if (g.IsNetworkGame()) Carry_Local_Change(g, hunt, kLiveMessage);
        else Hunt_Raid(g, u, raid);
        Reset(g);
    }
    // The unit panel shows the order at once, as a patrol order's does, and not only at the end
    // of the pulse: in a paused night no pulse comes.
    if (a >= 0 && a <= 16) g.services.display->Get_Unit(g, u, 0);
    // The reply is Morse R when the Gruppe has Wilde Sau aircraft and K otherwise, whatever branch
    // ran above.
    Play_Sound(g, Has_Wilde_Sau_Aircraft(g, u) ? Sound::MorseR : Sound::MorseK);
}

// Only the German player intercepts. A click on his own side's mission, or having no Gruppe to
// order, only ends the mode. After the attack the clicked raid becomes the selected mission.
void InterceptClick(Game& g, int slot)
{
    if (g.PlayerSide != SideCode::German) return;
    if (g.Missions[slot].Side == g.PlayerSide) {
        Reset(g);
        return;
    }
    const int u = OrderedGruppe(g);
    if (u == 0) {
        Reset(g);
        return;
    }
    AttackRaid(g, u, slot);
    ShowRaid(g, slot);
}

// Main Force and spoof raids may aim only at cities, intruders and RAF night fighters only at
// airfields; every other mission type takes no target.
bool TakesTarget(int missionType, int kind)
{
    switch (missionType) {
    case TypeCode::MainForce:
    case TypeCode::Spoof: return kind == KindCode::City;
    case TypeCode::Intruder:
    case TypeCode::RafNightfighter: return kind == KindCode::Airfield;
    default: return false;
    }
}

void Transfer(Game& g, int t)
{
    Target& field = g.Targets[t];
    // Only an airfield with no unit stationed there receives a transfer; any other target leaves
    // the mode pending.
    if (field.Kind != KindCode::Airfield || field.StationedUnit != 0) return;
    const int u = OrderedGruppe(g);
    if (u == 0) {
        Reset(g);
        return;
    }
    Play_Sound(g, Sound::Click);
    Windows(g).MapClickMode = MapClickCode::None;
    // The player directing his own set-up moves his Gruppen free of charge in the first week.
    const bool free = g.GermanSetup == GermanSetupCode::PlayerDirected && g.Week <= 1;
    Transfer_Gruppe(g, u, t, free ? 0 : 1);
    MainWindow(g).SetVisible(frmKAV::cboAirfield, false);
    g.services.mainWindow->Load_Cursor(kDefaultPointer);
    // When the unit list is showing (kind 3), it is rebuilt so that the moved Gruppe's new base
    // appears there.
    if (Windows(g).InfoListKind == 3) g.services.panels->Unit_Info(g);
}

// The German player's click on an airfield selects the Gruppe stationed there.
void SelectStationedGruppe(Game& g, int t)
{
    if (g.PlayerSide != SideCode::German) return;
    const Target& field = g.Targets[t];
    const int u = field.StationedUnit;
    if (field.Kind != KindCode::Airfield || !g.Units.IsValid(u) || u == 0) return;
    const Unit& unit = g.Units[u];
    // The unit must be in service this week; ArrivalTurn and DepartureTurn both count, so a unit
    // with 3..5 is selectable in weeks 3, 4 and 5.
    if (g.Week < unit.ArrivalTurn || g.Week > unit.DepartureTurn) return;
    // Outside the unit list, airfield clicks select nothing until the phase is past Planning;
    // after Planning, a unit in training or at rest is never selected.
    if (Windows(g).InfoListKind != 3 && g.GamePhase <= GamePhaseCode::Planning) return;
    const bool resting = unit.Status == StatusCode::Training || unit.Status == StatusCode::Rest;
    if (resting && g.GamePhase > GamePhaseCode::Planning) return;
    // A Gruppe in recovery is not selected, but the list search below still runs against whatever
    // Gruppe is already selected.
    if (unit.Status != StatusCode::Recovery) {
        SelectGruppe(g, u);
        g.services.panels->imgAirplane_MouseDown(g, 1, MouseButton::Left);
    }
    if (Windows(g).InfoListKind != 3) return;
    // The unit list follows: the selected Gruppe's row becomes the list's selected row.
    for (int row = 1; row <= LastGermanUnit; ++row) {
        if (g.UnitListMap.At(row) != g.SelectedUnit) continue;
        Windows(g).UnitListRow = static_cast<int16_t>(row);
        // List rows start at 1 here, while the control counts from 0.
        MainWindow(g).ListSelect(frmKAV::lstInfo, row - 1);
        return;
    }
}

}  // namespace

void imgMission_MouseDown(Game& g, int, int button, float x, float y)
{
    // Only a left click by a non-British player with a patrol point pending places an order on a
    // mission icon.
    if (button != MouseButton::Left || g.PlayerSide == SideCode::British || Windows(g).MapClickMode != MapClickCode::PatrolPoint) return;
    OrderAt(g, x, y);
    Reset(g);
}

void imgMission_Click(Game& g, int slot)
{
    if (!g.Missions.IsValid(slot)) return;
    // With an intercept pending, a mission click picks the raid, and this takes priority over
    // simple selection.
    if (Windows(g).MapClickMode == MapClickCode::RaidToIntercept) {
        InterceptClick(g, slot);
        return;
    }
    const Mission& m = g.Missions[slot];
    // A German mission selects its Gruppe, and only for the German player; any other mission shows
    // its raid panel whichever side is playing.
    if (m.Side == SideCode::German) {
        if (g.PlayerSide != SideCode::German) return;
        WindowControls window = MainWindow(g);
        window.BringToFront(frmKAV::picUnitData);
        window.BringToFront(frmKAV::PicUnitData2);
        if (g.Units.IsValid(m.Unit)) SelectGruppe(g, m.Unit);
        return;
    }
    ShowRaid(g, slot);
}

void imgRaid_Click(Game& g)
{
    if (Windows(g).MapClickMode != MapClickCode::RaidToIntercept || g.PlayerSide != SideCode::German) return;
    const int raid = g.SelectedMission;
    // The selected slot must be a raid that is flying and detected; otherwise the buzzer sounds
    // and the intercept mode stays pending.
    if (raid < FirstRaidSlot || raid > LastRaidSlot || g.Missions[raid].Activity < ActivityCode::Flying ||
        g.Missions[raid].Detected == 0) {
        Play_Sound(g, Sound::Buzzer);
        return;
    }
    const int u = OrderedGruppe(g);
    if (u == 0) {
        Reset(g);
        return;
    }
    AttackRaid(g, u, raid);
    g.services.display->Get_Raid(g, raid);
}

bool Choose_Raid_Target(Game& g, int t)
{
    const int raid = g.SelectedMission;
    // When no raid is selected, the teleprinter sounds as a cue to pick one first.
    if (raid == 0) {
        Play_Sound(g, Sound::Teleprinter);
        return false;
    }
    if (!g.Missions.IsValid(raid) || !g.Targets.IsValid(t)) return false;
    if (!TakesTarget(g.Missions[raid].MissionType, g.Targets[t].Kind)) {
        Play_Sound(g, Sound::Buzzer);
        return false;
    }
    g.services.panels->Raid_GUI(g);
    // The map is centred on the target only when Aim_Raid reports success, while the combo caption
    // names the target either way.
    if (Aim_Raid(g, raid, t)) Center_Object(g, g.Targets[t].X, g.Targets[t].Y);
    MainWindow(g).SetCaption(frmKAV::cboTargets, g.Targets[t].Name.Text());
    return true;
}

void imgTarget_MouseDown(Game& g, int t, int button, float x, float y)
{
    if (!g.Targets.IsValid(t)) return;
    // The clicked target is recorded even for a right click, which only cancels the pending mode.
    Windows(g).SelectedTarget = static_cast<int16_t>(t);
    if (button == MouseButton::Right) {
        Reset(g);
        return;
    }
    if (button != MouseButton::Left) return;
    // A pending waypoint drag ends on this click before the mode is handled.
    if (Windows(g).WaypointDrag > 0) {
        Set_Waypoint(g, g.SelectedMission, Windows(g).WaypointDrag, x, y);
        Windows(g).WaypointDrag = 0;
    }
    switch (Windows(g).MapClickMode) {
    case MapClickCode::WildeSauCity:
        if (g.Targets[t].Kind != KindCode::City) {
            Play_Sound(g, Sound::Buzzer);
            return;
        }
        // A Wilde Sau order falls through to a patrol order, but only over a city.
        [[fallthrough]];
    case MapClickCode::PatrolPoint:
        OrderAt(g, x, y);
        g.services.mainWindow->Load_Cursor(kDefaultPointer);
        break;
    case MapClickCode::RaidTarget: Choose_Raid_Target(g, t); break;
    case MapClickCode::Transfer: Transfer(g, t); break;
    default: Developer_Target_Click(g, t); break;
    }
    // Modes that sort below RaidTarget end here. The others stay pending unless their handler
    // cleared them, as Transfer does.
    if (Windows(g).MapClickMode < MapClickCode::RaidTarget) Reset(g);
    // After any mode, the click may also select the Gruppe stationed at an airfield.
    SelectStationedGruppe(g, t);
}

void lblTarget_MouseDown(Game& g, int, int, float x, float y)
{
    if (Windows(g).WaypointDrag > 0) {
        Set_Waypoint(g, g.SelectedMission, Windows(g).WaypointDrag, x, y);
        Windows(g).WaypointDrag = 0;
    }
    // A name label behaves like an open map point for patrol and Wilde Sau orders, and every label
    // click ends the mode.
    if (Windows(g).MapClickMode == MapClickCode::PatrolPoint || Windows(g).MapClickMode == MapClickCode::WildeSauCity) OrderAt(g, x, y);
    Reset(g);
}

void imgBombing_MouseDown(Game& g, int, float x, float y)
{
    if (Windows(g).MapClickMode == MapClickCode::PatrolPoint || Windows(g).MapClickMode == MapClickCode::WildeSauCity) {
        OrderAt(g, x, y);
    } else if (Windows(g).MapClickMode == MapClickCode::RaidToIntercept) {
        // The first raid slot within reach is handled as if its icon were clicked, and later slots
        // are not checked.
        for (int r = FirstRaidSlot; r <= LastRaidSlot; ++r) {
            const Mission& m = g.Missions[r];
            if (RoundHalfEven(Get_Distance(m.X, m.Y, x, y)) < kBombingReach) {
                imgMission_Click(g, r);
                break;
            }
        }
    }
    Reset(g);
}

// Like a label click, a patrol or Wilde Sau order may be placed here, and the click always ends
// the mode.
void imgD_MouseDown(Game& g, int, float x, float y)
{
    if (Windows(g).MapClickMode == MapClickCode::PatrolPoint || Windows(g).MapClickMode == MapClickCode::WildeSauCity) OrderAt(g, x, y);
    Reset(g);
}

}  // namespace kav
