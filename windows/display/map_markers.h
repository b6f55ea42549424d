// What the main window's maps show of the campaign beyond the icons the situation display
// places: the damage of every city, the small world map's markers of the missions in the air or
// planned, and the reach of the selected Gruppe.
#pragma once

#include <string>

#include "ports/controls/controls.h"

namespace kav {

struct Game;

// City pictures: 0 the plain city, 1..3 the damage bands, 4 destroyed, 6 the city the head of
// government demands.
inline constexpr int kPlainCity = 0;
inline constexpr int kDestroyedCity = 4;
inline constexpr int kDemandedCity = 6;

// The picture of a city `percent` destroyed: mode 0 (the normal view) shows only whether it
// lies in ruins (91 and more), mode 1 (the damage view) its band of 0-10, 11-40, 41-90 and
// 91-100, and band 1 for a value outside those (a city larger than it was).
int CityPicture(double percent, int mode);

// Gives target n's icons on both maps city picture `picture`.
void LoadCityPicture(WindowControls& window, int n, int picture);

// City n's icons on both maps in the normal view, by its damage (CityPicture mode 0).
void Show_City_Damage(Game& g, int n);
// Every city's icon on both maps by its damage, mode 0 or 1 as CityPicture; then the city the
// head of government demands shows its mark, for the British player only. Other modes change
// nothing.
void Show_Cities(Game& g, int mode);

// The small world map's markers: its drawing cleared, then a 5 x 5 square, red for a British
// and green for a German mission, at the place of every mission planned or in the air that the
// player may see (every German one, every one of the player's side, any detected one).
void Draw_SUnits(Game& g);

// The reach of Gruppe `unit` for the German player: both maps' drawing cleared and the fixed
// arcs drawn again, then a green ring about its airfield while it waits on alert, or a yellow
// one about its flight while it is out, of the endurance left; half size on the overview.
// Nothing for the British player.
void Draw_RangeRing(Game& g, int unit);
// Takes any range ring off both maps, leaving the fixed arcs.
void Clear_RangeRing(Game& g);

}  // namespace kav
