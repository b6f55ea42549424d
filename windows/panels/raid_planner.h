// The raid planner: the British player's panel for tonight's raids. Creating, stepping and
// cancelling raids, their kind, target, route points, take-off and squadrons, and the end of the
// planning phase that starts the night. Each procedure changes the shared records only by the
// raid messages' own steps (rules/protocol/local_changes.h), which a network peer repeats, and sets
// the planner's controls through the main window's catalogue.
#pragma once

#include <string>

namespace kav {

struct Game;

// --- The planner's panel ---
// Opens the planner on an empty selection.
void Start_Planning(Game& g);
// Every control of the panel back to its dormant state.
void Reset_Planner(Game& g);
// The previous, next and cancel buttons live while a raid with a kind exists.
void Refresh_RaidButtons(Game& g);
// The first raid slot 31..45 whose kind is chosen, 0 when none is.
int RaidExists(const Game& g);
// The editing state for the selected raid once it has a target; rebuilds its squadron lists.
void Raid_GUI(Game& g);
// Closes the planner and shows the planning menu again.
void End_MissionPlanning(Game& g);

// "Create a Raid": a free slot, a letter and 2 command points.
void imgNewM_Click(Game& g);
// 0 previous raid, 1 next raid, 3 cancel the shown raid (refunding its points).
void imgBMenu_Click(Game& g, int index);
// The raid kind chosen in the kind box, by its list index: 0 Main Force, 1 Spoof, 2 Intruder,
// 3 Nightfighter.
void CboMissionT_Click(Game& g, int listIndex);
// The aircraft filter chosen, by its list index (0 all .. 6 the Pathfinders).
void cboPlaneT_Click(Game& g, int listIndex);
// The take-off one pulse earlier (0) or later (1), within the night's limits.
void imgMTime_Click(Game& g, int index);
// Pressed and released pictures of the planner's buttons; the take-off buttons also start and
// stop the auto-repeat.
void imgNewM_MouseDown(Game& g);
void imgNewM_MouseUp(Game& g);
void imgBMenu_MouseDown(Game& g, int index);
void imgBMenu_MouseUp(Game& g, int index);
void imgMTime_MouseDown(Game& g, int index);
void imgMTime_MouseUp(Game& g, int index);

// --- The target ---
// A target name picked in the target box: the raid is aimed there with its default route and
// the earliest take-off.
void cboTargets_Click(Game& g, const std::string& entry);
// An industry picked in the type box, by its list index (industry type index + 1): every target
// that holds it is listed.
void cboTargetType_Click(Game& g, int listIndex);
// The way of choosing a target: 0 by city name, 1 by industry.
void optTType_Click(Game& g, int index);

// --- The squadrons ---
// True when squadron `unit` may be offered for a raid of `missionType` under the aircraft
// filter, by its kind and aircraft alone (availability, status and range are tested apart).
bool RaidKindAdmits(const Game& g, int missionType, int unit);
// True when squadron `unit` may join `raid` now: in play, free, on Alert, with range enough and
// admitted by the raid's kind.
bool IsEligibleSquadron(const Game& g, int raid, int unit);
// Rebuilds the planner's two squadron lists and shows the raid's totals; it changes no record
// (the route's own steps take off a squadron it no longer covers). A slot of 0 does nothing.
void Get_Available_Units(Game& g, int raid);
// A click on a squadron of the available or the assigned list, by its text.
void lstAvailableU_Click(Game& g, const std::string& entry);
void lstAssignedU_Click(Game& g, const std::string& entry);
// 0 "Add All", 1 "Remove All".
void imgAddAll_Click(Game& g, int index);
void imgAddAll_MouseDown(Game& g, int index);
void imgAddAll_MouseUp(Game& g, int index);

// --- Route points and time tips ---
// Arms route point 1..6 from its map marker (left button only, while raids are edited).
void imgCP_MouseDown(Game& g, int index, int button);
// Arms route point index + 1 from the planner's "Move Waypoint" buttons 0..5.
void imgpCP_Click(Game& g, int index);
void imgpCP_MouseDown(Game& g, int index);
void imgpCP_MouseUp(Game& g, int index);
// The time tip of a place of the selected raid's route: 1..6 the route points, 7 the target,
// 8 back at the base: "HHMM Hrs". Route points give no tip without a raid selected.
std::string RaidTimeTip(Game& g, int point);

// --- The end of planning ---
// Asks to end planning and, by game type, saves the e-mail turn, hands over to the network peer
// or starts the night.
void Exit_Planning(Game& g);
// The start of the night: the week's special events card closed if still open, the core's start
// with the window's own steps at their places, then the panels' first selection.
void Start_Execution(Game& g);

}  // namespace kav
