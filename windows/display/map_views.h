// The two map views that share the main window's viewport: the large map and the overview at
// half scale, their day and night pictures, the switch between them, the fixed range arcs drawn
// into both, and the name labels of all airfields and all cities.
#pragma once

namespace kav {

struct Game;

// The pen of the circles and arcs drawn on each map.
inline constexpr int kLargeMapPen = 7;
inline constexpr int kOverviewPen = 3;

// Loads the day or night pictures of the three maps by DayNightText and puts the view variables
// and the world map's frame back to the overview's values. It does not change which viewport is
// visible: at dusk or dawn on the large map, MapShown becomes 0 while the large map stays.
void Load_Map(Game& g);

// Shows the other view: by MapShown, 1 the overview next, 0 the large map; any other value
// does nothing.
void Switch_Maps(Game& g);

// The blue arcs off the English coast and the red 250-mile arcs about targets 83 to 85, drawn
// into both maps (whatever those slots hold, a cleared slot's arc about its stored position).
void Draw_Range_Circles(Game& g);

// The name labels of every airfield (Kind 1) or city (Kind 2) on both maps: -1 shows them with
// the icons in front of them, 0 hides them; any other flag does nothing.
void Show_Airfield_Labels(Game& g, int flag);
void Show_City_Labels(Game& g, int flag);

// Scrolls the large map to bring a large-map point into view.
void Center_Object(Game& g, float x, float y);

}  // namespace kav
