// What the player sees of airfields and cities: the airfield and city panel, the selection
// markers, the airfield icons that tell the German player how his Gruppen stand, the three alert
// counters of the German unit panel, and the bomb burst where a raid bombs.
#pragma once

namespace kav {

struct Game;

// Fills the panel for airfield t (a Targets index 1..100) and highlights it: with the markers in
// the planning phases, at night (German player) with the highlighted icon of its Gruppe's state.
void Show_Airfield(Game& g, int t);
// Fills the panel for city t and highlights it in every phase.
void Show_City(Game& g, int t);
// The selection markers on both maps (planning phases only) and the large map scrolled to t.
void Highlight_Target(Game& g, int t);

// Sets every airfield's icon on both maps by side, phase and the state of its Gruppe.
void Update_Airfield_Icons(Game& g);
// Counts the German Gruppen in play on the ground, on a mission and otherwise.
void Update_Alert_Counts(Game& g);

// The burst at a large-map point on both maps; the overview keeps the halves' fractions.
void Show_Bomb_Burst(Game& g, float x, float y);

}  // namespace kav
