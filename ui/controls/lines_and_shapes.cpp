// The drawn controls (see lines_and_shapes.h).
#include "ui/controls/lines_and_shapes.h"

#include <QPainter>
#include <algorithm>

namespace kav::ui {

LineItem::LineItem(QWidget* parent, QColor colour, int width) : QWidget(parent), colour_(colour), width_(width)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Both ends start at (-300, -300), so the small box lies outside the container and nothing
    // shows until SetEnds places the line.
    SetEnds(-300, -300, -300, -300);
}

void LineItem::SetEnds(int x1, int y1, int x2, int y2)
{
    ends_ = QLine(x1, y1, x2, y2);
    // The box reaches pen width plus one pixel past each end so the thick pen is not clipped: ends
    // (10,20)-(40,20) with width 2 give pad 3 and geometry (7, 17, 37, 7).
    const int pad = width_ + 1;
    setGeometry(std::min(x1, x2) - pad, std::min(y1, y2) - pad, std::abs(x2 - x1) + 2 * pad + 1,
                std::abs(y2 - y1) + 2 * pad + 1);
    update();
}

void LineItem::SetColour(QColor colour)
{
    colour_ = colour;
    update();
}

void LineItem::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(colour_, width_));
    // The ends are in the container's pixels; moving them by minus the widget's position puts them
    // in its own.
    p.drawLine(ends_.translated(-pos()));
}

ShapeItem::ShapeItem(QWidget* parent, Form form, QColor border, int borderWidth, QColor fill,
                     Qt::BrushStyle fillStyle)
    : QWidget(parent), form_(form), border_(border), borderWidth_(borderWidth), fill_(fill), fillStyle_(fillStyle)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeItem::SetBorder(QColor colour, int width)
{
    border_ = colour;
    borderWidth_ = width;
    update();
}

void ShapeItem::SetFill(QColor colour, Qt::BrushStyle style)
{
    fill_ = colour;
    fillStyle_ = style;
    update();
}

void ShapeItem::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, form_ == Form::Circle);
    p.setPen(QPen(border_, borderWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(QBrush(fill_, fillStyle_));
    // The border lies inside the control's box, as the window's shapes draw it.
    const qreal half = borderWidth_ / 2.0;
    const QRectF box = QRectF(rect()).adjusted(half, half, -half, -half);
    if (form_ == Form::Circle) {
        // The smaller side is used, so a box that is not square draws a centred circle.
        const qreal d = std::min(box.width(), box.height());
        p.drawEllipse(QRectF(box.center().x() - d / 2, box.center().y() - d / 2, d, d));
    } else {
        p.drawRect(box);
    }
}

}  // namespace kav::ui
