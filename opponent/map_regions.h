// The computer opponent's regions of the large map: seven numbered areas (1 England and the
// North Sea, 2..7 the Continent) that place airfields, cities, Gruppen and flights, and two
// no-pursuit zones (8 and 9) off England where German fighters do not follow a raid. The one
// table of their outlines, and the test of a whole-pixel point against them.
#pragma once

#include <optional>
#include <span>

namespace kav {

inline constexpr int FirstMapArea = 1;
inline constexpr int LastMapArea = 7;
inline constexpr int FirstNoPursuitZone = 8;
inline constexpr int LastMapRegion = 9;

// A point of the large map in whole pixels: x to the right, y downwards.
struct PixelPoint {
    int x = 0;
    int y = 0;
    bool operator==(const PixelPoint&) const = default;
};

// The outline of region 1..9 in the order its points are joined (the last joins the first);
// empty for any other number.
std::span<const PixelPoint> MapRegionOutline(int region);

// Whether region 1..9 holds the point; any other number holds none. The outlines are filled by
// the winding rule. A point on a border belongs to the region on its right, or below it where
// the border runs level: left and top edges are in, right and bottom edges out, as a screen
// fills a polygon. So regions that share a border never share a point of it.
bool InMapRegion(int region, PixelPoint p);

// The first area 1..7 that holds the point, or 0 when none does (the strip at the right edge
// above y 730 and the slivers between area 1 and areas 3 to 5).
int FirstMapAreaAt(PixelPoint p);

// A map position taken to whole pixels, halves to the even number; no value for a position
// beyond any map (not a number, or too large for a whole-number coordinate).
std::optional<PixelPoint> WholePixel(double x, double y);

// The first area 1..7 that holds a map position taken to whole pixels; 0 for none.
int FirstMapAreaAtPosition(double x, double y);

}  // namespace kav
