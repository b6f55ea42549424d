// The geography files of content/map: outlines and lines in longitude and latitude, one feature
// after another, each a line "kind name" followed by lines "longitude latitude".
#pragma once

#include <string>
#include <vector>

#include "rules/map/projection.h"

namespace kav::content {

struct MapFeature {
    std::string kind;  // land, hole, water, neutral, river, frontier, line
    std::string name;
    std::vector<GeoPoint> points;
};

// Reads every feature of one file; throws std::runtime_error naming the file and line of an
// unreadable one.
std::vector<MapFeature> ReadMapFeatures(const std::string& path);

}  // namespace kav::content
