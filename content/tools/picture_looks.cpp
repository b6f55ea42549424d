// The looks of the game's controls: riveted button plates (pressed inset, greyed washed out),
// the small title-strip marks, the filter strip, side plates, emblems and the cover over the
// planning menu. The larger pictures (posters, badges, weather, map icons) are in
// picture_scenes.cpp.
#include "content/tools/picture_looks.h"

#include <QLinearGradient>
#include <QPainter>

#include "content/tools/art.h"
#include "content/tools/picture_scenes.h"
#include "content/tools/picture_symbols.h"

namespace kav::content {
namespace {

using namespace art;

QColor Mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(a.redF() * (1 - t) + b.redF() * t, a.greenF() * (1 - t) + b.greenF() * t,
                            a.blueF() * (1 - t) + b.blueF() * t, a.alphaF() * (1 - t) + b.alphaF() * t);
}

// The seed depends only on the entry's file name, so an entry's grain comes out the same on every
// run. The mask clears the sign bit.
int SeedOf(const PictureEntry& e) {
    int seed = 17;
    for (char c : e.file) seed = seed * 31 + c;
    return seed & 0x7fffffff;
}

// A bevelled plate: raised for up, sunk for down. Returns the inner box for the label.
QRectF Plate(QPainter& p, const QRectF& r, QColor base, const std::string& face, int seed) {
    // Only "down", "grey" and "lit" change the plate. Any other face draws the normal raised
    // plate.
    const bool down = face == "down";
    const bool grey = face == "grey";
    // A grey plate is moved 70% of the way toward a pale stone colour, so it reads as washed out
    // before the bevel colours are derived from it.
    if (grey) base = Mix(base, QColor(176, 174, 160), 0.7);
    if (face == "lit") base = base.lighter(135);
    if (down) base = base.darker(118);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    // A factor of 100 leaves the colour unchanged, so a pressed plate gets a flat fill and a
    // raised one gets light at the top and dark at the bottom.
    g.setColorAt(0, base.lighter(down ? 100 : 118));
    g.setColorAt(1, base.darker(down ? 100 : 118));
    p.fillRect(r, g);
    Grain(p, r, seed, grey ? 10 : 22);
    // Plates under 22 pixels on either side get a 1-pixel bevel; larger ones get 2.
    const int bevel = r.height() >= 22 && r.width() >= 22 ? 2 : 1;
    const QColor light = grey ? base.lighter(112) : base.lighter(150);
    const QColor dark = grey ? base.darker(125) : base.darker(190);
    for (int i = 0; i < bevel; ++i) {
        // Each bevel ring is inset one pixel further. The extra -1 keeps the right and bottom
        // lines on the last pixel column and row.
        const QRectF b = r.adjusted(i, i, -1 - i, -1 - i);
        // A raised plate is light at the top and left and dark at the bottom and right. Pressed
        // plates swap the two, which makes them look sunk.
        p.setPen(down ? dark : light);
        p.drawLine(b.topLeft(), b.topRight());
        p.drawLine(b.topLeft(), b.bottomLeft());
        p.setPen(down ? light : dark);
        p.drawLine(b.bottomLeft(), b.bottomRight());
        p.drawLine(b.topRight(), b.bottomRight());
    }
    p.setPen(QColor(20, 20, 16));
    p.setBrush(Qt::NoBrush);
    if (r.width() >= 20) p.drawRect(r.adjusted(0, 0, -1, -1));
    // Rivets appear only on plates at least 24 wide and 20 high, and never on grey ones.
    if (r.width() >= 24 && r.height() >= 20 && !grey) Rivets(p, r.adjusted(1, 1, -1, -1), 3.5, 1.2);
    QRectF inner = r.adjusted(bevel + 1, bevel + 1, -bevel - 1, -bevel - 1);
    // Plates more than twice as wide as they are high lose 5 more pixels of label room at each
    // side. For a 100×30 plate: bevel 2, inner 94×24, then 84×24.
    if (r.width() >= 24 && r.height() >= 20 && r.width() > r.height() * 2) inner.adjust(5, 0, -5, 0);
    // A pressed label moves one pixel down and right, following the sunk face.
    if (down) inner.translate(1, 1);
    return inner;
}

// Grey and lit faces override the ink. Every other face keeps the caller's colour.
QColor InkFor(const std::string& face, const QColor& normal) {
    if (face == "grey") return QColor(112, 110, 98);
    if (face == "lit") return QColor(255, 214, 90);
    return normal;
}

void DrawLabel(QPainter& p, const QRectF& box, const std::string& label, const QColor& ink, double maxSize) {
    const QString text = QString::fromStdString(label);
    // A label starting with '@' names a symbol, drawn without the '@'. Any other label is
    // stencilled in upper case.
    if (text.startsWith('@')) {
        DrawSymbol(p, text.mid(1), box, ink);
    } else {
        DrawStencil(p, box, text.toUpper(), ink, maxSize);
    }
}

void PlateLook(const PictureEntry& e, QPainter& p, const QRectF& r) {
    const QRectF inner = Plate(p, r, colour::Olive, e.face, SeedOf(e));
    // The stencil may grow to 55% of the plate's height.
    DrawLabel(p, inner, e.label, InkFor(e.face, colour::Cream), r.height() * 0.55);
}

// The small mark in a window's title strip: a dark square with a light symbol.
void MarkLook(const PictureEntry& e, QPainter& p, const QRectF& r) {
    // Uses the same raised and pressed swap of light and dark edges as Plate, but with a flat fill
    // and a one-pixel edge.
    const bool down = e.face == "down";
    p.fillRect(r, down ? QColor(40, 40, 34) : QColor(84, 86, 66));
    p.setPen(down ? QColor(20, 20, 16) : QColor(170, 170, 140));
    p.drawLine(r.topLeft(), r.topRight() - QPointF(1, 0));
    p.drawLine(r.topLeft(), r.bottomLeft() - QPointF(0, 1));
    p.setPen(down ? QColor(170, 170, 140) : QColor(20, 20, 16));
    p.drawLine(r.bottomLeft() - QPointF(0, 1), r.bottomRight() - QPointF(1, 1));
    p.drawLine(r.topRight() - QPointF(1, 0), r.bottomRight() - QPointF(1, 1));
    QRectF inner = r.adjusted(2, 2, -2, -2);
    // A pressed mark's symbol shifts by half a pixel.
    if (down) inner.translate(0.5, 0.5);
    DrawLabel(p, inner, e.label, colour::Cream, r.height());
}

// The unit-list filter strip: three cells, the chosen one lit.
void FilterLook(const PictureEntry& e, QPainter& p, const QRectF& r) {
    // The label is the index, 0 to 2, of the lit cell. Any other number lights no cell, and a
    // label that is not a number makes std::stoi throw.
    const int chosen = std::stoi(e.label);
    // Each of the three cells is a third of the width and gets its own outline.
    const double cell = r.width() / 3;
    for (int i = 0; i < 3; ++i) {
        const QRectF c(r.left() + i * cell, r.top(), cell, r.height());
        p.fillRect(c, i == chosen ? colour::Khaki : colour::OliveDark);
        p.setPen(QColor(20, 20, 16));
        p.drawRect(c.adjusted(0, 0, -1, -1));
    }
}

// Only the label "British" gives the khaki cover. Every other label gives the German field grey.
void CoverLook(const PictureEntry& e, QPainter& p, const QRectF& r) {
    const bool british = e.label == "British";
    p.fillRect(r, british ? colour::Khaki.darker(130) : colour::FieldGreyDark);
    p.save();
    p.setPen(QPen(QColor(0, 0, 0, 40), 6));
    // Diagonal stripes 18 pixels apart. Starting one height to the left lets the first stripes
    // reach into the bottom-left corner.
    for (double x = -r.height(); x < r.width(); x += 18) p.drawLine(QPointF(x, r.bottom()), QPointF(x + r.height(), r.top()));
    p.restore();
    Grain(p, r, SeedOf(e), 20);
    // The marking and both texts sit at fixed offsets from the top, down to 210 pixels, whatever
    // the picture's height.
    if (british)
        DrawRoundel(p, QPointF(r.center().x(), r.top() + 70), 34, true);
    else
        DrawBalkenkreuz(p, QPointF(r.center().x(), r.top() + 70), 32);
    DrawStencil(p, QRectF(r.left() + 8, r.top() + 130, r.width() - 16, 34), "STAND BY", colour::Cream, 26);
    DrawPlain(p, QRectF(r.left() + 8, r.top() + 170, r.width() - 16, 40), "The other side\nis planning", colour::Cream, 12,
              true);
    p.setPen(QPen(QColor(20, 20, 16), 2));
    p.drawRect(r.adjusted(1, 1, -2, -2));
}

void SideLook(const PictureEntry& e, QPainter& p, const QRectF& r) {
    const bool british = e.label == "British";
    // Goes through Plate with the entry's face, so pressed and grey side plates look like buttons.
    // The marking sits 40% of the way down the inner box, and the country name fills its bottom 36
    // pixels.
    const QRectF inner = Plate(p, r, british ? colour::Khaki.darker(115) : colour::FieldGrey, e.face, SeedOf(e));
    const QPointF centre(inner.center().x(), inner.top() + inner.height() * 0.4);
    if (british)
        DrawRoundel(p, centre, inner.width() * 0.34, true);
    else
        DrawBalkenkreuz(p, centre, inner.width() * 0.32);
    DrawStencil(p, QRectF(inner.left(), inner.bottom() - 36, inner.width(), 30), british ? "ENGLAND" : "GERMANY",
                colour::Ink, 18);
}

void EmblemLook(const PictureEntry& e, QPainter& p, const QRectF& r) {
    const bool british = e.label == "British";
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF c = r.center();
    // One pixel less than half the shorter side, so the 1.5-pixel outline stays inside the
    // picture.
    const double radius = std::min(r.width(), r.height()) / 2 - 1;
    p.setPen(QPen(colour::Ink, 1.5));
    p.setBrush(colour::Paper);
    p.drawEllipse(c, radius, radius);
    // A ring of laurel leaves.
    p.setPen(Qt::NoPen);
    p.setBrush(colour::Olive);
    // Of the 28 leaf positions, spaced 360/28 degrees apart, indices 12 to 16 are left out, so 23
    // leaves are drawn.
    for (int i = 0; i < 28; ++i) {
        const double a = i * 2 * 3.14159265 / 28;
        if (i >= 12 && i <= 16) continue;  // the gap at the foot
        p.save();
        p.translate(c.x() + std::cos(a) * radius * 0.84, c.y() + std::sin(a) * radius * 0.84);
        // Each leaf is turned to follow the ring, plus 60 degrees, so the leaves lie slanted.
        p.rotate(a * 180 / 3.14159265 + 60);
        p.drawEllipse(QPointF(0, 0), radius * 0.1, radius * 0.045);
        p.restore();
    }
    if (british)
        DrawRoundel(p, c, radius * 0.58, true);
    else
        DrawBalkenkreuz(p, c, radius * 0.55);
}

}  // namespace

// Clears the picture to transparent first, so every pixel a look leaves alone stays clear. A look
// not handled here goes to DrawScenePicture, and that result is returned.
bool DrawPicture(const PictureEntry& e, const std::map<int, AircraftLook>& aircraft, QImage& image) {
    image.fill(Qt::transparent);
    QPainter p(&image);
    const QRectF r(0, 0, image.width(), image.height());
    const std::string& look = e.look;
    if (look == "plate") {
        PlateLook(e, p, r);
    } else if (look == "mark") {
        MarkLook(e, p, r);
    } else if (look == "filter") {
        FilterLook(e, p, r);
    } else if (look == "cover") {
        CoverLook(e, p, r);
    } else if (look == "side") {
        SideLook(e, p, r);
    } else if (look == "emblem") {
        EmblemLook(e, p, r);
    } else {
        return DrawScenePicture(e, aircraft, p, r);
    }
    return true;
}

}  // namespace kav::content
