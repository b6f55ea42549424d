// The small symbols of the button plates and marks.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace kav::content {

// Draws the named symbol centred in the box; false for a name it does not know.
bool DrawSymbol(QPainter& p, const QString& name, const QRectF& box, const QColor& ink);

}  // namespace kav::content
