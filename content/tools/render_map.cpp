// Renders the theatre map pictures of the game (bitmaps 300 to 305: the large map, the small
// world map and the overview, each by day and by night) from the geography files of content/map,
// with the same projection that places the campaign's targets. Run by the build:
//   render_map MAPDIR OUTDIR
// A check picture for a person to look at, the large map with the computer opponent's map areas,
// the fixed range arcs and every target of the campaign drawn at its place:
//   render_map --check MAPDIR CONTENTDIR OUT.png
#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "content/tools/computer_raid.h"
#include "content/tools/content_tables.h"
#include "content/tools/map_data.h"
#include "opponent/map_regions.h"
#include "ports/game.h"
#include "rules/map/projection.h"

namespace {

using kav::GeoPoint;
using kav::MapPoint;
using kav::content::MapFeature;

struct Palette {
    QColor sea, coastalSea, land, neutral, coast, lake, river, frontier, graticule;
};

// By day a faded chart: pale water, parchment land, so that icons and labels stand out.
const Palette Day{QColor(158, 184, 196), QColor(137, 166, 181), QColor(214, 205, 172), QColor(196, 204, 168),
                  QColor(72, 92, 104),   QColor(150, 178, 192), QColor(84, 128, 160), QColor(140, 70, 60),
                  QColor(60, 60, 60, 38)};
// By night the same chart under a dim red-free light: much darker, still telling land from sea.
const Palette Night{QColor(18, 30, 44),  QColor(26, 42, 58),   QColor(56, 60, 50),  QColor(50, 62, 50),
                    QColor(112, 132, 140), QColor(24, 38, 54), QColor(76, 114, 144), QColor(132, 92, 80),
                    QColor(200, 200, 200, 22)};

struct Geography {
    std::vector<MapFeature> land, waters, neutral, rivers, frontiers;
};

std::vector<MapFeature> Read(const std::string& dir, const char* file)
{
    return kav::content::ReadMapFeatures(dir + "/" + file);
}

Geography ReadGeography(const std::string& dir)
{
    Geography g;
    g.land = Read(dir, "coastline.txt");
    g.waters = Read(dir, "waters_1943.txt");
    g.neutral = Read(dir, "neutral.txt");
    g.rivers = Read(dir, "rivers.txt");
    g.frontiers = Read(dir, "frontiers.txt");
    for (auto& f : Read(dir, "frontiers_1937.txt")) g.frontiers.push_back(f);
    return g;
}

QPointF Place(GeoPoint p, double scale)
{
    const MapPoint m = kav::Project(p);
    return {m.x * scale, m.y * scale};
}

QPainterPath Path(const MapFeature& f, double scale, bool closed)
{
    QPainterPath path;
    for (size_t k = 0; k < f.points.size(); ++k) {
        const QPointF p = Place(f.points[k], scale);
        if (k == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    if (closed) path.closeSubpath();
    return path;
}

// Lines of longitude and latitude every degree, as a navigator's chart has them.
void DrawGraticule(QPainter& p, const Palette& c, double scale)
{
    p.setPen(QPen(c.graticule, std::max(0.5, 1.0 * scale)));
    p.setBrush(Qt::NoBrush);
    for (int lon = -6; lon <= 20; ++lon) {
        QPainterPath path;
        for (double lat = 45; lat <= 58.001; lat += 0.25) {
            const QPointF q = Place({double(lon), lat}, scale);
            lat == 45 ? path.moveTo(q) : path.lineTo(q);
        }
        p.drawPath(path);
    }
    for (int lat = 45; lat <= 58; ++lat) {
        QPainterPath path;
        for (double lon = -6; lon <= 20.001; lon += 0.25) {
            const QPointF q = Place({lon, double(lat)}, scale);
            lon == -6 ? path.moveTo(q) : path.lineTo(q);
        }
        p.drawPath(path);
    }
}

QImage RenderMap(const Geography& geo, const Palette& c, int width, int height, double scale, bool detail)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(c.sea);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);

    QPainterPath land, holes;
    land.setFillRule(Qt::WindingFill);
    for (const auto& f : geo.land) (f.kind == "hole" ? holes : land).addPath(Path(f, scale, true));

    // A darker band of water along every coast, as charts shade their shallows.
    if (detail) {
        p.setPen(QPen(c.coastalSea, 9 * scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(land);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(c.land);
    p.drawPath(land);
    p.setBrush(c.sea);
    p.drawPath(holes);
    p.setBrush(c.neutral);
    for (const auto& f : geo.neutral) p.drawPath(Path(f, scale, true));

    if (detail) DrawGraticule(p, c, scale);

    const double coastWidth = std::max(0.6, 1.3 * scale);
    p.setBrush(c.lake);
    p.setPen(QPen(c.coast, coastWidth * 0.8));
    for (const auto& f : geo.waters)
        if (detail || f.points.size() >= 20) p.drawPath(Path(f, scale, true));  // the small map shows only the big ones

    if (detail) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(c.river, std::max(0.7, 1.6 * scale), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (const auto& f : geo.rivers) p.drawPath(Path(f, scale, false));
        QPen frontier(c.frontier, std::max(0.7, 1.8 * scale), Qt::CustomDashLine, Qt::FlatCap, Qt::RoundJoin);
        frontier.setDashPattern({6, 2, 1.5, 2});
        p.setPen(frontier);
        for (const auto& f : geo.frontiers) p.drawPath(Path(f, scale, false));
    }

    p.setBrush(Qt::NoBrush);
    QColor coast = c.coast;
    if (!detail) coast.setAlpha(110);  // a full-strength line would swamp the 100-pixel map
    p.setPen(QPen(coast, coastWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(land);
    p.drawPath(holes);
    p.end();
    return image;
}

bool Save(const QImage& image, const std::string& path)
{
    if (image.save(QString::fromStdString(path), "PNG")) return true;
    std::fprintf(stderr, "render_map: cannot write %s\n", path.c_str());
    return false;
}

int RenderAll(const std::string& mapDir, const std::string& outDir)
{
    const Geography geo = ReadGeography(mapDir);
    const int w = kav::LargeMapWidth, h = kav::LargeMapHeight;
    const int halfW = (w + 1) / 2, halfH = (h + 1) / 2;  // 892 x 794
    const double world = 100.0 / w;                       // the world map is 100 x 89
    struct Picture {
        int number;
        const Palette* palette;
        int width, height;
        double scale;
        bool detail;
    };
    const Picture pictures[] = {
        {300, &Day, w, h, 1.0, true},       {301, &Day, 100, 89, world, false},
        {302, &Day, halfW, halfH, 0.5, true}, {303, &Night, w, h, 1.0, true},
        {304, &Night, 100, 89, world, false}, {305, &Night, halfW, halfH, 0.5, true},
    };
    for (const Picture& pic : pictures) {
        const QImage image = RenderMap(geo, *pic.palette, pic.width, pic.height, pic.scale, pic.detail);
        if (!Save(image, outDir + "/" + std::to_string(pic.number) + ".png")) return 1;
    }
    return 0;
}

// The check picture: what a person needs to judge the geography of the campaign at a glance.
int RenderCheck(const std::string& mapDir, const std::string& contentDir, const std::string& out)
{
    const Geography geo = ReadGeography(mapDir);
    QImage image = RenderMap(geo, Day, kav::LargeMapWidth, kav::LargeMapHeight, 1.0, true);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    QFont font("DejaVu Sans");
    font.setPixelSize(11);
    p.setFont(font);

    // The computer opponent's seven map areas and its two no-pursuit zones.
    std::vector<std::vector<QPointF>> regions;
    for (int r = kav::FirstMapArea; r <= kav::LastMapRegion; ++r) {
        regions.emplace_back();
        for (const kav::PixelPoint& q : kav::MapRegionOutline(r)) regions.back().emplace_back(q.x, q.y);
    }
    for (size_t r = 0; r < regions.size(); ++r) {
        QPen pen(r < 7 ? QColor(120, 0, 120) : QColor(0, 110, 0), r < 7 ? 2 : 1.5, r < 7 ? Qt::SolidLine : Qt::DashLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(regions[r].data(), int(regions[r].size()));
        QPointF centre;
        for (const auto& q : regions[r]) centre += q;
        centre /= double(regions[r].size());
        QFont big = font;
        big.setPixelSize(28);
        p.setFont(big);
        p.drawText(centre + QPointF(r < 7 ? 0 : 20, r < 7 ? 0 : 40), QString("%1%2").arg(r < 7 ? "" : "z").arg(r + 1));
        p.setFont(font);
    }

    const auto source = kav::content::ReadCampaignSource(contentDir);
    auto arc = [&](QPointF centre, double radius, QColor colour, double start, double end) {
        // Angles in radians, counterclockwise on the screen from the right, through 0 when start > end.
        double span = end - start;
        if (span < 0) span += 2 * M_PI;
        p.setPen(QPen(colour, 7));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius),
                  int(std::lround(start * 180 / M_PI * 16)), int(std::lround(span * 180 / M_PI * 16)));
    };
    arc({40, 555}, 320, QColor(0, 0, 128), 4.0, 0.9);
    arc({-60, 250}, 300, QColor(0, 0, 128), 6.1, 3.0);
    const double redStart[3] = {1.1, 1.6, 1.87}, redEnd[3] = {3.5, 2.72, 3.0};
    for (const auto& t : source.targets)
        if (t.index >= 83 && t.index <= 85) {
            const MapPoint m = kav::Project(t.where);
            arc({m.x, m.y}, 600, QColor(197, 0, 0), redStart[t.index - 83], redEnd[t.index - 83]);
        }

    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(255, 200, 0));
    p.drawRect(QRectF(208 - 30, 556 - 15, 60, 30));
    p.drawText(QPointF(208 - 28, 556 + 4), "RAF base");

    // Each city and airfield joined to the last outbound point of the route the computer plans.
    auto game = std::make_unique<kav::Game>();
    kav::content::BuildStartCampaign(source, *game);
    for (const auto& t : source.targets) {
        const MapPoint m = kav::Project(t.where);
        const QPointF at(std::round(m.x), std::round(m.y));
        if (t.kind == 1 || t.kind == 2) {
            const kav::Waypoint w3 = kav::content::PlanComputerRaid(*game, t.index).Waypoints[kav::RoutePoint::W3];
            p.setPen(QPen(QColor(0, 0, 0, 70), 1, Qt::DotLine));
            p.drawLine(QPointF(w3.X, w3.Y), at);
        }
        const QColor colour = t.kind == 2 ? QColor(200, 0, 0) : t.kind == 1 ? QColor(0, 60, 200) : QColor(150, 0, 150);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(colour);
        p.drawEllipse(at, 4.5, 4.5);
        p.setPen(Qt::black);
        p.drawText(at + QPointF(6, 4), QString("%1 %2").arg(t.index).arg(QString::fromStdString(t.name)));
    }
    p.end();
    return Save(image, out) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    // Drawing needs no screen; text in the check picture needs the font database of an application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    try {
        if (argc == 5 && std::string(argv[1]) == "--check") return RenderCheck(argv[2], argv[3], argv[4]);
        if (argc == 3) return RenderAll(argv[1], argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "render_map: %s\n", e.what());
        return 1;
    }
    std::fprintf(stderr, "usage: render_map MAPDIR OUTDIR | render_map --check MAPDIR CONTENTDIR OUT.png\n");
    return 2;
}
