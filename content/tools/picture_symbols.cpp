// The small symbols on the game's button plates and marks (arrows, magnifier, telephone, ...),
// drawn as plain shapes so that they read at 11 to 27 pixels.
#include "content/tools/picture_symbols.h"

#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

#include "content/tools/art.h"

namespace kav::content {
namespace {

QPolygonF Triangle(QPointF a, QPointF b, QPointF c) { return QPolygonF({a, b, c}); }

}  // namespace

// Every shape is laid out in units of s, the shorter side of the box, and placed around its centre
// by at(), so symbols stay square in a box of any shape; most reach about 0.4 s from the centre.
// For a 20 x 27 box, s is 20, the pen is 2.4 pixels wide and at(0.3, 0.3) lands 6 pixels right of
// and below the centre. The pen never gets thinner than one pixel.
bool DrawSymbol(QPainter& p, const QString& name, const QRectF& box, const QColor& ink) {
    // Branches change the pen, brush and render hints freely; the save here and the restore at the
    // end keep those changes from reaching the caller's painter.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const double s = std::min(box.width(), box.height());
    const QPointF c = box.center();
    auto at = [&](double x, double y) { return QPointF(c.x() + x * s, c.y() + y * s); };
    QPen pen(ink, std::max(1.0, s * 0.12), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    bool known = true;
    const QString n = name;
    if (n == "close" || n == "cancel") {
        if (n == "cancel") p.drawEllipse(c, s * 0.36, s * 0.36);
        // The cancel cross is shrunk to fit inside its ring: a tip at 0.18 on both axes lies about
        // 0.25 s from the centre, well within the 0.36 radius.
        const double r = n == "cancel" ? 0.18 : 0.3;
        p.drawLine(at(-r, -r), at(r, r));
        p.drawLine(at(-r, r), at(r, -r));
    } else if (n == "help" || n == "about") {
        art::DrawStencil(p, box, n == "help" ? "?" : "i", ink, s * 0.85);
    } else if (n == "print") {
        // A thinner pen (9% of s) keeps the two nested outlines of the printer apart at small
        // sizes.
        pen.setWidthF(std::max(1.0, s * 0.09));
        p.setPen(pen);
        p.drawRect(QRectF(at(-0.3, -0.05), at(0.3, 0.25)));
        p.drawRect(QRectF(at(-0.18, -0.35), at(0.18, -0.05)));
    } else if (n == "zoomin" || n == "zoomout") {
        // The lens sits up and left of centre so that the handle fits below and to the right. The
        // handle starts at (0.1, 0.1), about 0.25 s from the lens centre, which is close to the
        // rim at radius 0.24.
        p.drawEllipse(at(-0.08, -0.08), s * 0.24, s * 0.24);
        p.drawLine(at(0.1, 0.1), at(0.34, 0.34));
        // The horizontal bar inside the lens makes the minus; zoomin adds the vertical bar to turn
        // it into a plus.
        p.drawLine(at(-0.2, -0.08), at(0.04, -0.08));
        if (n == "zoomin") p.drawLine(at(-0.08, -0.2), at(-0.08, 0.04));
    } else if (n == "save") {
        // A document case with its clasp.
        p.drawRect(QRectF(at(-0.3, -0.18), at(0.3, 0.3)));
        p.drawLine(at(-0.3, -0.02), at(0.3, -0.02));
        p.drawRect(QRectF(at(-0.1, -0.32), at(0.1, -0.18)));
    } else if (n == "list") {
        // Four lines at -0.27, -0.09, 0.09 and 0.27, spaced 0.18 apart and even about the centre.
        for (int i = 0; i < 4; ++i) p.drawLine(at(-0.3, -0.27 + i * 0.18), at(0.3, -0.27 + i * 0.18));
    } else if (n == "back") {
        // An arrow that turns back: the game is left for the set-up.
        p.drawPolyline(QPolygonF({at(0.26, 0.32), at(0.26, -0.1), at(-0.12, -0.1)}));
        // The pen is dropped so the filled arrowhead is not enlarged by an outline stroke; the pen
        // was only needed for the shaft above.
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPolygon(Triangle(at(-0.1, -0.3), at(-0.36, -0.1), at(-0.1, 0.1)));
    } else if (n == "chat") {
        // A field telephone's handset.
        QPainterPath handset;
        handset.moveTo(at(-0.34, 0.05));
        handset.cubicTo(at(-0.3, -0.3), at(0.3, -0.3), at(0.34, 0.05));
        p.drawPath(handset);
        // The brush is set only after the curved handle is drawn, so the open curve is not filled,
        // while the earpieces and base below are both filled and outlined.
        p.setBrush(ink);
        p.drawRect(QRectF(at(-0.38, 0.02), at(-0.2, 0.14)));
        p.drawRect(QRectF(at(0.2, 0.02), at(0.38, 0.14)));
        p.drawRect(QRectF(at(-0.22, 0.2), at(0.22, 0.34)));
    } else if (n == "options") {
        p.drawEllipse(c, s * 0.16, s * 0.16);
        for (int i = 0; i < 8; ++i) {
            // Eight teeth, one every 45 degrees, run from 0.22 to 0.34 outside a ring of radius
            // 0.16.
            const double a = i * 3.14159265 / 4;
            p.drawLine(at(0.22 * std::cos(a), 0.22 * std::sin(a)), at(0.34 * std::cos(a), 0.34 * std::sin(a)));
        }
    } else if (n == "restore") {
        pen.setWidthF(std::max(1.0, s * 0.08));
        p.setPen(pen);
        // Two overlapping squares of side 0.42, offset diagonally, so one window appears to sit
        // behind the other.
        p.drawRect(QRectF(at(-0.12, -0.3), at(0.3, 0.08)));
        p.drawRect(QRectF(at(-0.3, -0.1), at(0.12, 0.3)));
    } else if (n == "maximise") {
        p.drawRect(QRectF(at(-0.3, -0.3), at(0.3, 0.3)));
        p.drawLine(at(-0.3, -0.18), at(0.3, -0.18));
    } else if (n == "menu") {
        for (int i = 0; i < 3; ++i) p.drawLine(at(-0.3, -0.2 + i * 0.2), at(0.3, -0.2 + i * 0.2));
    } else if (n == "pause") {
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawRect(QRectF(at(-0.24, -0.3), at(-0.06, 0.3)));
        p.drawRect(QRectF(at(0.06, -0.3), at(0.24, 0.3)));
    } else if (n == "play" || n == "speed" || n == "next" || n == "prev" || n == "up" || n == "down") {
        // Filled triangles without an outline; play, speed and next share the same right-pointing
        // shape.
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        if (n == "play" || n == "speed" || n == "next")
            p.drawPolygon(Triangle(at(-0.22, -0.3), at(0.28, 0), at(-0.22, 0.3)));
        else if (n == "prev")
            p.drawPolygon(Triangle(at(0.22, -0.3), at(-0.28, 0), at(0.22, 0.3)));
        else if (n == "up")
            p.drawPolygon(Triangle(at(-0.3, 0.22), at(0, -0.28), at(0.3, 0.22)));
        else
            p.drawPolygon(Triangle(at(-0.3, -0.22), at(0, 0.28), at(0.3, -0.22)));
    } else if (n == "fast") {
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        // The two arrowheads overlap slightly: the first tip is at 0.02 and the second base at
        // -0.02, so they read as a single mark.
        p.drawPolygon(Triangle(at(-0.36, -0.28), at(0.02, 0), at(-0.36, 0.28)));
        p.drawPolygon(Triangle(at(-0.02, -0.28), at(0.36, 0), at(-0.02, 0.28)));
    } else if (n == "quit") {
        // A door with an arrow leaving it.
        p.drawRect(QRectF(at(-0.3, -0.32), at(0.05, 0.32)));
        p.drawLine(at(-0.05, 0), at(0.34, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPolygon(Triangle(at(0.2, -0.14), at(0.38, 0), at(0.2, 0.14)));
    } else if (n == "target" || n == "intercept") {
        pen.setWidthF(std::max(1.0, s * 0.08));
        p.setPen(pen);
        p.drawEllipse(c, s * 0.26, s * 0.26);
        p.drawLine(at(0, -0.38), at(0, 0.38));
        p.drawLine(at(-0.38, 0), at(0.38, 0));
        if (n == "intercept") {
            p.setBrush(ink);
            p.drawEllipse(c, s * 0.07, s * 0.07);
        }
    } else if (n == "patrol") {
        pen.setWidthF(std::max(1.0, s * 0.09));
        p.setPen(pen);
        // Qt measures arc angles in sixteenths of a degree, counterclockwise from three o'clock.
        // The arc starts at the top and sweeps 290 degrees, leaving a gap between 20 and 90
        // degrees at the upper right. The arrowhead below sits at the top end of the arc, pointing
        // right.
        p.drawArc(QRectF(at(-0.28, -0.28), at(0.28, 0.28)), 90 * 16, 290 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPolygon(Triangle(at(-0.02, -0.4), at(0.18, -0.28), at(-0.02, -0.16)));
    } else if (n == "home") {
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPolygon(QPolygonF({at(-0.34, 0.3), at(-0.34, -0.02), at(0, -0.3), at(0.34, -0.02), at(0.34, 0.3)}));
    } else if (n == "city") {
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawRect(QRectF(at(-0.34, -0.05), at(-0.12, 0.32)));
        p.drawRect(QRectF(at(-0.1, -0.32), at(0.08, 0.32)));
        p.drawRect(QRectF(at(0.1, -0.12), at(0.34, 0.32)));
    } else if (n == "chart") {
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawRect(QRectF(at(-0.3, 0.05), at(-0.14, 0.3)));
        p.drawRect(QRectF(at(-0.08, -0.15), at(0.08, 0.3)));
        p.drawRect(QRectF(at(0.14, -0.3), at(0.3, 0.3)));
    } else if (n == "plus" || n == "new") {
        if (n == "new") p.drawRect(QRectF(at(-0.32, -0.32), at(0.32, 0.32)));
        const double r = n == "new" ? 0.18 : 0.3;
        p.drawLine(at(-r, 0), at(r, 0));
        p.drawLine(at(0, -r), at(0, r));
    } else if (n == "minus") {
        p.drawLine(at(-0.3, 0), at(0.3, 0));
    } else if (n == "star") {
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            // Ten points 36 degrees apart alternate between the outer radius 0.36 and the inner
            // radius 0.15. The first point is at -90 degrees, which is straight up because screen
            // y grows downward.
            const double a = -3.14159265 / 2 + i * 3.14159265 / 5;
            const double r = i % 2 ? 0.15 : 0.36;
            star << at(r * std::cos(a), r * std::sin(a));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPolygon(star);
    } else if (n == "transfer") {
        p.drawLine(at(-0.34, 0.1), at(0.2, 0.1));
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPolygon(Triangle(at(0.12, -0.08), at(0.36, 0.1), at(0.12, 0.28)));
        // A small aircraft is drawn above the arrow's tail, in the upper left of the symbol.
        art::DrawAircraftPlan(p, QRectF(at(-0.3, -0.42), at(0.02, -0.1)), 2, ink);
    } else if (n == "status") {
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 3; ++i) {
            // The first dot is full ink and the other two use the same colour at alpha 110 of 255.
            p.setBrush(i == 0 ? ink : QColor(ink.red(), ink.green(), ink.blue(), 110));
            p.drawEllipse(at(-0.24 + i * 0.24, 0), s * 0.09, s * 0.09);
        }
    } else if (n == "crew" || n == "crewauto") {
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(at(-0.06, -0.16), s * 0.12, s * 0.12);
        // The top half of an ellipse spanning 0.02 to 0.5 forms the shoulders, with its flat edge
        // at 0.26.
        p.drawChord(QRectF(at(-0.3, 0.02), at(0.18, 0.5)), 0, 180 * 16);
        // The stroking pen is brought back for the small plus sign to the right of the figure.
        p.setPen(pen);
        p.drawLine(at(0.2, -0.05), at(0.4, -0.05));
        p.drawLine(at(0.3, -0.15), at(0.3, 0.05));
    } else if (n == "upgrade" || n == "upgradeauto") {
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPolygon(Triangle(at(-0.28, 0.0), at(0, -0.34), at(0.28, 0.0)));
        p.drawRect(QRectF(at(-0.1, 0.0), at(0.1, 0.3)));
    } else {
        known = false;
    }
    // Any name ending in "auto" also gets a small "A" stamped over the lower-right quarter, drawn
    // after the branch so it lies on top of the base symbol.
    if (n.endsWith("auto")) art::DrawStencil(p, QRectF(at(0.08, 0.08), at(0.48, 0.48)), "A", ink, s * 0.4);
    p.restore();
    // False means the name matched no branch.
    return known;
}

}  // namespace kav::content
