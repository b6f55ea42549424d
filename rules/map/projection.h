// The theatre projection: where a place of the real world stands on the large map. Everything that
// puts geography on the map (the start campaign's targets, the map pictures) goes through it, so
// a city is drawn where its icon is placed.
#pragma once

namespace kav {

// A point on the large map, in pixels: x to the east (right), y to the south (down).
struct MapPoint {
    double x = 0.0;
    double y = 0.0;
};

// A point of the earth in degrees: longitude east positive, latitude north positive.
struct GeoPoint {
    double lon = 0.0;
    double lat = 0.0;
};

// The map's scale: 60 pixels are 25 statute miles.
inline constexpr double MapPixelsPerMile = 60.0 / 25.0;

// The large map picture is 1783 x 1588 pixels; the overview is exactly half of it.
inline constexpr int LargeMapWidth = 1783;
inline constexpr int LargeMapHeight = 1588;

// Where the RAF base point (208, 556) stands: the Wash, between the bomber groups' airfields of
// Lincolnshire, Yorkshire and East Anglia.
inline constexpr GeoPoint RafBaseGeo{0.25, 52.95};
inline constexpr MapPoint RafBaseMap{208.0, 556.0};

// Longitude and latitude to large-map pixels. A Lambert conformal conic projection on a sphere,
// the projection of aeronautical charts: standard parallels 49 and 55 degrees north, central
// meridian 6 degrees east, so that distances read off the map are true to within about one
// percent over the whole theatre from England to Berlin and Munich. North is up along 6 degrees
// east; the meridians of England and of Berlin lean a few degrees either way.
MapPoint Project(GeoPoint g);

}  // namespace kav
