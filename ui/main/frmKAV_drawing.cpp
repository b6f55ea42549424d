// The persistent drawing of the main window's picture boxes (the maps, the world map, the
// campaign chart) and the stacking of the controls that lie on them.
//
// What is drawn lies on the box's picture itself, under every control placed on the box: drawn
// once, it stays until a clear or a new picture. The picture as loaded is kept aside, so that a
// clear wipes the drawing and leaves the picture.
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <cmath>
#include <variant>

#include "ui/main/frmKAV.h"

namespace kav::ui {

namespace {

// The property that holds a box's picture as loaded, without anything drawn on it.
constexpr char kBasePicture[] = "kavPicture";

QColor FromBgr(uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

QBrush FillOf(const std::optional<uint32_t>& fill) { return fill ? QBrush(FromBgr(*fill)) : QBrush(Qt::NoBrush); }

// Paints one figure; the painter draws without smoothing, so a colour lies exactly on its pixels.
struct PaintFigure {
    QPainter& p;

    void operator()(const Arc& arc) const
    {
        constexpr double kTwoPi = 6.283185307179586;
        constexpr double kSixteenthsPerRadian = 180.0 * 16.0 / 3.141592653589793;
        double span = std::fmod(arc.end - arc.start, kTwoPi);
        if (span < 0) span += kTwoPi;
        QPen pen(FromBgr(arc.colour), arc.penWidth);
        pen.setCapStyle(Qt::FlatCap);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // Qt's angles also grow counter-clockwise on the screen, in sixteenths of a degree.
        p.drawArc(QRectF(arc.x - arc.radius, arc.y - arc.radius, 2.0 * arc.radius, 2.0 * arc.radius),
                  qRound(arc.start * kSixteenthsPerRadian), qRound(span * kSixteenthsPerRadian));
    }
    void operator()(const Circle& c) const
    {
        p.setPen(QPen(FromBgr(c.colour), c.penWidth));
        p.setBrush(FillOf(c.fillColour));
        p.drawEllipse(QPointF(c.x, c.y), c.radius, c.radius);
    }
    void operator()(const Box& b) const
    {
        p.setPen(QPen(FromBgr(b.colour), b.penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(FillOf(b.fillColour));
        const QPointF a(std::min(b.x1, b.x2), std::min(b.y1, b.y2));
        const QPointF z(std::max(b.x1, b.x2), std::max(b.y1, b.y2));
        p.drawRect(QRectF(a, z));
    }
    void operator()(const Segment& l) const
    {
        p.setPen(QPen(FromBgr(l.colour), l.penWidth, Qt::SolidLine, Qt::SquareCap));
        p.drawLine(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2));
    }
};

}  // namespace

void frmKAV::ShowPicture(QLabel* box, const QPixmap& picture)
{
    box->setPixmap(picture);
    box->setProperty(kBasePicture, picture);
}

void frmKAV::Draw(std::string_view control, int index, const Figure& figure)
{
    auto* box = qobject_cast<QLabel*>(Need(control, index));
    if (!box) return;
    QPixmap surface = box->pixmap();
    if (surface.isNull()) {
        // A box without a picture is drawn on as a clear sheet of its own size.
        surface = QPixmap(box->size());
        surface.fill(Qt::transparent);
    }
    // The box lets go of its copy first, so that a picture drawn on before is painted in place
    // rather than copied for every figure.
    box->setPixmap(QPixmap());
    {
        QPainter painter(&surface);
        std::visit(PaintFigure{painter}, figure);
    }
    box->setPixmap(surface);
}

void frmKAV::ClearDrawing(std::string_view control, int index)
{
    if (auto* box = qobject_cast<QLabel*>(Need(control, index))) box->setPixmap(box->property(kBasePicture).value<QPixmap>());
}

void frmKAV::SendToBack(std::string_view control, int index)
{
    if (QWidget* w = Need(control, index)) w->lower();
}

}  // namespace kav::ui
