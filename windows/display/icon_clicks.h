// A click on an object lying on a map: a flight icon, a target icon or its name label, the
// bombing marker, the destination marker, or the raid picture of the raid panel. By the pending
// map order it selects a Gruppe or a raid, orders the selected Gruppe to intercept, patrol or fly
// a Wilde Sau sortie, sets the target of the raid being planned, or moves a Gruppe to another
// airfield. Every point is in large-map pixels; the window works it out from the object's place
// and the pointer's offset in it.
#pragma once

namespace kav {

struct Game;

// A button pressed on flight icon `slot` (1..45): in patrol mode the German player's left
// button gives the patrol order there; the click that follows then selects the flight.
void imgMission_MouseDown(Game& g, int slot, int button, float x, float y);
// A click on flight icon `slot`: in intercept mode the raid is attacked; otherwise the flight
// or raid is selected and shown.
void imgMission_Click(Game& g, int slot);
// A click on the raid panel's picture: in intercept mode the German player's Gruppe attacks the
// raid shown, when it is flying and detected.
void imgRaid_Click(Game& g);
// A button pressed on target icon `t` (1..100).
void imgTarget_MouseDown(Game& g, int t, int button, float x, float y);
// Any button pressed on target name label `t`: a patrol or Wilde Sau order there; every other
// pending order ends.
void lblTarget_MouseDown(Game& g, int t, int button, float x, float y);
// Any button pressed on the bombing marker: an order there, or in intercept mode the first raid
// within 20 pixels of the point taken as clicked.
void imgBombing_MouseDown(Game& g, int button, float x, float y);
// Any button pressed on the destination marker: a patrol or Wilde Sau order there.
void imgD_MouseDown(Game& g, int button, float x, float y);

// The raid being planned (SelectedMission) gets target `t` when its type may take that kind of
// target: the raid set up afresh with its default route, the view brought to the target and the
// earliest take-off. False, with sound 101, for a target of the wrong kind; sound 100 with no
// raid selected. The raid planner's target list uses it too.
bool Choose_Raid_Target(Game& g, int t);

}  // namespace kav
