// The scenes of the game's clips, drawn frame by frame: take-offs and landings at dusk, bombers
// in the moonlight, a radar scope, the fighter controllers' plotting table, night fighters closing
// in, kills and crashes, searchlights and flak, a bomb run and a firestorm. Each scene is a
// function of the time since the clip began, drawn on a 164 x 140 stage (wider for the opening).
#include "content/tools/clip_scenes.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <cmath>

#include "content/tools/art.h"

namespace kav::content {
namespace {

using namespace art;
// Used to turn the searchlights' degrees into radians and to give the radar sweep its turn of 2π
// every 2.5 seconds.
constexpr double Pi = 3.14159265358979323846;
// Every scene draws in stage units with this fixed height; DrawClipFrame scales the painter so 140
// units fill the target's height, and only the width varies.
constexpr double StageHeight = 140;

// Holds what each scene needs for one frame. Scenes read the time from here rather than keeping
// state, so any frame can be drawn alone and in any order.
struct Stage {
    QPainter& p;
    double w;  // stage width in stage units; the height is always 140
    double t;  // seconds since the clip began
    // Clip length in seconds; Progress divides by it, and Opening gives each act its own length.
    double length;
    double Progress() const { return std::clamp(t / length, 0.0, 1.0); }
};

// Smoothstep: eases 0 to 1 with zero slope at both ends, clamping first. For x = 0.25: 0.0625 ×
// 2.5 = 0.156; for x = 0.5 it gives 0.5.
double Smooth(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

// Seed 0 draws no stars. A fixed seed yields the same stars on every frame, so they do not jump
// about. The star count follows the width: 164 × 0.35 = 57. Stars stay in the top 70% of the stage
// (98 units).
void Sky(Stage& s, const QColor& top, const QColor& bottom, int starSeed) {
    QLinearGradient g(0, 0, 0, StageHeight);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    s.p.fillRect(QRectF(0, 0, s.w, StageHeight), g);
    if (starSeed) {
        QRandomGenerator random(static_cast<quint32>(starSeed));
        s.p.setPen(Qt::NoPen);
        for (int i = 0; i < static_cast<int>(s.w * 0.35); ++i) {
            s.p.setBrush(QColor(220, 220, 200, 70 + random.bounded(140)));
            s.p.drawEllipse(QPointF(random.bounded(s.w), random.bounded(StageHeight * 0.7)), 0.5, 0.5);
        }
    }
}

// A halo of radius 22 fading to clear, then a solid disc of radius 7 on top.
void Moon(Stage& s, QPointF at) {
    QRadialGradient halo(at, 22);
    halo.setColorAt(0, QColor(230, 225, 190, 120));
    halo.setColorAt(1, QColor(230, 225, 190, 0));
    s.p.setPen(Qt::NoPen);
    s.p.setBrush(halo);
    s.p.drawEllipse(at, 22, 22);
    s.p.setBrush(QColor(236, 232, 206));
    s.p.drawEllipse(at, 7, 7);
}

// Seven clouds whose size, height and start are fixed by the seed, so only the drift moves them.
// Drift is scaled by 0.5 + y/100, so lower clouds move faster. x wraps over w + 80, and fmod can
// return negatives. For w = 164, start 10, drift 100 and y = 50: 10 − 100 = −90, which is below
// −40, so the cloud is drawn at −90 + 244 = 154.
void Clouds(Stage& s, double drift, int seed, const QColor& colour) {
    QRandomGenerator random(static_cast<quint32>(seed));
    s.p.setPen(Qt::NoPen);
    for (int i = 0; i < 7; ++i) {
        const double y = 20 + random.bounded(80);
        const double x = std::fmod(random.bounded(s.w + 80) - drift * (0.5 + y / 100), s.w + 80);
        const double width = 30 + random.bounded(50);
        QColor c = colour;
        c.setAlpha(60 + random.bounded(60));
        s.p.setBrush(c);
        s.p.drawEllipse(QPointF(x < -40 ? x + s.w + 80 : x, y), width, 5 + random.bounded(5));
    }
}

// Fills from top down to the stage's bottom edge.
void Ground(Stage& s, double top, const QColor& colour) {
    s.p.fillRect(QRectF(0, top, s.w, StageHeight - top), colour);
}

// A runway in perspective with its flare path.
void Runway(Stage& s, double horizon, bool lit) {
    // The runway is a trapezoid 8 units wide at the horizon and 140 wide at the bottom edge.
    s.p.setPen(Qt::NoPen);
    s.p.setBrush(QColor(40, 40, 38));
    const double cx = s.w / 2;
    s.p.drawPolygon(QPolygonF({QPointF(cx - 4, horizon), QPointF(cx + 4, horizon), QPointF(cx + 70, StageHeight), QPointF(cx - 70, StageHeight)}));
    if (!lit) return;
    // Nine pairs of lights. The 1.8 power crowds them toward the horizon to fake perspective. With
    // horizon 92, i = 4 gives f = 0.5^1.8 ≈ 0.29, so y ≈ 105.8, the half-spacing is ≈ 23 and the
    // radius ≈ 1.0.
    for (int i = 0; i < 9; ++i) {
        const double f = std::pow(i / 8.0, 1.8);
        const double y = horizon + f * (StageHeight - horizon);
        const double half = 4 + f * 66;
        const double r = 0.5 + f * 1.8;
        s.p.setBrush(QColor(255, 220, 150));
        s.p.drawEllipse(QPointF(cx - half, y), r, r);
        s.p.drawEllipse(QPointF(cx + half, y), r, r);
    }
}

// Glows sit at 55%, 60%, … of the box's width, a little below its centre. With many counts they
// would run past the box's right edge.
void Exhausts(Stage& s, const QRectF& box, int count) {
    s.p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF at(box.left() + box.width() * (0.55 + 0.05 * i), box.center().y() + box.height() * 0.15);
        QRadialGradient g(at, 3);
        g.setColorAt(0, QColor(255, 170, 80, 220));
        g.setColorAt(1, QColor(255, 120, 40, 0));
        s.p.setBrush(g);
        s.p.drawEllipse(at, 3, 3);
    }
}

// save and restore keep the translate and rotate from leaking into later drawing. The plane is
// drawn in a box 0.32 × length tall, centred on the point. Shade goes to lighter() as a
// percentage: 1.0 leaves the colour alone, while Flak's 3.0 brightens the bomber as if it were
// lit.
void Plane(Stage& s, QPointF centre, double length, double angle, bool british, bool heavy, int engines, double shade = 1.0) {
    s.p.save();
    s.p.translate(centre);
    s.p.rotate(angle);
    const QColor body = british ? QColor(14, 14, 16) : QColor(60, 64, 66);
    const QRectF box(-length / 2, -length * 0.16, length, length * 0.32);
    DrawAircraftSide(s.p, box, engines, heavy, body.lighter(static_cast<int>(100 * shade)), british);
    s.p.restore();
}

// Age is seconds since the burst. Outside 0 to 1.6 nothing is drawn, so callers pass negative ages
// to schedule bursts ahead. The radius grows from 0.4 × size to 1.4 × size in the first third of a
// second. The fireball fades out by 0.7 s, while the smoke rises and fades until 1.6 s. At age
// 0.35, r = 1.4 × size and the fireball alpha is 127.
void Explosion(Stage& s, QPointF at, double age, double size) {
    if (age < 0 || age > 1.6) return;
    s.p.setPen(Qt::NoPen);
    const double r = size * (0.4 + std::min(1.0, age * 3));
    if (age < 0.7) {
        QRadialGradient g(at, r);
        const int a = static_cast<int>(255 * (1 - age / 0.7));
        g.setColorAt(0, QColor(255, 250, 210, a));
        g.setColorAt(0.4, QColor(255, 150, 40, a));
        g.setColorAt(1, QColor(160, 30, 10, 0));
        s.p.setBrush(g);
        s.p.drawEllipse(at, r, r);
    }
    s.p.setBrush(QColor(40, 38, 36, static_cast<int>(150 * std::max(0.0, 1 - age / 1.6))));
    s.p.drawEllipse(at - QPointF(0, age * size * 0.6), r * 0.8, r * 0.7);
}

// Five dashes spaced 0.2 apart along the line. Each runs the full length every third of a second,
// and each is 6% of the line, cut off at its end.
void Tracer(Stage& s, QPointF from, QPointF to, double phase) {
    s.p.setPen(QPen(QColor(255, 220, 120), 1.2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 5; ++i) {
        const double f = std::fmod(phase * 3 + i * 0.2, 1.0);
        const QPointF a = from + (to - from) * f, b = from + (to - from) * std::min(1.0, f + 0.06);
        s.p.drawLine(a, b);
    }
}

// Beam feet are spread from 8% to 92% of the width. max(1, …) keeps a single light from dividing
// by zero and puts it at 8%. Each beam has a seeded base angle within ±35° plus an 18° sway, and
// is 220 long. When coned is given, even-numbered beams aim through that point and reach 80% past
// it. Each beam's tip is 3.5% of its length wide on each side.
void Searchlights(Stage& s, int count, double sweep, int seed, QPointF* coned = nullptr) {
    QRandomGenerator random(static_cast<quint32>(seed));
    s.p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const double foot = s.w * (0.08 + 0.84 * i / std::max(1, count - 1));
        double angle = (-35 + random.bounded(70)) + 18 * std::sin(sweep * (0.6 + 0.2 * i) + i);
        QPointF tip(foot + std::sin(angle * Pi / 180) * 220, StageHeight - std::cos(angle * Pi / 180) * 220);
        if (coned && i % 2 == 0) tip = *coned + (*coned - QPointF(foot, StageHeight)) * 0.8;
        QLinearGradient g(QPointF(foot, StageHeight), tip);
        g.setColorAt(0, QColor(225, 232, 255, 120));
        g.setColorAt(1, QColor(225, 232, 255, 0));
        s.p.setBrush(g);
        const QPointF side = QPointF(-(tip - QPointF(foot, StageHeight)).y(), (tip - QPointF(foot, StageHeight)).x()) * 0.035;
        s.p.drawPolygon(QPolygonF({QPointF(foot - 1, StageHeight), QPointF(foot + 1, StageHeight), tip + side, tip - side}));
    }
}

// Blocks are 4–12 wide and 4–17 high, and one block in eight gets a peak 10 units higher. The last
// block can run past the stage's width. The path closes along the bottom, so the city is filled
// solid.
void Skyline(Stage& s, double ground, int seed, const QColor& colour) {
    QRandomGenerator random(static_cast<quint32>(seed));
    QPainterPath path;
    path.moveTo(0, StageHeight);
    double x = 0;
    while (x < s.w) {
        const double width = 4 + random.bounded(9);
        const double h = 4 + random.bounded(14);
        path.lineTo(x, ground - h);
        if (random.bounded(8) == 0) path.lineTo(x + width / 2, ground - h - 10);
        path.lineTo(x + width, ground - h);
        x += width;
    }
    path.lineTo(s.w, StageHeight);
    path.closeSubpath();
    s.p.setPen(Qt::NoPen);
    s.p.setBrush(colour);
    s.p.drawPath(path);
}

// Fires are counted from the width: 164/10 × 0.8 gives 13, and 164/10 × 2.2 gives 36. Each fire
// takes its draws from the seed in the same order on every frame (x, rate, size), so the fires
// stay put. Only the flicker, at 7–11 rad/s, changes with time.
void Fires(Stage& s, double ground, double intensity, int seed) {
    QRandomGenerator random(static_cast<quint32>(seed));
    s.p.setPen(Qt::NoPen);
    const int count = static_cast<int>(s.w / 10 * intensity);
    for (int i = 0; i < count; ++i) {
        const double x = random.bounded(s.w);
        const double flicker = 0.7 + 0.3 * std::sin(s.t * (7 + random.bounded(5)) + i);
        const double h = (6 + random.bounded(16)) * intensity * flicker;
        QRadialGradient g(QPointF(x, ground), h);
        g.setColorAt(0, QColor(255, 230, 140, 230));
        g.setColorAt(0.5, QColor(250, 120, 30, 160));
        g.setColorAt(1, QColor(180, 40, 10, 0));
        s.p.setBrush(g);
        s.p.drawEllipse(QPointF(x, ground - h * 0.3), h * 0.5, h);
    }
}

// --- The scenes ---

void TakeOff(Stage& s, bool british, int engines, bool heavy, bool landing) {
    // Seed 0, so a dusk sky with no stars.
    Sky(s, QColor(24, 30, 54), QColor(140, 90, 60), 0);
    Ground(s, 92, QColor(24, 26, 20));
    Runway(s, 92, true);
    const double x = Smooth(s.Progress());
    // Landing runs the same path backwards, from upper right down to the runway.
    const double f = landing ? 1 - x : x;
    // Rolling from the near end of the runway and climbing away into the dusk.
    const QPointF at(s.w * (-0.1 + 1.25 * f), 112 - std::max(0.0, f - 0.45) * 110);
    // The plane shrinks from 80 to 50 as it moves away. At f = 1 it sits at x = 1.15w, off the
    // right edge, and y = 112 − 0.55 × 110 = 51.5.
    const double size = 80 - 30 * f;
    // The tilt starts where the climb does, at f = 0.45: −10° on take-off and 6° on landing.
    const double angle = landing ? (f > 0.45 ? 6 : 0) : (f > 0.45 ? -10 : 0);
    Plane(s, at, size, angle, british, heavy, engines);
    // The glows fit the same box that Plane uses. Two glows are shown for any multi-engined plane.
    Exhausts(s, QRectF(at.x() - size / 2, at.y() - size * 0.16, size, size * 0.32), engines >= 2 ? 2 : 1);
    if (landing) {
        // The landing light on the runway.
        QLinearGradient beam(at, at + QPointF(40, 20));
        beam.setColorAt(0, QColor(255, 250, 220, 120));
        beam.setColorAt(1, QColor(255, 250, 220, 0));
        s.p.setBrush(beam);
        s.p.setPen(Qt::NoPen);
        // A thin triangle ahead of the plane, brightest at its root.
        s.p.drawPolygon(QPolygonF({at + QPointF(size * 0.3, 2), at + QPointF(size * 0.3 + 60, 30), at + QPointF(size * 0.3 + 60, 10)}));
    }
}

// Layer order gives the depth: the far clouds drift at 14 units/s behind the planes, and the near
// ones at 26 units/s in front.
void Flying(Stage& s, bool british, int engines, bool heavy, int seed) {
    Sky(s, QColor(8, 12, 26), QColor(30, 38, 60), seed);
    Moon(s, QPointF(s.w * 0.8, 28));
    Clouds(s, s.t * 14, seed, QColor(90, 96, 110));
    // A heavy formation has four planes, any other has two.
    const int planes = heavy ? 4 : 2;
    for (int i = 0; i < planes; ++i) {
        const double drift = std::sin(s.t * 0.7 + i) * 2;
        // Each plane creeps right at 3 units/s and bobs by up to 2 units. Later planes are smaller
        // and lighter, to read as further off.
        const QPointF at(s.w * (0.18 + 0.22 * i) + s.t * 3, 55 + 18 * (i % 2) + i * 5 + drift);
        Plane(s, at, 44 - i * 5, 0, british, heavy, engines, 1.0 + 0.15 * i);
        Exhausts(s, QRectF(at.x() - 20, at.y() - 7, 40, 14), 2);
    }
    Clouds(s, s.t * 26, seed + 1, QColor(60, 66, 80));
}

void Kill(Stage& s, bool victimBritish, int seed) {
    Sky(s, QColor(6, 10, 22), QColor(24, 30, 48), seed);
    Moon(s, QPointF(s.w * 0.2, 24));
    const double x = s.Progress();
    // The hit comes at 35% of the clip; before it the victim flies level.
    const double hit = 0.35;
    // The victim flies on, is hit, burns and falls away.
    const double fall = std::max(0.0, x - hit);
    // The fall is quadratic. At the end, fall = 0.65, so y = 50 + 0.4225 × 260 ≈ 160, below the
    // stage's 140, and the angle reaches 52°.
    const QPointF victim(s.w * (0.55 + 0.2 * x), 50 + fall * fall * 260);
    const double angle = fall * 80;
    Plane(s, victim, 60, angle, victimBritish, victimBritish, victimBritish ? 4 : 2);
    // Tracer fire runs until 5% after the hit.
    if (x < hit + 0.05) Tracer(s, QPointF(0, 100), victim + QPointF(-10, 4), s.t);
    if (x > hit) {
        s.p.setPen(Qt::NoPen);
        for (int i = 0; i < 8; ++i) {
            const double back = i * 0.02;
            // The trail's rise shrinks as the plane dives, but never drops below 10% of its full
            // rise.
            const QPointF smoke(victim.x() - 8 - i * 6, victim.y() - i * 3 * std::max(0.1, 1 - fall * 2));
            s.p.setBrush(QColor(60, 56, 52, static_cast<int>(150 - i * 15)));
            s.p.drawEllipse(smoke, 3 + i * 1.5, 3 + i * 1.2);
            (void)back;
        }
        // (x − hit) × length is the number of seconds since the hit. Wrapping it at 1.2 restarts
        // the burst every 1.2 s, so its smoke is cut off before its own 1.6 s end.
        Explosion(s, victim, std::fmod((x - hit) * s.length, 1.2), 10);
    }
}

void Crash(Stage& s) {
    Sky(s, QColor(6, 10, 22), QColor(40, 30, 30), 45);
    Ground(s, 118, QColor(16, 16, 14));
    const double x = s.Progress();
    const double impact = 0.7;
    // The dive stops at 70% of the clip. y follows a square from 30 to 115, and after impact the
    // point stays where it hit.
    const QPointF at(s.w * (0.15 + 0.6 * std::min(x, impact)), 30 + 85 * std::pow(std::min(x, impact) / impact, 2));
    if (x < impact) {
        Plane(s, at, 56, 25 + 20 * x, true, true, 4);
        // Age wraps at 0.8 s, so the burning engine flares again and again.
        Explosion(s, at + QPointF(-6, 0), std::fmod(s.t, 0.8), 7);
    } else {
        // The ground burst's age runs at 0.6 × real time. The fires then hold on the ground.
        Explosion(s, QPointF(at.x(), 116), (x - impact) * s.length * 0.6, 30);
        Fires(s, 118, 0.8, 46);
    }
}

void RadarScope(Stage& s) {
    s.p.fillRect(QRectF(0, 0, s.w, StageHeight), QColor(22, 24, 20));
    const QPointF c(s.w / 2, 72);
    const double r = 60;
    s.p.setPen(QPen(QColor(50, 60, 50), 3));
    s.p.setBrush(QColor(6, 20, 10));
    s.p.drawEllipse(c, r + 3, r + 3);
    s.p.setPen(QPen(QColor(40, 120, 60, 90), 0.8));
    s.p.setBrush(Qt::NoBrush);
    for (int i = 1; i <= 3; ++i) s.p.drawEllipse(c, r * i / 3, r * i / 3);
    // The sweep and its fading afterglow.
    const double sweep = s.t * 2 * Pi / 2.5;
    for (int i = 0; i < 24; ++i) {
        const double a = sweep - i * 0.04;
        s.p.setPen(QPen(QColor(90, 255, 120, 200 - i * 8), 1.2));
        s.p.drawLine(c, c + QPointF(std::cos(a) * r, std::sin(a) * r));
    }
    // Echoes: the raid appears after the first sweep and moves in.
    struct Echo {
        double angle, range;
    };
    // The first three echoes make one cluster, the incoming raid. The last two stay fixed.
    const Echo echoes[] = {{-0.6, 0.85}, {-0.55, 0.88}, {-0.65, 0.82}, {1.2, 0.4}, {2.6, 0.6}};
    s.p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        // The raid is hidden until 1.5 s.
        if (i < 3 && s.t < 1.5) continue;
        // The raid closes in by 0.03 of the radius per second, counted from t = 0. At 1.5 s it is
        // at 0.85 − 0.045 = 0.805.
        const double range = echoes[i].range - (i < 3 ? s.t * 0.03 : 0);
        // Age is the angle the sweep has turned past the echo, wrapped into [0, 2π). Sweep is
        // never negative and each angle is below 8π, so fmod's argument stays positive.
        const double age = std::fmod(sweep - echoes[i].angle + 8 * Pi, 2 * Pi);
        // An echo fades 60 alpha per radian after the sweep passes, with a floor of 40. One radian
        // after, its alpha is 195.
        const int a = static_cast<int>(std::max(40.0, 255 - age * 60));
        s.p.setBrush(QColor(140, 255, 160, a));
        s.p.drawEllipse(c + QPointF(std::cos(echoes[i].angle) * r * range, std::sin(echoes[i].angle) * r * range), 1.8, 1.8);
    }
    // After 1.5 s, the caption shows for the first 0.6 s of each second.
    if (s.t > 1.5 && std::fmod(s.t, 1.0) < 0.6)
        DrawStencil(s.p, QRectF(0, 124, s.w, 14), "NEW RAID", QColor(140, 255, 160), 11);
}

void PlottingTable(Stage& s, int seed) {
    s.p.fillRect(QRectF(0, 0, s.w, StageHeight), QColor(30, 28, 24));
    // The table: a map of the coasts under a lamp.
    const QRectF table(s.w * 0.05, 10, s.w * 0.9, 120);
    s.p.fillRect(table, QColor(150, 170, 176));
    QPainterPath land;
    land.moveTo(table.left() + table.width() * 0.45, table.top());
    land.cubicTo(table.left() + table.width() * 0.4, table.top() + 40, table.left() + table.width() * 0.55, table.top() + 70,
                 table.left() + table.width() * 0.5, table.bottom());
    land.lineTo(table.right(), table.bottom());
    land.lineTo(table.right(), table.top());
    land.closeSubpath();
    s.p.setPen(QPen(QColor(60, 70, 60), 1));
    s.p.setBrush(QColor(200, 190, 150));
    s.p.drawPath(land);
    s.p.setPen(QPen(QColor(0, 0, 0, 50), 0.5));
    for (double x = table.left(); x < table.right(); x += 12) s.p.drawLine(QPointF(x, table.top()), QPointF(x, table.bottom()));
    for (double y = table.top(); y < table.bottom(); y += 12) s.p.drawLine(QPointF(table.left(), y), QPointF(table.right(), y));
    // Raid plots moving in from the sea, with their arrows.
    QRandomGenerator random(static_cast<quint32>(seed));
    for (int i = 0; i < 3; ++i) {
        const double y = table.top() + 20 + random.bounded(80);
        const double x = table.left() + 8 + s.t * (5 + i * 1.5) + random.bounded(20);
        s.p.setPen(QPen(QColor(180, 30, 30), 1.4));
        s.p.drawLine(QPointF(x - 16, y + 4), QPointF(x, y));
        s.p.setPen(Qt::NoPen);
        s.p.setBrush(QColor(180, 30, 30));
        s.p.drawRect(QRectF(x, y - 3, 8, 6));
    }
    // A night-fighter counter pushed across by the plotter's rake.
    const QPointF counter(table.right() - 20 - s.t * 6, table.top() + 60 + std::sin(s.t) * 8);
    s.p.setBrush(QColor(30, 120, 40));
    s.p.drawRect(QRectF(counter, QSizeF(7, 7)));
    s.p.setPen(QPen(QColor(90, 70, 40), 2));
    s.p.drawLine(counter + QPointF(7, 3), counter + QPointF(40, -30));
    // A vignette, clear at the centre and dark at 0.7 × width. It is drawn last so that it darkens
    // everything beneath it.
    QRadialGradient lamp(QPointF(s.w / 2, 60), s.w * 0.7);
    lamp.setColorAt(0, QColor(255, 240, 200, 0));
    lamp.setColorAt(1, QColor(0, 0, 0, 170));
    s.p.setPen(Qt::NoPen);
    s.p.setBrush(lamp);
    s.p.drawRect(QRectF(0, 0, s.w, StageHeight));
}

void Contact(Stage& s, int seed) {
    // From the night fighter: a bomber's dark shape above and ahead, growing closer.
    Sky(s, QColor(10, 14, 30), QColor(26, 32, 50), seed);
    const double x = Smooth(s.Progress());
    const QPointF at(s.w * 0.5 + std::sin(s.t * 0.8) * 6, 50 - x * 6);
    // The span grows from 50 to 130 as progress eases in, and the shape rises 6 units.
    const double span = 50 + 80 * x;
    s.p.save();
    s.p.translate(at);
    s.p.setPen(Qt::NoPen);
    s.p.setBrush(QColor(8, 8, 10));
    s.p.drawRect(QRectF(-span / 2, -span * 0.02, span, span * 0.06));
    s.p.drawEllipse(QPointF(0, 0), span * 0.06, span * 0.07);
    s.p.drawRect(QRectF(-span * 0.16, -span * 0.12, span * 0.32, span * 0.03));
    // Four exhaust glows at −0.3, −0.1, 0.1 and 0.3 of the span.
    for (int e = 0; e < 4; ++e) {
        const QPointF ex(-span * 0.3 + e * span * 0.2, span * 0.04);
        QRadialGradient g(ex, span * 0.03);
        g.setColorAt(0, QColor(255, 160, 70, 230));
        g.setColorAt(1, QColor(255, 100, 30, 0));
        s.p.setBrush(g);
        s.p.drawEllipse(ex, span * 0.03, span * 0.03);
    }
    s.p.restore();
    // The gun sight's ring.
    s.p.setPen(QPen(QColor(255, 140, 60, 180), 1));
    s.p.setBrush(Qt::NoBrush);
    s.p.drawEllipse(QPointF(s.w / 2, 60), 26, 26);
    s.p.drawLine(QPointF(s.w / 2 - 6, 60), QPointF(s.w / 2 + 6, 60));
    s.p.drawLine(QPointF(s.w / 2, 54), QPointF(s.w / 2, 66));
}

void BombRun(Stage& s) {
    // Looking down through the bomb sight on the burning target and its marker flares.
    s.p.fillRect(QRectF(0, 0, s.w, StageHeight), QColor(10, 10, 12));
    const double scroll = s.t * 10;
    // A fixed seed. Each feature's draws come in the same order on every frame, so the ground only
    // scrolls.
    QRandomGenerator random(50);
    s.p.setPen(Qt::NoPen);
    for (int i = 0; i < 120; ++i) {
        const double x = random.bounded(s.w);
        // y scrolls 10 units/s and wraps over twice the stage height, then shifts up by 70. Values
        // therefore lie in [−70, 210), and only part of the ground is in view at a time.
        const double y = std::fmod(random.bounded(StageHeight * 2) + scroll, StageHeight * 2) - StageHeight * 0.5;
        // Kinds 0–5 are dark blocks, 6–8 are fires, and 9, one in ten, is a green marker.
        const int kind = random.bounded(10);
        if (kind < 6) {
            s.p.setBrush(QColor(30, 28, 24));
            s.p.drawRect(QRectF(x, y, 4 + random.bounded(8), 3 + random.bounded(6)));
        } else {
            QRadialGradient g(QPointF(x, y), 6);
            const bool marker = kind == 9;
            g.setColorAt(0, marker ? QColor(120, 255, 120, 220) : QColor(255, 200, 90, 220));
            g.setColorAt(1, QColor(255, 100, 20, 0));
            s.p.setBrush(g);
            s.p.drawEllipse(QPointF(x, y), 6, 6);
        }
    }
    // Bursts begin at 3.0, 3.4, 3.8 and 4.2 s; ClipSound's bomb-run explosions use the same times.
    for (int b = 0; b < 4; ++b) Explosion(s, QPointF(s.w * (0.3 + 0.12 * b), 70 + b * 6), s.t - 3.0 - b * 0.4, 9);
    // The sight's graticule.
    s.p.setPen(QPen(QColor(255, 170, 60, 200), 1));
    s.p.setBrush(Qt::NoBrush);
    s.p.drawLine(QPointF(s.w / 2, 10), QPointF(s.w / 2, 130));
    for (int i = 0; i < 5; ++i) s.p.drawLine(QPointF(s.w / 2 - 20, 30 + i * 20), QPointF(s.w / 2 + 20, 30 + i * 20));
    if (s.t > 3.0 && s.t < 4.5) DrawStencil(s.p, QRectF(0, 118, s.w, 16), "BOMBS GONE", QColor(255, 200, 120), 11);
}

void Flak(Stage& s, int bursts, int seed) {
    Sky(s, QColor(6, 8, 18), QColor(40, 30, 40), seed);
    // The bomber crosses from 20% to 70% of the width. Half the beams are coned on it.
    QPointF bomber(s.w * (0.2 + 0.5 * s.Progress()), 48);
    Searchlights(s, 5, s.t, seed, &bomber);
    Plane(s, bomber, 40, 0, true, true, 4, 3.0);
    QRandomGenerator random(static_cast<quint32>(seed + 1));
    for (int i = 0; i < bursts; ++i) {
        // Each burst gets a seeded start within the clip and a seeded place. A burst stays hidden
        // until its start, when its age turns positive.
        const double at = random.bounded(s.length);
        const QPointF where(random.bounded(s.w), 20 + random.bounded(70));
        Explosion(s, where, s.t - at, 4 + random.bounded(4));
    }
    // The skyline is drawn last, so it hides the feet of the beams.
    Skyline(s, 128, seed, QColor(6, 6, 8));
}

void Firestorm(Stage& s) {
    const double x = s.Progress();
    // The horizon's green rises from 60 to 100 as progress runs, so the sky turns more orange.
    Sky(s, QColor(20, 10, 8), QColor(160, 60 + static_cast<int>(40 * x), 20), 0);
    // The smoke column rising over the city.
    s.p.setPen(Qt::NoPen);
    for (int i = 0; i < 14; ++i) {
        // Each puff rises 8 units/s and wraps every 140 units, or 17.5 s. Puffs widen as they
        // climb.
        const double rise = std::fmod(s.t * 8 + i * 10, 140);
        s.p.setBrush(QColor(40, 30, 26, 140));
        s.p.drawEllipse(QPointF(s.w / 2 + std::sin(i + s.t * 0.3) * 20, 110 - rise), 18 + rise * 0.25, 10 + rise * 0.12);
    }
    Skyline(s, 118, 70, QColor(12, 8, 6));
    // Fire intensity grows from 0.8 to 2.2, so the number of fires goes from 13 to 36 on a
    // 164-wide stage.
    Fires(s, 122, 0.8 + 1.4 * x, 71);
}

void Opening(Stage& s) {
    // Six short acts: the title, a take-off, the plotting table, the radar, searchlights and flak,
    // and the bomb run into the firestorm.
    const double act = 4.0;
    // Acts are 4 s each. n stops at 5, so the last act takes all the time that is left.
    const int n = static_cast<int>(std::min(5.0, s.t / act));
    // Each act sees its own clock, starting at 0, and a length of 4.
    Stage part{s.p, s.w, s.t - n * act, act};
    switch (n) {
    case 0:
        Sky(part, QColor(6, 8, 20), QColor(60, 40, 40), 126);
        Searchlights(part, 6, part.t * 0.8, 126);
        Skyline(part, 126, 126, QColor(6, 6, 8));
        break;
    case 1: TakeOff(part, true, 4, true, false); break;
    case 2: PlottingTable(part, 25); break;
    case 3: RadarScope(part); break;
    case 4: Flak(part, 10, 60); break;
    default:
        // The last act runs for the clip's length minus 20 s: the first half is the bomb run, the
        // second half the firestorm.
        part.length = s.length - 5 * act;
        if (part.t < part.length / 2)
            BombRun(part);
        else
            Firestorm(part);
        break;
    }
    // In act 0 the title is opaque until 2.5 s, because fade + 1 is clamped to 1, then fades out
    // by 4 s. In the clip's last 2.5 s it fades back in over one second and holds.
    if (n == 0 || s.t > s.length - 2.5) {
        const double fade = n == 0 ? Smooth(1.0 - (s.t - 2.5) / 1.5) : Smooth((s.t - (s.length - 2.5)) / 1.0);
        s.p.setOpacity(std::clamp(n == 0 ? fade + (s.t < 2.5 ? 1.0 : 0.0) : fade, 0.0, 1.0));
        DrawStencil(s.p, QRectF(0, 30, s.w, 40), "KAVROLUND", colour::Cream, 34);
        DrawStencil(s.p, QRectF(0, 72, s.w, 12), "THE NIGHT AIR WAR 1943 - 1944", colour::Khaki.lighter(120), 9);
        s.p.setOpacity(1.0);
    }
}

// Splits at the first colon: "kill:British2" gives ("kill", "British2"). Without a colon the
// variant is empty.
std::pair<std::string, std::string> Split(const std::string& scene) {
    const size_t colon = scene.find(':');
    if (colon == std::string::npos) return {scene, {}};
    return {scene.substr(0, colon), scene.substr(colon + 1)};
}

}  // namespace

// Scaling makes 140 stage units fill the height. The width in stage units is the target's width
// divided by the scale: 328 × 280 gives a scale of 2 and w = 164. An unknown kind draws nothing
// and returns false. The painter is restored in every case.
bool DrawClipFrame(QPainter& p, const std::string& scene, double t, double seconds, const QSizeF& size) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const double scale = size.height() / StageHeight;
    p.scale(scale, scale);
    Stage s{p, size.width() / scale, t, seconds};
    const auto [kind, variant] = Split(scene);
    // Any variant beginning with "British" counts, for example "British2".
    const bool british = variant.rfind("British", 0) == 0;
    const bool mosquito = variant == "Mosquito";
    bool known = true;
    if (kind == "takeoff" || kind == "landing") {
        // A Mosquito gets the dark body but keeps two engines and the light build.
        TakeOff(s, british || mosquito, british ? 4 : 2, british, kind == "landing");
    } else if (kind == "flying") {
        Flying(s, true, mosquito ? 2 : 4, !mosquito, variant == "British2" ? 12 : 11);
    } else if (kind == "kill") {
        // The victim is British only when the variant is not. The seed is 41 for variants longer
        // than "British"'s seven letters.
        Kill(s, !british, variant.size() > 7 ? 41 : 40);
    } else if (kind == "crash") {
        Crash(s);
    } else if (kind == "radar") {
        RadarScope(s);
    } else if (kind.rfind("plotting", 0) == 0) {
        // Exactly "plotting" uses seed 25; any longer kind beginning with it uses 26.
        PlottingTable(s, kind == "plotting" ? 25 : 26);
    } else if (kind.rfind("contact", 0) == 0) {
        // Each contact kind gets its own stars: "contact" gives 42, and "contact2" gives 43.
        Contact(s, 35 + static_cast<int>(kind.size()));
    } else if (kind == "bombrun") {
        BombRun(s);
    } else if (kind == "flak" || kind == "flak2") {
        Flak(s, kind == "flak" ? 16 : 8, kind == "flak" ? 60 : 55);
    } else if (kind == "firestorm") {
        Firestorm(s);
    } else if (kind == "opening") {
        Opening(s);
    } else {
        known = false;
    }
    p.restore();
    return known;
}

// Builds a track at the given rate and length from the same "kind:variant" text as DrawClipFrame.
// An unknown kind adds no layers, but the track still goes through the closing steps. Seeds are
// distinct per call, and the flak and firestorm seeds are derived from each explosion's time.
Track ClipSound(const std::string& scene, double seconds, int rate) {
    const auto [kind, variant] = Split(scene);
    Track t(rate, seconds);
    const bool british = variant.rfind("British", 0) == 0;
    if (kind == "takeoff" || kind == "landing") {
        AddEngines(t, 0, seconds, british ? 62 : 78, british ? 4 : 2, 0.6, 501);
        // The sweep's two values swap between take-off and landing.
        AddSweep(t, 0, seconds, kind == "takeoff" ? 55 : 110, kind == "takeoff" ? 110 : 55, 0.2);
    } else if (kind == "flying") {
        AddEngines(t, 0, seconds, 66, 4, 0.6, 502);
        AddHiss(t, 0, seconds, 200, 1200, 0.15, 503);
    } else if (kind == "kill" || kind == "crash") {
        AddEngines(t, 0, seconds, 70, 2, 0.3, 504);
        AddGunBurst(t, seconds * 0.2, 10, 0.08, 1200, 0.7, 505);
        // Timed near the picture's events: the hit at 35% of the clip, or the crash's impact at
        // 70%.
        AddExplosion(t, seconds * (kind == "crash" ? 0.7 : 0.38), 0.9, 0.9, 506);
    } else if (kind == "radar") {
        // One bell every 2.5 s, the radar sweep's period.
        for (double at = 0.1; at < seconds - 0.3; at += 2.5) AddBell(t, at, 1250, 0.3, 0.05);
        AddHiss(t, 0, seconds, 400, 3000, 0.1, 507);
        AddMorse(t, 1.6, "KA", 20, 760, 0.3);
    } else if (kind.rfind("plotting", 0) == 0) {
        AddHiss(t, 0, seconds, 300, 2500, 0.12, 508);
        AddMorse(t, 0.3, "QRT", 22, 700, 0.25);
        for (double at = 1.0; at < seconds - 0.2; at += 1.7) AddClick(t, at, 0.4, 509);
    } else if (kind.rfind("contact", 0) == 0) {
        AddEngines(t, 0, seconds, 60, 4, 0.5, 510);
        AddTone(t, std::max(0.0, seconds - 1.6), 0.3, 1200, 0.3, 0.2);
        AddTone(t, std::max(0.0, seconds - 1.1), 0.3, 1200, 0.3, 0.2);
    } else if (kind == "bombrun") {
        AddEngines(t, 0, seconds, 64, 4, 0.5, 511);
        // At 3.0, 3.4, 3.8 and 4.2 s, in step with BombRun's bursts.
        for (int b = 0; b < 4; ++b) AddExplosion(t, 3.0 + b * 0.4, 0.5, 0.5, 512 + b);
    } else if (kind == "flak" || kind == "flak2") {
        AddEngines(t, 0, seconds, 64, 4, 0.3, 520);
        for (double at = 0.2; at < seconds - 0.8; at += 0.45) AddExplosion(t, at, 0.2, 0.6, 521 + static_cast<int>(at * 10));
    } else if (kind == "firestorm") {
        AddHiss(t, 0, seconds, 60, 900, 0.6, 530);
        for (double at = 0.5; at < seconds - 1.2; at += 1.3) AddExplosion(t, at, 0.6, 0.4, 531 + static_cast<int>(at));
    } else if (kind == "opening") {
        // The engines span 4 to 8 s, the take-off act. The hiss and explosions span 16 to 20 s,
        // the searchlight and flak act.
        AddMarch(t, 0.3, 0.5);
        AddEngines(t, 4, 4, 62, 4, 0.25, 540);
        AddHiss(t, 16, 4, 300, 2000, 0.05, 541);
        for (double at = 16.5; at < 20; at += 0.6) AddExplosion(t, at, 0.2, 0.25, 542 + static_cast<int>(at * 10));
    }
    // Applied after every layer has been added, so they work on the full mix.
    FadeEnds(t, 0.05);
    Normalise(t, 0.85);
    return t;
}

}  // namespace kav::content
