// Map geometry shared by the night engine and the computer opponent: distances and bearings
// between large-map points, and how far a formation flies in one pulse.
#pragma once

#include <cstdint>

namespace kav {

// The straight-line distance between two large-map points.
double Get_Distance(float x1, float y1, float x2, float y2);

// The bearing from point 1 to point 2 in whole degrees 0..359, clockwise from up the map.
// A point on top of the start reads 180: a zero north-south offset is taken as one unit south.
float Get_Bearing(float x1, float y1, float x2, float y2);

// Map units covered in one pulse of ten minutes at a speed in miles per hour, with 60 map units
// to 25 miles: 68 for a raid at 170, 108 for a fighter at 270.
float FormationStep(int16_t speed);

}  // namespace kav
