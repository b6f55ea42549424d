// The drawing kit of the picture and clip tools.
#include "content/tools/art.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QRandomGenerator>
#include <cstdio>
#include <cstdlib>

namespace kav::content::art {
namespace {

// These stay empty until LoadFonts succeeds. StencilFont and PlainFont build their fonts from
// them, so LoadFonts must run before any lettering is drawn.
QString boldFamily, plainFamily;

// Letters whose counters would fall out of a stencil: they get bridges.
bool NeedsBridge(QChar c) { return QStringLiteral("ABDOPQRabdegopq04689&%@").contains(c); }

}  // namespace

void LoadFonts() {
    // A non-empty bold family means the fonts were already found, so later calls return at once.
    if (!boldFamily.isEmpty()) return;
    const char* folders[] = {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/dejavu/",
                             "/usr/share/fonts/TTF/"};
    // The folders are tried in order, and the first one where both faces register is used.
    for (const char* folder : folders) {
        const int bold = QFontDatabase::addApplicationFont(QString(folder) + "DejaVuSans-Bold.ttf");
        const int plain = QFontDatabase::addApplicationFont(QString(folder) + "DejaVuSans.ttf");
        if (bold >= 0 && plain >= 0) {
            // value(0) gives an empty family name if the font file registered no family.
            boldFamily = QFontDatabase::applicationFontFamilies(bold).value(0);
            plainFamily = QFontDatabase::applicationFontFamilies(plain).value(0);
            return;
        }
    }
    std::fprintf(stderr, "the DejaVu fonts are missing (install fonts-dejavu-core)\n");
    std::exit(1);
}

QFont StencilFont(double pixelSize) {
    QFont f(boldFamily);
    // Rounds to the nearest whole pixel with a floor of one: 6.5 becomes 7, and 0.3 becomes 0 and
    // then 1.
    f.setPixelSize(std::max(1, static_cast<int>(pixelSize + 0.5)));
    f.setBold(true);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QFont PlainFont(double pixelSize, bool bold) {
    QFont f(bold ? boldFamily : plainFamily);
    f.setPixelSize(std::max(1, static_cast<int>(pixelSize + 0.5)));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// Each character is added at its own x on the baseline y 0, so each one can be cut separately
// before it joins the whole.
QPainterPath StencilPath(const QString& text, double pixelSize) {
    const QFont font = StencilFont(pixelSize);
    const QFontMetricsF metrics(font);
    QPainterPath all;
    double x = 0;
    for (QChar c : text) {
        QPainterPath glyph;
        glyph.addText(x, 0, font, QString(c));
        // Only sizes of 9 pixels or more get bridges; smaller letters are left whole.
        if (NeedsBridge(c) && pixelSize >= 9) {
            const QRectF r = glyph.boundingRect();
            // The bridge is 7.5 % of the size but at least a pixel: 1.5 px at 20 px, and 1 px at
            // 12 px, where 0.9 is raised to 1.
            const double bridge = std::max(1.0, pixelSize * 0.075);
            QPainterPath cut;
            // A vertical bar through the glyph's centre that reaches a pixel beyond its top and
            // bottom, so the cut goes through the whole letter.
            cut.addRect(r.center().x() - bridge / 2, r.top() - 1, bridge, r.height() + 2);
            glyph = glyph.subtracted(cut);
        }
        all.addPath(glyph);
        // Adds 4 % of the size to each advance as extra spacing, so the letters sit a little
        // apart: 0.8 px at 20 px.
        x += metrics.horizontalAdvance(c) + pixelSize * 0.04;
    }
    return all;
}

void DrawStencil(QPainter& p, const QRectF& box, const QString& text, const QColor& colour, double maxPixelSize) {
    double size = maxPixelSize;
    QPainterPath path = StencilPath(text, size);
    // Steps down half a pixel at a time, rebuilding the path, until it fits within 94 % of the
    // box's width and height. The loop stops at 5 px, and text still too large there is drawn at
    // that size. A maximum of 5 or less is never shrunk.
    while (size > 5 && (path.boundingRect().width() > box.width() * 0.94 || path.boundingRect().height() > box.height() * 0.94)) {
        size -= 0.5;
        path = StencilPath(text, size);
    }
    const QRectF r = path.boundingRect();
    // Centres the letters' bounding box, not their baseline, on the box, so the height of the
    // letters decides where they sit.
    path.translate(box.center() - r.center());
    // The caller's pen, brush and render hints come back unchanged after the save and restore.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
    p.restore();
}

void DrawPlain(QPainter& p, const QRectF& box, const QString& text, const QColor& colour, double pixelSize, bool bold) {
    p.save();
    p.setFont(PlainFont(pixelSize, bold));
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, text);
    p.restore();
}

void DrawRoundel(QPainter& p, QPointF centre, double radius, bool withYellowRing) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    double r = radius;
    // The discs are drawn largest first, each smaller one over the last. At radius 10 with the
    // ring: yellow 10, blue 8.2, cream about 5.9 and red about 3.4. Without the ring: blue 10 and
    // red 4.2, with no cream disc.
    if (withYellowRing) {
        p.setBrush(colour::RoundelYellow);
        p.drawEllipse(centre, r, r);
        r *= 0.82;
    }
    p.setBrush(colour::RoundelBlue);
    p.drawEllipse(centre, r, r);
    if (withYellowRing) {
        p.setBrush(colour::Cream);
        p.drawEllipse(centre, r * 0.72, r * 0.72);
    }
    p.setBrush(colour::RoundelRed);
    p.drawEllipse(centre, r * 0.42, r * 0.42);
    p.restore();
}

void DrawBalkenkreuz(QPainter& p, QPointF centre, double half) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    // At half 10 the arm is 3.6. The white bars are about 10.4 wide and 20 long; the black bars
    // are 3.6 wide and 18.4 long, so white shows on every side.
    const double arm = half * 0.36;
    // White flanks around a black cross, the markings of the period.
    p.setBrush(Qt::white);
    p.drawRect(QRectF(centre.x() - half, centre.y() - arm * 1.45, half * 2, arm * 2.9));
    p.drawRect(QRectF(centre.x() - arm * 1.45, centre.y() - half, arm * 2.9, half * 2));
    p.setBrush(Qt::black);
    p.drawRect(QRectF(centre.x() - half * 0.92, centre.y() - arm * 0.5, half * 1.84, arm));
    p.drawRect(QRectF(centre.x() - arm * 0.5, centre.y() - half * 0.92, arm, half * 1.84));
    p.restore();
}

void DrawAircraftSide(QPainter& p, const QRectF& b, int engines, bool heavy, const QColor& body, bool british) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // Fighters are short and stubby beside the bombers.
    const double length = engines == 1 ? 0.68 : heavy ? 1.0 : 0.86;
    const double w = b.width() * length, h = b.height(), x0 = b.left() + (b.width() - w) / 2, y0 = b.top();
    // Maps a share of the fuselage length to x, from the tail at 0 to the nose at 1.
    auto X = [&](double f) { return x0 + w * f; };
    const double mid = y0 + h * 0.5;
    // Thickness as a share of the box height: 0.3 for a heavy, 0.24 for one engine and 0.25
    // otherwise.
    const double thick = h * (heavy ? 0.3 : engines == 1 ? 0.24 : 0.25);
    // Fuselage: a full nose tapering to a slim tail.
    QPainterPath fuselage;
    // The outline starts at the nose tip, runs over the top back to the tail, and returns along
    // the underside to the nose.
    fuselage.moveTo(X(0.985), mid + thick * 0.05);
    fuselage.cubicTo(X(0.985), mid - thick * 0.55, X(0.93), mid - thick * 0.62, X(0.8), mid - thick * 0.6);
    fuselage.lineTo(X(0.3), mid - thick * 0.45);
    fuselage.lineTo(X(0.05), mid - thick * 0.18);
    fuselage.lineTo(X(0.03), mid + thick * 0.1);
    fuselage.lineTo(X(0.3), mid + thick * 0.4);
    fuselage.cubicTo(X(0.6), mid + thick * 0.62, X(0.95), mid + thick * 0.58, X(0.985), mid + thick * 0.05);
    // Fin and rudder: rounded and tall on the heavies, upright on the others.
    QPainterPath fin;
    fin.moveTo(X(0.05), mid - thick * 0.1);
    if (heavy) {
        fin.cubicTo(X(0.02), mid - h * 0.2, X(0.03), mid - h * 0.5, X(0.08), mid - h * 0.52);
        fin.cubicTo(X(0.12), mid - h * 0.5, X(0.13), mid - h * 0.3, X(0.15), mid - thick * 0.3);
    } else {
        fin.lineTo(X(0.06), mid - h * 0.46);
        fin.lineTo(X(0.1), mid - h * 0.47);
        fin.lineTo(X(0.18), mid - thick * 0.35);
    }
    fin.closeSubpath();
    QPainterPath tailplane;
    // The corner radius is a fixed 1.5 px whatever the size.
    tailplane.addRoundedRect(QRectF(X(0.03), mid - thick * 0.2, w * 0.14, thick * 0.22), 1.5, 1.5);
    QPainterPath wing;
    wing.addRoundedRect(QRectF(X(0.42), mid - thick * 0.05, w * 0.24, thick * 0.24), thick * 0.12, thick * 0.12);
    // This darker outline pen is used by every part drawn after it, and the nacelle lambda keeps
    // it too.
    p.setPen(QPen(body.darker(170), 0.7));
    // The far engine of a four-engined type shows a shade lighter, above and behind the near one.
    auto nacelle = [&](double front, double top, const QColor& colour) {
        QPainterPath n;
        // The nacelle ends at the front share given and reaches 0.2 of the length behind it. The
        // pale ellipse just ahead of it is the propeller disc, drawn without an outline between a
        // save and restore.
        n.addRoundedRect(QRectF(X(front - 0.2), top, w * 0.2, thick * 0.5), thick * 0.22, thick * 0.22);
        p.setBrush(colour);
        p.drawPath(n);
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(210, 210, 200, 90));
        p.drawEllipse(QPointF(X(front + 0.008), top + thick * 0.25), w * 0.008, h * 0.3);
        p.restore();
    };
    // Order gives the depth. The far engine is drawn before the body so the body covers part of
    // it, and the near engine is drawn after so it shows in front. Single-engined types get no
    // nacelle, and twins only the near one.
    if (engines >= 4) nacelle(0.76, mid + thick * 0.02, body.lighter(140));
    p.setBrush(body);
    // The parts are united so the outline is drawn once round the whole shape, not across the
    // places where the pieces overlap.
    p.drawPath(fin.united(fuselage).united(tailplane).united(wing));
    if (engines >= 2) nacelle(0.72, mid + thick * 0.3, body.lighter(112));
    // Glazing: cockpit, and on the bombers the nose and tail turrets.
    p.setBrush(QColor(150, 172, 186));
    // Fighters carry the canopy near mid-length at 0.55; the other types carry it near the nose at
    // 0.82.
    const double cockpit = engines == 1 ? 0.55 : 0.82;
    p.drawEllipse(QPointF(X(cockpit), mid - thick * 0.58), w * 0.055, thick * 0.28);
    // British heavies also get glazing for the nose turret, the tail turret and the mid-upper
    // turret.
    if (british && heavy) {
        p.drawEllipse(QPointF(X(0.975), mid - thick * 0.02), w * 0.018, thick * 0.3);
        p.drawEllipse(QPointF(X(0.035), mid - thick * 0.02), w * 0.018, thick * 0.26);
        p.drawEllipse(QPointF(X(0.5), mid - thick * 0.5), w * 0.02, thick * 0.2);
    }
    // A single-engined type gets a propeller disc at the nose, with no outline.
    if (engines == 1) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(210, 210, 200, 110));
        p.drawEllipse(QPointF(X(0.99), mid), w * 0.01, h * 0.34);
    }
    if (!british && engines == 2) {
        // The night fighter's radar aerials on its nose.
        p.setPen(QPen(body.darker(150), 0.8));
        // With i at -1 and then 1, one aerial is drawn above the middle and one below. Each is a
        // stub ahead of the nose with a short upright bar across it.
        for (int i = -1; i <= 1; i += 2) {
            p.drawLine(QPointF(X(0.985), mid + i * thick * 0.2), QPointF(X(1.0), mid + i * thick * 0.2));
            p.drawLine(QPointF(X(0.997), mid + i * thick * 0.32), QPointF(X(0.997), mid + i * thick * 0.08));
        }
    }
    // The marking goes at 0.34 of the length, just above the middle. The roundel is drawn without
    // its yellow ring.
    const QPointF mark(X(0.34), mid - thick * 0.04);
    if (british)
        DrawRoundel(p, mark, thick * 0.36);
    else
        DrawBalkenkreuz(p, mark, thick * 0.34);
    p.restore();
}

void DrawAircraftPlan(QPainter& p, const QRectF& b, int engines, const QColor& body) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF c = b.center();
    // The shorter side sets the scale, so the shape fits a square centred in the box.
    const double s = std::min(b.width(), b.height());
    QPainterPath shape;
    // Span as a share of the scale: 0.98 for four engines, 0.9 for two and 0.8 otherwise. Length
    // is 0.72 for four engines and 0.8 otherwise.
    const double span = s * (engines >= 4 ? 0.98 : engines == 2 ? 0.9 : 0.8);
    const double length = s * (engines >= 4 ? 0.72 : 0.8);
    shape.addRoundedRect(QRectF(c.x() - s * 0.06, c.y() - length / 2, s * 0.12, length), s * 0.05, s * 0.05);
    QPainterPath wing;
    wing.moveTo(c.x() - span / 2, c.y() - s * 0.02);
    wing.lineTo(c.x() + span / 2, c.y() - s * 0.02);
    wing.lineTo(c.x() + span / 2 - s * 0.04, c.y() + s * 0.1);
    wing.lineTo(c.x() - span / 2 + s * 0.04, c.y() + s * 0.1);
    wing.closeSubpath();
    shape = shape.united(wing);
    shape.addRect(QRectF(c.x() - s * 0.2, c.y() + length / 2 - s * 0.1, s * 0.4, s * 0.08));
    // The loop does not run for one engine. Two engines sit at ±0.2 of the scale; four sit at
    // -0.36, -0.12, 0.12 and 0.36.
    for (int e = 0; e < engines && engines > 1; ++e) {
        const double offset = engines == 2 ? (e == 0 ? -0.2 : 0.2) : (-0.36 + 0.24 * e);
        shape.addRoundedRect(QRectF(c.x() + s * offset - s * 0.035, c.y() - s * 0.12, s * 0.07, s * 0.18), 2, 2);
    }
    // Pen width is a 24th of the scale with a floor of 0.6 px: at a scale of 48 it is 2 px.
    p.setPen(QPen(body.darker(200), std::max(0.6, s / 24)));
    p.setBrush(body);
    // simplified merges the overlapping parts into one outline, so no pen lines run inside the
    // shape.
    p.drawPath(shape.simplified());
    p.restore();
}

void Grain(QPainter& p, const QRectF& box, int seed, int strength) {
    // A fixed seed makes the same speckle on every run, so a regenerated picture comes out
    // identical.
    QRandomGenerator random(static_cast<quint32>(seed));
    p.save();
    p.setPen(Qt::NoPen);
    // One dot per six square pixels: a 120 x 60 box gets 1200 dots.
    const int count = static_cast<int>(box.width() * box.height() / 6);
    for (int i = 0; i < count; ++i) {
        const double x = box.left() + random.bounded(box.width());
        const double y = box.top() + random.bounded(box.height());
        // Each dot's alpha lies between 0 and strength inclusive, and each dot is black or white
        // at even odds.
        const int a = random.bounded(strength + 1);
        p.setBrush(random.bounded(2) ? QColor(0, 0, 0, a) : QColor(255, 255, 255, a));
        p.drawRect(QRectF(x, y, 1, 1));
    }
    p.restore();
}

void Rivets(QPainter& p, const QRectF& b, double inset, double radius) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF corners[] = {{b.left() + inset, b.top() + inset},
                               {b.right() - inset, b.top() + inset},
                               {b.left() + inset, b.bottom() - inset},
                               {b.right() - inset, b.bottom() - inset}};
    for (const QPointF& c : corners) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 90));
        // A shadow disc half a pixel down and to the right, drawn under the rivet.
        p.drawEllipse(c + QPointF(0.5, 0.5), radius, radius);
        // The gradient's centre is up and to the left, so each rivet looks lit from that side.
        QRadialGradient g(c - QPointF(radius * 0.4, radius * 0.4), radius * 1.4);
        g.setColorAt(0, QColor(230, 225, 200));
        g.setColorAt(1, QColor(110, 108, 90));
        p.setBrush(g);
        p.drawEllipse(c, radius, radius);
    }
    p.restore();
}

}  // namespace kav::content::art
