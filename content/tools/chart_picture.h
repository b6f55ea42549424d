// The campaign chart's fixed background and its bomb markers (see chart_picture.cpp).
#pragma once

#include <QPainter>
#include <QRectF>

#include "content/tables/asset_manifest.h"

namespace kav::content {

// Draws the entry when its look is "chart" or "chartbomb"; false for any other look.
bool DrawChartPicture(const PictureEntry& entry, QPainter& p, const QRectF& box);

}  // namespace kav::content
