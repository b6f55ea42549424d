// The main window's procedures that keep the maps' pictures in step with the campaign: city
// damage, the world map's mission markers and the Gruppe's range ring. What they draw is
// decided in the core (windows/display/map_markers.h) and lands in the maps' drawing.
#include "ui/main/frmKAV.h"
#include "windows/display/map_markers.h"

namespace kav::ui {

void frmKAV::Show_Cities(int mode) { kav::Show_Cities(game_, mode); }

void frmKAV::Draw_SUnits() { kav::Draw_SUnits(game_); }

void frmKAV::Draw_RangeRing(int unit) { kav::Draw_RangeRing(game_, unit); }

}  // namespace kav::ui
