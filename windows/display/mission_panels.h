// What the player sees of missions: the icon of every raid and fighter sortie on both maps, the
// raid panel and the unit panel, each from the point of view of the side played here. The
// selection (SelectedMission, SelectedUnit) is read, never set, except by the unit stepping.
#pragma once

#include <optional>

namespace kav {

struct Game;

// Chooses the picture of mission slot n (1..45) on both maps from its side, kind, activity,
// selection, fighter contact and, for a raid on the German computer, whether it is identified;
// redraws the range ring of a selected German sortie; and sends and records the inputs as
// MissionIcon (except on a network client). Any other slot does nothing.
void Set_Mission_Icon(Game& g, int n);

// Fills the raid panel with raid slot n (31..45) as this computer's side may see it; any other
// slot does nothing.
void Get_Raid(Game& g, int n);

// Fills the unit panel with a unit of the player's side (1..200); refuses anything else with
// sound 101.
void Get_Unit(Game& g, int unit);

// The unit panel's order buttons for Gruppe `unit` (1..30) as its status and sortie allow them,
// with the one of its two intercept buttons that its kind of sortie uses; anything but a
// German Gruppe does nothing.
void Show_Order_Buttons(Game& g, int unit);

// Step SelectedUnit back or forward to the next Gruppe whose sortie class is the unit filter,
// and show it. Nothing in the planning phase; squadrons are not stepped.
void Select_Previous_Unit(Game& g);
void Select_Next_Unit(Game& g);

// The sortie class of Gruppe u (1..30) that the unit filter and the alert counters share:
// 0 available, 1 committed, 2 unavailable; none for a Gruppe in training, at rest or in
// recovery, and none for an index outside 1..30.
std::optional<int> Sortie_Class(const Game& g, int u);

}  // namespace kav
