// The game's larger pictures and map icons (see picture_scenes.cpp).
#pragma once

#include <QPainter>
#include <QRectF>
#include <map>

#include "content/tools/aircraft_look.h"
#include "content/tables/asset_manifest.h"

namespace kav::content {

// Draws the entry by its look; false for a look this part does not know.
bool DrawScenePicture(const PictureEntry& entry, const std::map<int, AircraftLook>& aircraft, QPainter& p,
                      const QRectF& box);

}  // namespace kav::content
