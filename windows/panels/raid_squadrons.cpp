// The squadrons of a raid: who may fly it, the planner's two lists and the raid's totals, and
// putting squadrons on and taking them off (see raid_planner.h).
#include <exception>
#include <string>

#include "ports/controls/main_window.h"
#include "ports/controls/sounds.h"
#include "ports/game.h"
#include "ports/numbers/fixed_text.h"
#include "ports/numbers/numeric.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/mission.h"
#include "ports/records/unit.h"
#include "rules/campaign/unit_rules.h"
#include "rules/night/bombing.h"
#include "rules/night/raid_timing.h"
#include "rules/protocol/local_changes.h"
#include "rules/reports/sounds_and_clips.h"
#include "windows/display/window_state.h"
#include "windows/panels/raid_planner.h"
#include "windows/panels/raid_planner_look.h"

namespace kav {

using namespace frmKAV;

namespace {

// Type code 5 is the one Spoof and Intruder raids demand of a squadron's slot-1 type.
// kPathfinderFilter is a PlaneFilter value that means the pathfinder squadron range, not a type.
// kBomberBombLoad is the argument given to Raid_Bomb_Load for the tonnage label.
constexpr int kMosquitoBomber = 5;
constexpr int kPathfinderFilter = 6;
constexpr int kBomberBombLoad = 1;

bool IsPathfinder(int unit) { return unit >= FirstPathfinderSquadron && unit <= LastPathfinderSquadron; }

// A squadron's range is that of its slot-1 aircraft type. An invalid type counts as range 0, so
// such a squadron is only eligible for a raid whose endurance is 0 or less.
int RangeOf(const Game& g, int unit)
{
    const int type = g.Units[unit].SlotType1;
    return g.AircraftTypes.IsValid(type) ? g.AircraftTypes[type].RANGE : 0;
}

// The first unit whose trimmed name is the entry's trimmed text; 0 for none.
int UnitNamed(const Game& g, const std::string& entry)
{
    // Both sides are trimmed, so padding in the list text or in the stored name does not matter.
    // The search starts at 1, so a return of 0 can only mean no match, and with duplicate names
    // the lowest unit number wins.
    const std::string wanted = Trim(entry);
    for (int u = 1; u <= LastBritishUnit; ++u)
        if (g.Units[u].Name.Trimmed() == wanted) return u;
    return 0;
}

bool IsRaid(const Game& g, int raid) { return raid >= FirstRaidSlot && raid <= LastRaidSlot && g.Missions.IsValid(raid); }

// After squadrons joined: a raid with aircraft is complete and may lose them again.
void AfterJoining(Game& g, int raid)
{
    WindowControls window = MainWindow(g);
    // With no aircraft left only the cancel button greys; the Remove All button and
    // RaidPlanComplete keep whatever they had.
    if (g.Missions[raid].Aircraft >= 1) {
        Windows(g).RaidPlanComplete = -1;
        window.SetPicture(imgAddAll[1], Picture::RemoveAllButton);
        window.SetEnabled(imgAddAll[1], true);
        SetCancelButton(window, true);
    } else {
        SetCancelButton(window, false);
    }
}

}  // namespace

// For a main-force raid the planner's PlaneFilter narrows the squadrons: 0 admits every squadron,
// kPathfinderFilter admits the pathfinder range, and any other value must equal the slot-1 type,
// so filter 3 admits only squadrons flying type 3. Night-fighter raids take slot-1 types 6 to 8
// inclusive, and kinds not listed admit none.
bool RaidKindAdmits(const Game& g, int missionType, int unit)
{
    const int type = g.Units[unit].SlotType1;
    switch (missionType) {
    case TypeCode::MainForce:
        if (Windows(g).PlaneFilter == 0) return true;
        if (Windows(g).PlaneFilter == kPathfinderFilter) return IsPathfinder(unit);
        return type == Windows(g).PlaneFilter;
    case TypeCode::Pathfinder: return IsPathfinder(unit);
    case TypeCode::Spoof:
    case TypeCode::Intruder: return type == kMosquitoBomber;
    case TypeCode::RafNightfighter: return type >= 6 && type <= 8;
    default: return false;
    }
}

bool IsEligibleSquadron(const Game& g, int raid, int unit)
{
    if (!IsRaid(g, raid) || !g.Units.IsValid(unit)) return false;
    const Unit& u = g.Units[unit];
    // Every test must hold: available to the player's side, on no raid (Mission 0), range at least
    // the raid's endurance, on alert, and of a kind the raid admits.
    return Unit_Is_Available(g, unit, g.PlayerSide) && u.Mission == 0 && RangeOf(g, unit) >= g.Missions[raid].Endurance &&
           u.Status == StatusCode::Alert && RaidKindAdmits(g, g.Missions[raid].MissionType, unit);
}

void Get_Available_Units(Game& g, int raid)
{
    if (raid == 0 || !IsRaid(g, raid)) return;
    WindowControls window = MainWindow(g);
    // Both lists are rebuilt in one pass over the units. A squadron on this raid has Mission equal
    // to raid, never 0, so it cannot also appear as available.
    window.ListClear(lstAvailableU);
    window.ListClear(lstAssignedU);
    // The raid's counts and squadrons are the campaign's (the raid's steps keep them, and drop
    // squadrons a longer route leaves behind); the lists only show them.
    const Mission& m = g.Missions[raid];
    for (int n = 1; n <= LastBritishUnit; ++n) {
        const Unit& u = g.Units[n];
        if (IsEligibleSquadron(g, raid, n)) window.ListAddItem(lstAvailableU, u.Name.Trimmed());
        // Only squadrons that still have active aircraft are shown as assigned.
        if (u.Mission == raid && u.Active > 0) window.ListAddItem(lstAssignedU, u.Name.Trimmed());
    }
    window.SetVisible(lstAssignedU, true);
    window.BringToFront(lstAssignedU);
    window.SetCaption(lblACTotal, "Number of Planes: " + Str(m.Aircraft));
    window.SetCaption(lblBombT, "Bombing Tonnage: " + Str(Raid_Bomb_Load(g, raid, kBomberBombLoad)));
}

void lstAvailableU_Click(Game& g, const std::string& entry)
{
    Play_Sound(g, Sound::Click);
    const int raid = g.SelectedMission;
    // A failure part way leaves what was done; the pending map click ends all the same.
    try {
        const int n = UnitNamed(g, entry);
        if (n != 0 && IsRaid(g, raid)) {
            Add_Raid_Squadron(g, raid, n);
            AfterJoining(g, raid);
        }
    } catch (const std::exception&) {
    }
    Windows(g).MapClickMode = 0;
}

void lstAssignedU_Click(Game& g, const std::string& entry)
{
    Play_Sound(g, Sound::Click);
    const int raid = g.SelectedMission;
    try {
        if (IsRaid(g, raid)) {
            // The cancel button is judged again from the raid's aircraft, even when the entry
            // names no unit.
            if (const int n = UnitNamed(g, entry); n != 0) Remove_Raid_Squadron(g, raid, n);
            WindowControls window = MainWindow(g);
            SetCancelButton(window, g.Missions[raid].Aircraft >= 1);
        }
    } catch (const std::exception&) {
    }
    Windows(g).MapClickMode = 0;
}

void imgAddAll_Click(Game& g, int index)
{
    Play_Sound(g, Sound::Click);
    const int raid = g.SelectedMission;
    // Index 0 adds every squadron that is eligible when the loop reaches it. Index 1 removes every
    // unit whose Mission is this raid, listed or not. Then the lists and buttons are rebuilt.
    if (!IsRaid(g, raid) || (index != 0 && index != 1)) return;
    for (int n = 1; n <= LastBritishUnit; ++n) {
        if (index == 0 && IsEligibleSquadron(g, raid, n)) Add_Raid_Squadron(g, raid, n);
        if (index == 1 && g.Units[n].Mission == raid) Remove_Raid_Squadron(g, raid, n);
    }
    Get_Available_Units(g, raid);
    AfterJoining(g, raid);
}

void imgAddAll_MouseDown(Game& g, int index)
{
    // Only buttons 0 and 1 change picture; any other index is ignored.
    if (index == 0) MainWindow(g).SetPicture(imgAddAll[0], Picture::AddAllPressed);
    if (index == 1) MainWindow(g).SetPicture(imgAddAll[1], Picture::RemoveAllPressed);
}

void imgAddAll_MouseUp(Game& g, int index)
{
    if (index == 0) MainWindow(g).SetPicture(imgAddAll[0], Picture::AddAllButton);
    if (index == 1) MainWindow(g).SetPicture(imgAddAll[1], Picture::RemoveAllButton);
}

}  // namespace kav
