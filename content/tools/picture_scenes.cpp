// The game's larger pictures and its map icons: posters and title pictures, squadron and Gruppe
// badges, aircraft recognition cards, weather and victory pictures, the research panels, the map
// icons of cities, airfields and formations, and the mouse pointers.
#include "content/tools/picture_scenes.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <cmath>

#include "content/tools/art.h"
#include "content/tools/chart_picture.h"
#include "content/tools/picture_symbols.h"

namespace kav::content {
namespace {

using namespace art;
// Used for the degree-to-radian conversions and for the angles around rings.
constexpr double Pi = 3.14159265358979323846;

// "kind:parameter" of a label.
std::pair<QString, QString> SplitLabel(const std::string& label) {
    const QString text = QString::fromStdString(label);
    // Splits at the first colon only: "British:5" gives ("British", "5"). A label without a colon
    // is all kind, with an empty parameter.
    const int colon = text.indexOf(':');
    if (colon < 0) return {text, QString()};
    return {text.left(colon), text.mid(colon + 1)};
}

// A night over a burning city: sky, stars, searchlights, the glow and the skyline.
void NightCity(QPainter& p, const QRectF& r, int seed) {
    // Runs from dark blue at the top to a warm orange at the bottom, matching the glow drawn
    // later.
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, QColor(6, 10, 22));
    sky.setColorAt(0.65, QColor(28, 34, 52));
    sky.setColorAt(1, QColor(120, 60, 30));
    p.fillRect(r, sky);
    // One generator, seeded by the caller, drives the stars, beam angles and skyline in that
    // order. The same seed always gives the same picture, but changing how many numbers an earlier
    // step draws changes everything after it.
    QRandomGenerator random(static_cast<quint32>(seed));
    p.setPen(Qt::NoPen);
    // One star per 2500 square pixels, placed only in the top 60%. A 640×480 picture gets 122
    // stars.
    for (int i = 0; i < static_cast<int>(r.width() * r.height() / 2500); ++i) {
        p.setBrush(QColor(230, 230, 210, 60 + random.bounded(150)));
        // About one star in ten is drawn larger.
        const double s = random.bounded(10) < 9 ? 1.0 : 1.8;
        p.drawEllipse(QPointF(r.left() + random.bounded(r.width()), r.top() + random.bounded(r.height() * 0.6)), s / 2, s / 2);
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    const double ground = r.top() + r.height() * 0.82;
    // Five beams with feet at 10%, 30%, 50%, 70% and 90% of the width. Their angles from straight
    // up run from -30 to +30 degrees in steps of 15, each plus 0 to 9 degrees of jitter.
    for (int i = 0; i < 5; ++i) {
        const double foot = r.left() + r.width() * (0.1 + 0.2 * i);
        const double angle = (-30 + 15 * i + random.bounded(10)) * Pi / 180;
        // Each beam's tip lies one picture height from its foot along its angle.
        const QPointF tip(foot + std::sin(angle) * r.height(), ground - std::cos(angle) * r.height());
        QLinearGradient beam(QPointF(foot, ground), tip);
        beam.setColorAt(0, QColor(230, 235, 255, 110));
        beam.setColorAt(1, QColor(230, 235, 255, 0));
        p.setBrush(beam);
        const double spread = r.width() * 0.025;
        // A beam is 4 pixels wide at the foot and widens to 5% of the width at the tip. The
        // gradient fades it out toward the tip.
        p.drawPolygon(QPolygonF({QPointF(foot - 2, ground), QPointF(foot + 2, ground), tip + QPointF(spread, 0), tip - QPointF(spread, 0)}));
    }
    QRadialGradient glow(QPointF(r.center().x(), ground), r.width() * 0.5);
    glow.setColorAt(0, QColor(255, 120, 30, 150));
    glow.setColorAt(1, QColor(255, 120, 30, 0));
    p.setBrush(glow);
    // The glow is a rectangle over the whole picture, filled with a radial gradient centred on the
    // ground line.
    p.drawRect(r);
    // The skyline: roofs, church spires, factory chimneys.
    QPainterPath skyline;
    skyline.moveTo(r.left(), r.bottom());
    double x = r.left();
    // Buildings are laid left to right until past the right edge. Each is 2% to 5.9% of the width
    // wide.
    while (x < r.right()) {
        const double w = r.width() * (0.02 + random.bounded(40) / 1000.0);
        double h = r.height() * (0.05 + random.bounded(80) / 1000.0);
        // The +10% term puts roofs between about 79% and 87% of the height from the top, around
        // the 82% ground line.
        skyline.lineTo(x, ground - h + r.height() * 0.1);
        // One building in nine gets a spire. Only when there is no spire, one in seven of the rest
        // gets a flat-topped chimney, so the draws consumed differ per building. After a spire the
        // right roof edge is lower, because h shrinks to 80%.
        if (random.bounded(9) == 0) {
            skyline.lineTo(x + w * 0.4, ground - h - r.height() * 0.1);
            h = h * 0.8;
        } else if (random.bounded(7) == 0) {
            skyline.lineTo(x + w * 0.2, ground - h - r.height() * 0.06);
            skyline.lineTo(x + w * 0.3, ground - h - r.height() * 0.06);
        }
        skyline.lineTo(x + w, ground - h + r.height() * 0.1);
        x += w;
    }
    // Closing through the bottom-right corner fills everything below the skyline.
    skyline.lineTo(r.right(), r.bottom());
    skyline.closeSubpath();
    p.setBrush(QColor(8, 8, 10));
    p.drawPath(skyline);
    Grain(p, r, seed, 18);
}

// Only "British" picks the khaki gradient. The grain seed is fixed, so both sides share one grain
// pattern.
void TitleLook(const PictureEntry& e, QPainter& p, const QRectF& r) {
    const bool british = e.label == "British";
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, british ? QColor(107, 99, 74) : QColor(40, 42, 38));
    g.setColorAt(1, british ? QColor(78, 72, 52) : QColor(22, 24, 22));
    p.fillRect(r, g);
    Grain(p, r, 108, 18);
    const double m = r.height() / 2;
    // A marking is centred in the square at each end, half the height in from the edge.
    for (double cx : {m, r.width() - m}) {
        if (british)
            DrawRoundel(p, QPointF(cx, m), m * 0.72, true);
        else
            DrawBalkenkreuz(p, QPointF(cx, m), m * 0.62);
    }
    // The name and subtitle fill the band between the two end squares: the name in the top 62% of
    // the height, the subtitle in the next 36%.
    DrawStencil(p, QRectF(r.height(), 2, r.width() - 2 * r.height(), r.height() * 0.62), "KAVROLUND", colour::Cream, 34);
    DrawPlain(p, QRectF(r.height(), r.height() * 0.62, r.width() - 2 * r.height(), r.height() * 0.36),
              british ? "BOMBER COMMAND  -  THE NIGHT OFFENSIVE 1943-44" : "NACHTJAGD  -  THE DEFENCE OF THE REICH 1943-44",
              colour::Khaki.lighter(130), 11, true);
    p.setPen(QColor(10, 10, 8));
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

// Straight sides down to half height, then two cubic curves that meet at the bottom centre point.
QPainterPath ShieldPath(const QRectF& r) {
    QPainterPath s;
    s.moveTo(r.left(), r.top());
    s.lineTo(r.right(), r.top());
    s.lineTo(r.right(), r.top() + r.height() * 0.5);
    s.cubicTo(r.right(), r.top() + r.height() * 0.8, r.center().x() + r.width() * 0.2, r.bottom() - r.height() * 0.05,
              r.center().x(), r.bottom());
    s.cubicTo(r.center().x() - r.width() * 0.2, r.bottom() - r.height() * 0.05, r.left(), r.top() + r.height() * 0.8,
              r.left(), r.top() + r.height() * 0.5);
    s.closeSubpath();
    return s;
}

// A plain heraldic shield with the unit's number: British groups blue-grey with a gold border,
// German Gruppen field grey with a black and white border.
void BadgeLook(const PictureEntry& e, QPainter& p, const QRectF& r) {
    // The label is "side:number". A number of "-" replaces the mark and number with one large
    // roundel.
    const auto [side, number] = SplitLabel(e.label);
    const bool british = side == "British";
    // Pictures under 60 pixels wide are small. They have no paper, grain, inner border or motto,
    // and the shield fills the picture with a 1-pixel margin.
    const bool small = r.width() < 60;
    p.setRenderHint(QPainter::Antialiasing, true);
    if (!small) {
        p.fillRect(r, colour::Paper);
        // The grain seed includes the width, so badges of different sizes get different grain.
        Grain(p, r, 187 + r.width(), 14);
    }
    // Large badges keep 22 pixels at the bottom for the motto.
    const QRectF shieldBox = small ? r.adjusted(1, 1, -1, -1) : r.adjusted(10, 10, -10, -22);
    const QPainterPath shield = ShieldPath(shieldBox);
    const QColor field = british ? QColor(58, 72, 98) : colour::FieldGrey;
    p.setPen(QPen(british ? colour::RoundelYellow : Qt::black, small ? 1.5 : 4));
    p.setBrush(field);
    p.drawPath(shield);
    if (!british && !small) {
        p.setPen(QPen(Qt::white, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(ShieldPath(shieldBox.adjusted(4, 4, -4, -5)));
    }
    const QPointF top(shieldBox.center().x(), shieldBox.top() + shieldBox.height() * 0.27);
    const double markSize = shieldBox.width() * 0.2;
    if (number == "-") {
        DrawRoundel(p, shieldBox.center() - QPointF(0, shieldBox.height() * 0.08), shieldBox.width() * 0.32, true);
    } else {
        if (british)
            DrawRoundel(p, top, markSize);
        else
            DrawBalkenkreuz(p, top, markSize);
        const QRectF numberBox(shieldBox.left(), shieldBox.top() + shieldBox.height() * 0.42, shieldBox.width(),
                               shieldBox.height() * 0.34);
        DrawStencil(p, numberBox, number, british ? colour::RoundelYellow : colour::Cream, small ? 14 : 40);
    }
    if (!small) {
        // "-" gives ROYAL AIR FORCE. A British "FC" gives FIGHTER COMMAND, and any other British
        // number gives "<number> GROUP". Every German badge gives "GRUPPE <number>", so
        // "German:II" reads GRUPPE II.
        const QString motto = number == "-" ? "ROYAL AIR FORCE"
                              : british    ? (number == "FC" ? "FIGHTER COMMAND" : number + " GROUP")
                                           : "GRUPPE " + number;
        DrawStencil(p, QRectF(r.left() + 4, r.bottom() - 20, r.width() - 8, 16), motto, colour::Ink, 12);
    }
}

// The entry's number is the key into the aircraft map. A number not in the map draws with a
// default-constructed AircraftLook.
void AircraftCard(const PictureEntry& e, const std::map<int, AircraftLook>& aircraft, QPainter& p, const QRectF& r) {
    p.fillRect(r, colour::Paper);
    Grain(p, r, e.number, 12);
    p.setPen(QColor(120, 110, 80));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    const auto it = aircraft.find(e.number);
    const AircraftLook look = it == aircraft.end() ? AircraftLook{} : it->second;
    // British heavy aircraft are near black and other British ones dark green. All German aircraft
    // are grey.
    const QColor body = look.british ? (look.heavy ? QColor(28, 28, 30) : QColor(58, 66, 52)) : QColor(96, 102, 104);
    DrawAircraftSide(p, r.adjusted(3, 1, -3, -1), look.engines, look.heavy, body, look.british);
}

// The strip at the top of the main window: the side's aircraft in formation under its title.
void PlanePanel(const PictureEntry& e, QPainter& p, const QRectF& r) {
    // Three aircraft 58 pixels apart, starting at 30% of the width, the middle one 12 pixels
    // lower. British ones get four engines and German ones two.
    const bool british = e.label == "British";
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, british ? QColor(26, 30, 48) : QColor(20, 22, 26));
    g.setColorAt(1, british ? QColor(60, 58, 64) : QColor(50, 54, 52));
    p.fillRect(r, g);
    Grain(p, r, british ? 230 : 231, 16);
    const QColor body = british ? QColor(16, 16, 18) : QColor(120, 126, 128);
    for (int i = 0; i < 3; ++i)
        DrawAircraftSide(p, QRectF(r.width() * 0.3 + i * 58, 20 + (i % 2) * 12, 56, 18), british ? 4 : 2, british, body,
                         british);
    if (british)
        DrawRoundel(p, QPointF(22, r.height() / 2), 16, true);
    else
        DrawBalkenkreuz(p, QPointF(22, r.height() / 2), 15);
    DrawStencil(p, QRectF(44, 2, r.width() - 50, 18), british ? "BOMBER COMMAND" : "NACHTJAGD", colour::Cream, 14);
    p.setPen(QColor(10, 10, 8));
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

// Three overlapping ellipses, the middle one largest, all scaled by s.
void Cloud(QPainter& p, QPointF c, double s, const QColor& colour) {
    p.setBrush(colour);
    p.drawEllipse(c, s * 0.5, s * 0.32);
    p.drawEllipse(c + QPointF(-s * 0.35, s * 0.08), s * 0.32, s * 0.22);
    p.drawEllipse(c + QPointF(s * 0.35, s * 0.08), s * 0.34, s * 0.22);
}

// The label is "kind:time". Night comes from a time of "night" or from the moon kind, whatever the
// time.
void WeatherLook(const PictureEntry& e, QPainter& p, const QRectF& r) {
    const auto [kind, time] = SplitLabel(e.label);
    const bool night = time == "night" || kind == "moon";
    p.fillRect(r, night ? QColor(16, 22, 44) : QColor(150, 176, 196));
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    // amount counts entries up from the kind's first entry number. Low cloud by day starts at 454,
    // so entry 456 gives 3. Every kind other than high and low, the moon among them, counts from
    // 458.
    const int first = kind == "high" ? (night ? 462 : 450) : kind == "low" ? (night ? 466 : 454) : 458;
    const int amount = e.number - first + 1;
    if (kind == "sun") {
        p.setBrush(QColor(246, 214, 90));
        p.drawEllipse(r.center(), 6, 6);
        p.setPen(QPen(QColor(246, 214, 90), 1.5));
        for (int i = 0; i < 8; ++i) {
            const double a = i * Pi / 4;
            p.drawLine(r.center() + QPointF(std::cos(a) * 8, std::sin(a) * 8), r.center() + QPointF(std::cos(a) * 11, std::sin(a) * 11));
        }
    } else if (kind == "moon") {
        // Phases 1 to 4: new, crescent, half, full.
        const QPointF c = r.center();
        p.setBrush(QColor(60, 64, 80));
        p.drawEllipse(c, 9, 9);
        p.setBrush(QColor(236, 230, 200));
        QPainterPath lit;
        lit.addEllipse(c, 9, 9);
        // A shading disc is cut out of the lit disc, offset left by 0, 9 or 18 pixels for amounts
        // 1 to 3. Amount 1 is then emptied altogether, and amounts of 4 or more leave the full
        // disc.
        if (amount < 4) {
            QPainterPath shade;
            const double offset = amount == 1 ? 0 : amount == 2 ? 9 : 18;
            shade.addEllipse(c - QPointF(offset, 0), 9.5, 9.5);
            lit = lit.subtracted(shade);
            if (amount == 1) lit = QPainterPath();
        }
        p.drawPath(lit);
    } else {
        const QColor colour = night ? QColor(150, 150, 160, 230) : QColor(250, 250, 250, 235);
        if (kind == "high") {
            p.setPen(QPen(colour, 1.4, Qt::SolidLine, Qt::RoundCap));
            // High cloud draws two streaks per step of amount, 2.2 pixels apart, with staggered
            // ends.
            for (int i = 0; i < amount * 2; ++i) {
                const double y = 4 + i * 2.2;
                p.drawLine(QPointF(4 + (i % 3) * 4, y), QPointF(r.width() - 6 - (i % 2) * 6, y + 1.5));
            }
        } else {
            // Every kind but high and sun draws one cloud per step of amount, 7.5 pixels apart in
            // two alternating rows. The clouds grow with the amount: amount 3 gives a size of
            // 16.5.
            for (int i = 0; i < amount; ++i)
                Cloud(p, QPointF(8 + i * 7.5, 9 + (i % 2) * 7), 12 + amount * 1.5, night ? colour.darker(120) : QColor(226, 228, 232));
        }
    }
    p.setPen(QColor(10, 10, 10));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

// Dark horizontal and faint light vertical lines every 3 pixels, under the grain.
void TextureLook(QPainter& p, const QRectF& r, int seed) {
    p.fillRect(r, QColor(46, 48, 36));
    p.setPen(QColor(0, 0, 0, 40));
    for (double y = 0; y < r.height(); y += 3) p.drawLine(QPointF(0, y), QPointF(r.width(), y));
    p.setPen(QColor(255, 255, 255, 12));
    for (double x = 0; x < r.width(); x += 3) p.drawLine(QPointF(x, 0), QPointF(x, r.height()));
    Grain(p, r, seed, 24);
}

// The label is a level from 0 to 6. Levels 0–2 are German from decisive to minor, 3 is the draw,
// and 4–6 are British from minor to decisive. The words table follows the same order.
void VictoryLook(const PictureEntry& e, QPainter& p, const QRectF& r) {
    const int level = std::stoi(e.label);
    static const char* const words[7][2] = {{"DECISIVE", "GERMAN"}, {"MAJOR", "GERMAN"}, {"MINOR", "GERMAN"}, {"", "DRAW"},
                                            {"MINOR", "BRITISH"},   {"MAJOR", "BRITISH"}, {"DECISIVE", "BRITISH"}};
    const bool german = level < 3, british = level > 3;
    p.fillRect(r, colour::Paper);
    Grain(p, r, 622 + level, 16);
    const QColor band = german ? colour::FieldGreyDark : british ? colour::RoundelBlue : colour::Olive;
    p.fillRect(QRectF(0, 0, r.width(), 34), band);
    p.fillRect(QRectF(0, r.height() - 10, r.width(), 10), band);
    // Stars grow with the margin: German level 1 gives 2 stars, British level 6 gives 3, and the
    // draw gives none.
    const int stars = german ? 3 - level : british ? level - 3 : 0;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < stars; ++i)
        DrawSymbol(p, "star", QRectF(r.width() / 2 - stars * 11 + i * 22, 6, 22, 22), colour::RoundelYellow);
    if (stars == 0) DrawStencil(p, QRectF(0, 4, r.width(), 26), "STALEMATE", colour::Cream, 18);
    const QPointF mark(r.width() / 2, 66);
    if (german) DrawBalkenkreuz(p, mark, 22);
    if (british) DrawRoundel(p, mark, 24, true);
    if (!german && !british) {
        DrawBalkenkreuz(p, mark - QPointF(30, 0), 18);
        DrawRoundel(p, mark + QPointF(30, 0), 19, true);
    }
    // The draw's first word is empty, so that line is skipped.
    if (*words[level][0]) DrawStencil(p, QRectF(6, 92, r.width() - 12, 16), words[level][0], colour::Ink, 14);
    DrawStencil(p, QRectF(6, 108, r.width() - 12, 24), words[level][1], colour::RoundelRed.darker(120), 22);
    // Only the draw leaves out the VICTORY line.
    if (level != 3) DrawStencil(p, QRectF(6, 130, r.width() - 12, 10), "VICTORY", colour::Ink, 10);
}

// Row 3, and any higher row, gets the side's own fourth icon.
void RowIcon(QPainter& p, const QRectF& box, int row, bool british, const QColor& ink) {
    switch (row) {
    case 0: DrawSymbol(p, "target", box, ink); break;
    case 1: DrawAircraftPlan(p, box, 2, ink); break;
    case 2: DrawSymbol(p, "list", box, ink); break;
    default: DrawSymbol(p, british ? "intercept" : "upgrade", box, ink); break;
    }
}

// The research panel: four rows with an icon and a name, and over the level columns the two
// national markings, the player's own side first.
void ResearchLook(const PictureEntry& e, QPainter& p, const QRectF& r) {
    // Only "British" picks the British rows. An entry number of 0 selects the second set of row
    // names; any other number selects the first.
    const bool british = e.label == "British";
    const bool numbered = e.number != 0;
    static const char* const britishRows[2][4] = {
        {"Countermeasures (Ground)", "Countermeasures (Air)", "Doctrine", "Bombing Accuracy"},
        {"Ground Radar CM", "Airborne Radar CM", "Doctrine", "Bombing Accuracy"}};
    static const char* const germanRows[2][4] = {{"Ground Radar", "Air-to-Air Radar", "Doctrine", "He-219 Production"},
                                                 {"Ground Radar", "Airborne Radar", "Doctrine", "He 219 Production"}};
    p.fillRect(r, british ? QColor(72, 70, 54) : QColor(52, 56, 50));
    Grain(p, r, e.number + (british ? 1 : 2), 18);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor ink = colour::Cream;
    // Rows are 32 pixels apart, each with a faint rule 7 pixels above it.
    const int tops[] = {29, 61, 93, 125};
    for (int row = 0; row < 4; ++row) {
        p.setPen(QColor(255, 255, 255, 30));
        p.drawLine(QPointF(4, tops[row] - 7), QPointF(240, tops[row] - 7));
        RowIcon(p, QRectF(4, tops[row], 17, 17), row, british, ink);
        const char* name = british ? britishRows[numbered ? 0 : 1][row] : germanRows[numbered ? 0 : 1][row];
        p.setFont(PlainFont(10, true));
        p.setPen(ink);
        p.drawText(QRectF(26, tops[row], 162, 17), Qt::AlignLeft | Qt::AlignVCenter, name);
    }
    // Fixed positions over the two level columns. The player's own side's marking always takes the
    // left place.
    const QPointF own(202, 12), other(226, 12);
    if (british) {
        DrawRoundel(p, own, 8);
        DrawBalkenkreuz(p, other, 7);
    } else {
        DrawBalkenkreuz(p, own, 7);
        DrawRoundel(p, other, 8);
    }
    p.setPen(QColor(20, 20, 16));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

// A shadow disc under a plan-view aircraft. "wild" draws one engine in a lighter green; any other
// label draws two.
void SortieLook(const PictureEntry& e, QPainter& p, const QRectF& r) {
    const bool wild = e.label == "wild";
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawEllipse(r.center(), r.width() * 0.48, r.height() * 0.48);
    DrawAircraftPlan(p, r.adjusted(1, 1, -1, -1), wild ? 1 : 2, wild ? QColor(150, 230, 110) : QColor(40, 210, 60));
}

void BurstLook(const PictureEntry& e, QPainter& p, const QRectF& r) {
    const QString name = QString::fromStdString(e.file);
    // The frame is read from the file name between the last "burst" and the next dot: "burst7.png"
    // gives 7.
    const int frame = name.mid(name.lastIndexOf("burst") + 5).section('.', 0, 0).toInt();  // 1..9
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    // Each frame has its own fixed seed, so the smoke layout of a frame never changes between
    // runs.
    QRandomGenerator random(static_cast<quint32>(900 + frame));
    const QPointF c = r.center();
    // grow reaches 1 at frame 4. fade stays at 1 through frame 4, then drops a sixth per frame:
    // frame 7 gives 0.5 and frame 9 gives 1/6.
    const double grow = std::min(1.0, frame / 4.0);
    const double fade = frame <= 4 ? 1.0 : 1.0 - (frame - 4) / 6.0;
    // Smoke grows as the fire fades.
    for (int i = 0; i < 7; ++i) {
        const QPointF at = c + QPointF(random.bounded(16) - 8, random.bounded(12) - 8) * grow;
        // Smoke gets darker and larger with every frame: alpha 60 + 20·frame, so frame 9 gives
        // 240.
        p.setBrush(QColor(60, 56, 50, static_cast<int>(60 + 20 * frame)));
        p.drawEllipse(at, 3 + frame * 1.2, 3 + frame * 1.1);
    }
    // The fire's radius is 4 + 11·grow: frame 2 gives 9.5, and frames 4 and up give 15.
    QRadialGradient fire(c, 4 + 11 * grow);
    fire.setColorAt(0, QColor(255, 250, 200, static_cast<int>(255 * fade)));
    fire.setColorAt(0.4, QColor(255, 160, 40, static_cast<int>(230 * fade)));
    fire.setColorAt(1, QColor(200, 40, 10, 0));
    p.setBrush(fire);
    p.drawEllipse(c, 4 + 11 * grow, 4 + 11 * grow);
}

// Markings 26 pixels in from each end, with the name stencilled between 44-pixel margins.
void LogoLook(QPainter& p, const QRectF& r) {
    p.fillRect(r, colour::Olive);
    Grain(p, r, 262, 22);
    Rivets(p, r, 5, 1.6);
    DrawRoundel(p, QPointF(26, r.height() / 2), 14, true);
    DrawBalkenkreuz(p, QPointF(r.width() - 26, r.height() / 2), 13);
    DrawStencil(p, QRectF(44, 4, r.width() - 88, r.height() - 8), "KAVROLUND", colour::Cream, 30);
    p.setPen(QColor(20, 20, 16));
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

// The left square, the picture's height wide, holds the marking. Pictures at least 50 wide add a
// word; narrower ones add a 3-pixel bar.
void BaseLook(const PictureEntry& e, QPainter& p, const QRectF& r) {
    const bool british = e.label == "British";
    p.fillRect(r, british ? colour::Khaki : colour::FieldGrey);
    p.setPen(QColor(20, 20, 16));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    const double m = r.height() / 2;
    if (british)
        DrawRoundel(p, QPointF(m, m), m * 0.7);
    else
        DrawBalkenkreuz(p, QPointF(m, m), m * 0.6);
    if (r.width() >= 50)
        DrawStencil(p, QRectF(r.height(), 2, r.width() - r.height() - 2, r.height() - 4), british ? "BASES" : "CONTROL",
                    colour::Ink, 12);
    else
        p.fillRect(QRectF(r.height(), m - 1.5, r.width() - r.height() - 3, 3), colour::Ink);
}

// The shown raid's markers on the maps: a route point as a ring in its leg's green (outbound or
// home), the target as a red cross hairs, a Gruppe's destination as a yellow flag on a post.
void MarkerLook(const PictureEntry& e, QPainter& p, const QRectF& r) {
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF c = r.center();
    // Only "outbound", "home" and "target" are named. Any other label draws the flag.
    if (e.label == "outbound" || e.label == "home") {
        const QColor leg = e.label == "outbound" ? QColor(0, 192, 0) : QColor(0, 64, 0);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(leg);
        p.drawEllipse(c, r.width() / 2 - 0.5, r.height() / 2 - 0.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(235, 235, 220));
        p.drawEllipse(c, r.width() / 5, r.height() / 5);
    } else if (e.label == "target") {
        // The ring is drawn twice, thick black under thin red, so it shows on any map colour. The
        // cross lines run the full picture.
        const double ring = r.width() / 2 - 2.5;
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::black, 3));
        p.drawEllipse(c, ring, ring);
        p.setPen(QPen(QColor(230, 30, 20), 1.5));
        p.drawEllipse(c, ring, ring);
        p.drawLine(QPointF(c.x(), r.top()), QPointF(c.x(), r.bottom()));
        p.drawLine(QPointF(r.left(), c.y()), QPointF(r.right(), c.y()));
    } else {
        p.setPen(QPen(Qt::black, 1.5));
        p.drawLine(QPointF(r.left() + 3, r.top() + 1), QPointF(r.left() + 3, r.bottom() - 1));
        p.setBrush(QColor(250, 220, 40));
        p.drawPolygon(QPolygonF({QPointF(r.left() + 3.5, r.top() + 1.5), QPointF(r.right() - 1, r.top() + 5),
                                 QPointF(r.left() + 3.5, r.top() + 9)}));
        p.drawEllipse(QPointF(r.left() + 3, r.bottom() - 2), 2, 1.5);
    }
}

void BackdropLook(const PictureEntry& e, QPainter& p, const QRectF& r) {
    // Only "grey", "olive" and "frame" are named. Any other label draws the map room.
    if (e.label == "grey") {
        p.fillRect(r, QColor(115, 115, 115));
        Grain(p, r, 400, 16);
    } else if (e.label == "olive") {
        p.fillRect(r, colour::OliveDark);
        Grain(p, r, 170, 20);
        Rivets(p, r, 5, 1.4);
    } else if (e.label == "frame") {
        p.fillRect(r, QColor(30, 32, 26));
        // The frame look has a 24-pixel olive strip along the top, with its own rivets.
        p.fillRect(QRectF(0, 0, r.width(), 24), colour::OliveDark);
        Grain(p, r, 164, 20);
        Rivets(p, QRectF(0, 0, r.width(), 24), 4, 1.2);
    } else {
        // The map room: a dark desk under a faint grid of the plotting table.
        p.fillRect(r, QColor(115, 115, 115));
        QLinearGradient g(r.topLeft(), r.bottomRight());
        g.setColorAt(0, QColor(58, 60, 48));
        g.setColorAt(1, QColor(38, 40, 32));
        p.fillRect(r, g);
        p.setPen(QColor(255, 255, 255, 10));
        // The plotting grid is spaced 32 pixels apart.
        for (double x = 0; x < r.width(); x += 32) p.drawLine(QPointF(x, 0), QPointF(x, r.height()));
        for (double y = 0; y < r.height(); y += 32) p.drawLine(QPointF(0, y), QPointF(r.width(), y));
        Grain(p, r, 1024, 14);
    }
}

// Formations on the map: British raids in red, German sorties in green, seen from above; a
// selected one carries a white ring, one in contact an orange flash.
void MissionLook(const PictureEntry& e, QPainter& p, const QRectF& r) {
    // The label is "kind:state". States 2, 4 and 5 are selected, with 5 dotted, and states 3 and 4
    // are in contact. A state that is not a number reads as 0: neither selected nor in contact.
    const auto [kind, stateText] = SplitLabel(e.label);
    const int state = stateText.toInt();
    const bool selected = state == 2 || state == 4 || state == 5;
    const bool contact = state == 3 || state == 4;
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF c = r.center();
    const double s = r.width();
    if (contact) {
        p.setPen(Qt::NoPen);
        QRadialGradient g(c, s * 0.5);
        g.setColorAt(0.5, QColor(255, 150, 30, 200));
        g.setColorAt(1, QColor(255, 150, 30, 0));
        p.setBrush(g);
        p.drawEllipse(c, s * 0.5, s * 0.5);
    }
    // Only these four kinds are British and red. Every other kind is German and green.
    const bool british = kind == "bomber" || kind == "light" || kind == "planned" || kind == "unknown";
    const QColor body = british ? QColor(200, 30, 24) : QColor(30, 170, 50);
    if (kind == "unknown") {
        p.setPen(QPen(QColor(20, 20, 16), 1));
        p.setBrush(QColor(230, 200, 60));
        p.drawEllipse(c, s * 0.3, s * 0.3);
        DrawStencil(p, r.adjusted(s * 0.25, s * 0.25, -s * 0.25, -s * 0.25), "?", colour::Ink, s * 0.5);
    } else {
        // Bomber and planned kinds get 4 engines, kinds starting with "single" get 1, and all
        // others 2. Planned raids draw pale instead of red.
        const int engines = kind == "bomber" || kind == "planned" ? 4 : kind.startsWith("single") ? 1 : 2;
        DrawAircraftPlan(p, r.adjusted(s * 0.14, s * 0.14, -s * 0.14, -s * 0.14), engines,
                         kind == "planned" ? QColor(230, 200, 190) : body);
    }
    // Kinds ending in "patrol" get a dashed ring at 44% of the width.
    if (kind.endsWith("patrol")) {
        p.setPen(QPen(body.lighter(130), 1.2, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, s * 0.44, s * 0.44);
    }
    if (selected) {
        p.setPen(QPen(Qt::white, 1.4, state == 5 ? Qt::DotLine : Qt::SolidLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(1, 1, -2, -2));
    }
}

void CursorLook(const PictureEntry& e, QPainter& p, const QRectF& r) {
    // The label is "kind:side". Only a side of "German" gets the grey-green fill; anything else is
    // cream.
    const auto [kind, side] = SplitLabel(e.label);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor fill = side == "German" ? QColor(190, 200, 180) : colour::Cream;
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(fill);
    // The arrow uses fixed pixel coordinates, not scaled to the picture. "transfer" adds a small
    // green aircraft at (14, 14).
    if (kind == "arrow" || kind == "transfer") {
        // The pointer's tip is the top left corner.
        p.drawPolygon(QPolygonF({QPointF(1, 1), QPointF(1, 20), QPointF(6, 15), QPointF(10, 23), QPointF(13, 22), QPointF(9, 14),
                                 QPointF(16, 14)}));
        if (kind == "transfer") DrawAircraftPlan(p, QRectF(14, 14, 17, 17), 2, QColor(30, 170, 50));
    } else if (kind == "scroll") {
        const QPointF c = r.center();
        for (int i = 0; i < 4; ++i) {
            p.save();
            p.translate(c);
            p.rotate(90 * i);
            p.drawPolygon(QPolygonF({QPointF(-5, -6), QPointF(0, -14), QPointF(5, -6)}));
            p.restore();
        }
        p.drawEllipse(c, 3, 3);
    } else {
        // The cross-hair kinds: the middle is the point that counts.
        const QColor ink = kind == "intercept" ? QColor(220, 40, 30) : kind == "target" ? QColor(240, 160, 30) : QColor(40, 200, 70);
        QPen outline(Qt::black, 3.2);
        QPen inner(ink, 1.6);
        // Each stroke is drawn twice, a wide black outline under the coloured line. The arms use
        // fixed coordinates around (16, 16), the centre of a 32-pixel picture, while the ring uses
        // the picture's centre.
        for (const QPen& pen : {outline, inner}) {
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(r.center(), 9, 9);
            p.drawLine(QPointF(16, 2), QPointF(16, 11));
            p.drawLine(QPointF(16, 21), QPointF(16, 30));
            p.drawLine(QPointF(2, 16), QPointF(11, 16));
            p.drawLine(QPointF(21, 16), QPointF(30, 16));
        }
        // Patrol adds a dashed outer ring of radius 14.
        if (kind == "patrol") {
            p.setPen(QPen(ink, 1.2, Qt::DashLine));
            p.drawEllipse(r.center(), 14, 14);
        }
    }
}

// City icons: a block of houses that burns, crumbles and blackens with the damage band; 5 is the
// city just bombed, 6 the city the government demands.
void CityLook(const PictureEntry& e, QPainter& p, const QRectF& r) {
    // Bands: 0 intact and 1 with a small red corner mark. 2, 3 and 5 have 1, 2 and 3 fires. 4 is
    // rubble: low dark blocks on a dark ground. 6 is framed in gold. Bands 3 to 5 get darker
    // roofs.
    const int band = std::stoi(e.label);
    p.fillRect(r, band == 6 ? QColor(230, 190, 60) : QColor(40, 36, 30));
    const QRectF in = r.adjusted(1, 1, -1, -1);
    p.fillRect(in, band == 4 ? QColor(60, 40, 30) : colour::PaperDark);
    // Three houses, each a third of the width, alternately 45% and 60% of the inner height. Band 4
    // makes them all 20%.
    const double w = in.width() / 3;
    const QColor roof = band >= 3 && band != 6 ? QColor(90, 70, 60) : QColor(130, 50, 40);
    for (int i = 0; i < 3; ++i) {
        const double h = in.height() * (band == 4 ? 0.2 : 0.45 + 0.15 * (i % 2));
        p.fillRect(QRectF(in.left() + i * w + 0.5, in.bottom() - h, w - 1, h), band == 4 ? QColor(30, 26, 22) : roof);
    }
    if (band == 2 || band == 3 || band == 5) {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 150, 30));
        const int fires = band == 2 ? 1 : band == 3 ? 2 : 3;
        for (int f = 0; f < fires; ++f)
            p.drawEllipse(QPointF(in.left() + in.width() * (0.25 + 0.25 * f), in.top() + in.height() * 0.35), in.width() * 0.13,
                          in.height() * 0.2);
    }
    if (band == 1) p.fillRect(QRectF(in.right() - 4, in.top(), 4, 4), QColor(200, 40, 30));
}

// Airfields: three crossing runways, coloured by the state of the Gruppe on them; a selected
// airfield is framed in white.
void AirfieldLook(const PictureEntry& e, QPainter& p, const QRectF& r) {
    // The tests run in order, so a later match wins. A state containing both "alert" and
    // "readying" is orange, and "hit" overrides all.
    const QString state = QString::fromStdString(e.label);
    const bool selected = state.startsWith("selected");
    QColor colour = QColor(150, 150, 140);
    // Only the exact states "occupied" and "selected" are green. Other states stay grey unless a
    // later test matches.
    if (state == "occupied" || state == "selected") colour = QColor(40, 150, 60);
    if (state.contains("alert")) colour = QColor(230, 200, 40);
    if (state.contains("readying")) colour = QColor(230, 120, 30);
    if (state == "hit") colour = QColor(70, 60, 50);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(colour);
    p.drawEllipse(r.center(), 6.5, 6.5);
    p.setPen(QPen(QColor(30, 30, 26), 1.6));
    const QPointF c = r.center();
    for (int i = 0; i < 3; ++i) {
        // Three runways 60 degrees apart, turned by 0.3 radians.
        const double a = i * Pi / 3 + 0.3;
        p.drawLine(c + QPointF(std::cos(a) * 5, std::sin(a) * 5), c - QPointF(std::cos(a) * 5, std::sin(a) * 5));
    }
    // States ending in "wild" get a red dot in the top-right corner.
    if (state.endsWith("wild")) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 40, 30));
        p.drawEllipse(QPointF(r.right() - 3, r.top() + 3), 2.5, 2.5);
    }
    if (state == "hit") {
        p.setPen(QPen(QColor(255, 120, 20), 1.4));
        // The hit cross spans fixed coordinates from 3 to 13, not scaled to the picture.
        p.drawLine(QPointF(3, 3), QPointF(13, 13));
        p.drawLine(QPointF(13, 3), QPointF(3, 13));
    }
    if (selected) {
        p.setPen(QPen(Qt::white, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

}  // namespace

// Every look named here returns true. Any other look goes to DrawChartPicture, and its result is
// returned.
bool DrawScenePicture(const PictureEntry& e, const std::map<int, AircraftLook>& aircraft, QPainter& p, const QRectF& r) {
    const std::string& look = e.look;
    if (look == "title") {
        TitleLook(e, p, r);
    } else if (look == "badge") {
        BadgeLook(e, p, r);
    } else if (look == "closing" || look == "splash") {
        // The closing and splash pictures share the night city with different fixed seeds, so each
        // always draws the same skyline. Their text is sized from the picture's height.
        NightCity(p, r, look == "closing" ? 126 : 640);
        DrawStencil(p, QRectF(0, r.height() * 0.08, r.width(), r.height() * 0.16), "KAVROLUND", colour::Cream,
                    r.height() * 0.14);
        DrawStencil(p, QRectF(0, r.height() * 0.25, r.width(), r.height() * 0.06),
                    look == "closing" ? "THE NIGHT IS OVER" : "THE NIGHT AIR WAR 1943 - 1944", colour::Khaki.lighter(120),
                    r.height() * 0.05);
    } else if (look == "planepanel") {
        PlanePanel(e, p, r);
    } else if (look == "aircraft") {
        AircraftCard(e, aircraft, p, r);
    } else if (look == "weather") {
        WeatherLook(e, p, r);
    } else if (look == "texture") {
        TextureLook(p, r, 608);
    } else if (look == "victory") {
        VictoryLook(e, p, r);
    } else if (look == "research") {
        ResearchLook(e, p, r);
    } else if (look == "sortie") {
        SortieLook(e, p, r);
    } else if (look == "burst") {
        BurstLook(e, p, r);
    } else if (look == "logo") {
        LogoLook(p, r);
    } else if (look == "base") {
        BaseLook(e, p, r);
    } else if (look == "marker") {
        MarkerLook(e, p, r);
    } else if (look == "backdrop") {
        BackdropLook(e, p, r);
    } else if (look == "mission") {
        MissionLook(e, p, r);
    } else if (look == "cursor") {
        CursorLook(e, p, r);
    } else if (look == "city") {
        CityLook(e, p, r);
    } else if (look == "airfield") {
        AirfieldLook(e, p, r);
    } else if (look == "ensign") {
        // Only "British" draws the roundel. Any other label draws the cross, in both cases filling
        // almost the whole width.
        if (e.label == "British")
            DrawRoundel(p, r.center(), r.width() * 0.47, true);
        else
            DrawBalkenkreuz(p, r.center(), r.width() * 0.46);
    } else {
        return DrawChartPicture(e, p, r);
    }
    return true;
}

}  // namespace kav::content
