// The unit command panel beside the unit list: its seven command buttons, the status and
// transfer choosers, the unit filter, the replacement controls with their pools, and the
// airplane data window.
#pragma once

#include <string>
#include <vector>

#include "windows/display/mouse_buttons.h"

namespace kav {

struct Game;

// Command i (0..6) of the current unit: 0 effectiveness, 1 transfer, 2 status, 3 replacements,
// 4 re-equipment, 5 and 6 the computer-assisted replacements and upgrades.
void imgUnitS_Click(Game& g, int i);
void imgUnitS_MouseDown(Game& g, int i);
void imgUnitS_MouseUp(Game& g, int i);
// The status chosen (0 Alert, 1 Training, 2 Rest) for every selected row (list indexes).
void cboUStatus_Click(Game& g, int chosen, const std::vector<int>& selectedRows);
// The same change without the chooser's click, as the status keys make it: every selected row's
// unit gets the status and tells the peer and its raid, the rows are rewritten and the last
// changed row (the first when none changed) is left selected. Returns that row, from 1.
int Set_Selected_Status(Game& g, int status, const std::vector<int>& selectedRows);
// The current Gruppe moves to the free airfield of that name.
void cboAirfield_Click(Game& g, const std::string& chosenText);
// Fills the transfer chooser with the free airfields.
void Update_Airfields(Game& g);
// The unit filter: 0 available, 1 committed, 2 unavailable.
void lblAlert_Click(Game& g, int i);
// The interceptor list's clicked line names the Gruppe to show.
void lstInterceptors_Click(Game& g, const std::string& lineText);

// The unit status panel for unit u, and the prepared InfoMessage in an OK box.
void Unit_Stats(Game& g, int u);
// Whether the week's special event takes "Increase Effectiveness" from the player's side.
bool EffectivenessStoppedThisWeek(const Game& g);
void Info_Msg(Game& g);

// Staffel i (1..4) of the current unit chosen in the unit panel; the right button also opens
// the airplane data window.
void imgAirplane_MouseDown(Game& g, int i, int button);
void imgAirplane_MouseMove(Game& g, int i);
// The aircraft type chosen at `position` of the type list.
void cboReplaceA_Click(Game& g, int position);
// One aircraft to the selected Staffel (the first one in change-type mode re-equips it).
void imgRAc_Click(Game& g);
void imgRAc_MouseDown(Game& g);
void imgRAc_MouseUp(Game& g);
// One tick of the held replacement button.
void Repeat_Replacement(Game& g);
// Adds delta to the pool of an aircraft family (never below 0) and sets PoolCount and PoolLabel;
// a family without a pool changes nothing.
void ID_Replacements(Game& g, int family, int delta);

// The airplane data window: 1 the single form, 2 the comparison of two types.
void Plane_Data(Game& g, int mode);

}  // namespace kav
