// The main window's look for the side played here: the title strip, the picture strip, the
// poster, the panel colours and captions, and the raid planner offered to the British player
// only; then the panels laid out for the phase, and the first Gruppe and raid put in the panels.
#pragma once

namespace kav {

struct Game;

// Applies the look of PlayerSide (1 British, 2 German; any other value changes nothing of the
// look), lays the panels out with Setup_GUI, selects the first German Gruppe on Alert or
// Committed (the German player) and raid slot 31. Every caller that sets PlayerSide or loads a
// campaign calls it before the main window is used again.
//
// When no Gruppe qualifies the selection is left empty (SelectedUnit 0): the German orders of
// the command bar act on the selected Gruppe's mission slot, and a slot past the last Gruppe
// is a British raid.
void Select_Side(Game& g);

}  // namespace kav
