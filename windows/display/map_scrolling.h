// Moving the large map's view: zooming in on a point, a click on the small world map, and the
// scrolling while the pointer rests at an edge of the viewport. Every move keeps the map's
// offset, the world map's frame, the view's border on the large map and the view centre
// together. Keeping an object in view is Center_Object (map_views.h).
#pragma once

namespace kav {

struct Game;

// Centres the large map on a large-map point, clamped to the map. Nothing while the overview is
// shown or for a negative coordinate.
void Zoom_In(Game& g, float x, float y);

// A click on the small world map at (x, y) of its pixels, any button: the view centres there
// (clamped to the map) with sound 11. Nothing while the overview is shown.
void picWorld_MouseUp(Game& g, int button, int shift, float x, float y);

// A tick of edge-scroll timer 1 (the 400 ms sample) or 2 (the step 200 ms later), with the
// pointer at (x, y) of the game's 1024 x 768 pixels. A step is taken only when the pointer is
// still within 5 pixels of the sample; in the raid planner every tick also arms the raid-target
// pointer over the viewport.
void tmrMapMove_Timer(Game& g, int index, int x, int y);

// The pointer over the overview map at (x, y) of its pixels: the zoom key's point, doubled.
void picMap2_MouseMove(Game& g, float x, float y);

}  // namespace kav
