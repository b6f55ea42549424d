// The looks of the asset manifest: one drawing procedure per Look column value, each filling a
// picture of the manifest's size from the entry's face and label.
#pragma once

#include <QImage>
#include <map>

#include "content/tools/aircraft_look.h"
#include "content/tables/asset_manifest.h"

namespace kav::content {

// Draws the entry's picture; returns false (and leaves the picture empty) for an unknown look.
bool DrawPicture(const PictureEntry& entry, const std::map<int, AircraftLook>& aircraft, QImage& image);

}  // namespace kav::content
