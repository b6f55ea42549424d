// Placing the names on the maps (see map_labels.h).
#include "windows/display/map_labels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "ports/controls/main_window.h"
#include "ports/controls/window_layout.h"
#include "ports/game.h"
#include "ports/records/target.h"
#include "rules/map/projection.h"
#include "rules/savegame/game_file_rebuild.h"
#include "windows/display/target_icons.h"

namespace kav {

namespace {

// --- Geometry ---

bool Intersects(const MapBox& a, const MapBox& b)
{
    if (a.width <= 0 || a.height <= 0 || b.width <= 0 || b.height <= 0) return false;
    return a.left < b.Right() && b.left < a.Right() && a.top < b.Bottom() && b.top < a.Bottom();
}

bool Inside(const MapBox& box, const MapBox& room)
{
    return box.left >= room.left && box.top >= room.top && box.Right() <= room.Right() && box.Bottom() <= room.Bottom();
}

// Two names side by side keep a pixel between them, or their words run together.
MapBox Spaced(const MapBox& b) { return {b.left - 1, b.top - 1, b.width + 2, b.height + 2}; }

// Whether the segment passes through the box's inside (Liang-Barsky clipping).
bool Crosses(const LeaderLine& s, const MapBox& b)
{
    if (b.width <= 0 || b.height <= 0) return false;
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    double t0 = 0.0, t1 = 1.0;
    const std::array<std::pair<double, double>, 4> edges = {{{-dx, double(s.x1 - b.left)},
                                                             {dx, double(b.Right() - s.x1)},
                                                             {-dy, double(s.y1 - b.top)},
                                                             {dy, double(b.Bottom() - s.y1)}}};
    for (const auto& [p, q] : edges) {
        if (p == 0.0) {
            if (q <= 0.0) return false;
            continue;
        }
        const double r = q / p;
        if (p < 0.0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        if (t0 >= t1) return false;
    }
    return true;
}

long long Turn(int ax, int ay, int bx, int by, int cx, int cy)
{
    return static_cast<long long>(bx - ax) * (cy - ay) - static_cast<long long>(by - ay) * (cx - ax);
}

bool Crosses(const LeaderLine& a, const LeaderLine& b)
{
    const long long d1 = Turn(b.x1, b.y1, b.x2, b.y2, a.x1, a.y1), d2 = Turn(b.x1, b.y1, b.x2, b.y2, a.x2, a.y2);
    const long long d3 = Turn(a.x1, a.y1, a.x2, a.y2, b.x1, b.y1), d4 = Turn(a.x1, a.y1, a.x2, a.y2, b.x2, b.y2);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// --- The places tried for a name ---

struct Candidate {
    MapBox box;
    std::optional<LeaderLine> leader;
};

// Directions from the icon, right first, then left, above, below, the corners and between.
constexpr std::array<double, 16> kDirections = {0,   180, 270,   90,    315,   45,    225,   135,
                                                337.5, 202.5, 22.5, 157.5, 292.5, 247.5, 67.5, 112.5};
// A line that leans further from the upright than this (the cosine of 67.5 degrees) ends at the
// middle of the name's near side; a steeper one at the middle of its top or foot.
constexpr double kSideways = 0.38;

std::vector<Candidate> CandidatesFor(const MapName& n, const MapRoom& room)
{
    const MapBox& i = n.icon;
    const int w = n.width, h = n.height;
    const int cx = i.left + i.width / 2, cy = i.top + i.height / 2;
    const int g = room.gap;
    std::vector<Candidate> c;
    const auto at = [&](int left, int top) { c.push_back({{left, top, w, h}, std::nullopt}); };
    // Beside the icon: its own place first, then the sides, above and below, the corners.
    at(n.left, n.top);
    at(i.Right() + g, cy - h / 2);
    at(i.left - g - w, cy - h / 2);
    at(cx - w / 2, i.top - 1 - h);
    at(cx - w / 2, i.Bottom() + 1);
    at(i.left, i.top - 1 - h);
    at(i.Right() - w, i.top - 1 - h);
    at(i.left, i.Bottom() + 1);
    at(i.Right() - w, i.Bottom() + 1);
    at(i.Right() + 1, i.top - h);
    at(i.Right() + 1, i.Bottom());
    at(i.left - 1 - w, i.top - h);
    at(i.left - 1 - w, i.Bottom());

    // A little apart, joined to the icon by a line from the icon's edge to the name's near side.
    for (int reach : room.reaches) {
        for (double degrees : kDirections) {
            const double a = degrees * std::numbers::pi / 180.0;
            const double dx = std::cos(a), dy = std::sin(a);
            const int px = cx + static_cast<int>(std::lround(reach * dx));
            const int py = cy + static_cast<int>(std::lround(reach * dy));
            MapBox box{0, 0, w, h};
            if (dx > kSideways) {
                box.left = px;
                box.top = py - h / 2;
            } else if (dx < -kSideways) {
                box.left = px - w;
                box.top = py - h / 2;
            } else {
                box.left = px - w / 2;
                box.top = dy < 0 ? py - h : py;
            }
            const double halfW = i.width / 2.0, halfH = i.height / 2.0;
            const double out = std::min(std::abs(dx) > 1e-9 ? halfW / std::abs(dx) : 1e9,
                                        std::abs(dy) > 1e-9 ? halfH / std::abs(dy) : 1e9);
            if (out >= reach) continue;
            const LeaderLine leader{cx + static_cast<int>(std::lround(out * dx)), cy + static_cast<int>(std::lround(out * dy)),
                                    px, py};
            c.push_back({box, leader});
        }
    }
    return c;
}

// --- Placing ---

struct Placed {
    int group;
    MapBox box;
    std::optional<LeaderLine> leader;
};

class Placing {
public:
    Placing(const std::vector<MapName>& names, const MapRoom& room) : names_(names), room_(room) {}

    // A place is clear when it lies in the room and its name and line cover no icon, no name of
    // its group placed so far and no line of those names.
    bool Clear(std::size_t k, const Candidate& c) const
    {
        if (!Inside(c.box, room_.seen)) return false;
        for (std::size_t j = 0; j < names_.size(); ++j) {
            if (Intersects(c.box, names_[j].icon)) return false;
            if (c.leader && j != k && Crosses(*c.leader, names_[j].icon)) return false;
        }
        for (const Placed& p : placed_) {
            if (p.group != names_[k].group) continue;
            if (Intersects(Spaced(c.box), p.box)) return false;
            if (p.leader && Crosses(*p.leader, c.box)) return false;
            if (c.leader && Crosses(*c.leader, Spaced(p.box))) return false;
            if (c.leader && p.leader && Crosses(*c.leader, *p.leader)) return false;
        }
        return true;
    }

    void Take(std::size_t k, const Candidate& c, std::vector<NamePlace>& places)
    {
        placed_.push_back({names_[k].group, c.box, c.leader});
        places[k] = {true, c.box.left, c.box.top, c.leader};
    }

private:
    const std::vector<MapName>& names_;
    const MapRoom& room_;
    std::vector<Placed> placed_;
};

constexpr int kRounds = 8;

// A name is no use where its icon cannot be seen at all.
bool IconInView(const MapName& n, const MapRoom& room)
{
    const MapBox& i = n.icon;
    return i.left < room.seen.Right() && room.seen.left < i.Right() && i.top < room.seen.Bottom() &&
           room.seen.top < i.Bottom();
}

// A name keeps its own place when that is clear even of the own places of the names of its group.
bool OwnPlaceFree(const std::vector<MapName>& names, std::size_t k, const MapRoom& room)
{
    const MapName& n = names[k];
    const MapBox own{n.left, n.top, n.width, n.height};
    if (!Inside(own, room.seen) || !IconInView(n, room)) return false;
    for (std::size_t j = 0; j < names.size(); ++j) {
        if (Intersects(own, names[j].icon)) return false;
        if (j == k || names[j].group != n.group) continue;
        const MapName& o = names[j];
        if (Intersects(Spaced(own), {o.left, o.top, o.width, o.height})) return false;
    }
    return true;
}

// The names that keep their own places, then the crowded ones in the order given, each taking
// the first clear place around its icon.
std::vector<NamePlace> PlaceInOrder(const std::vector<MapName>& names, const MapRoom& room,
                                    const std::vector<std::size_t>& crowded)
{
    std::vector<NamePlace> places(names.size());
    Placing placing(names, room);
    for (std::size_t k = 0; k < names.size(); ++k) {
        const MapName& n = names[k];
        if (std::find(crowded.begin(), crowded.end(), k) == crowded.end())
            placing.Take(k, {{n.left, n.top, n.width, n.height}, std::nullopt}, places);
    }
    for (std::size_t k : crowded) {
        if (!IconInView(names[k], room)) continue;
        for (const Candidate& c : CandidatesFor(names[k], room)) {
            if (!placing.Clear(k, c)) continue;
            placing.Take(k, c, places);
            break;
        }
    }
    return places;
}

std::vector<std::size_t> LeftOff(const std::vector<std::size_t>& crowded, const std::vector<NamePlace>& places)
{
    std::vector<std::size_t> off;
    for (std::size_t k : crowded)
        if (!places[k].shown) off.push_back(k);
    return off;
}

}  // namespace

std::vector<NamePlace> Place_Names(const std::vector<MapName>& names, const MapRoom& room)
{
    std::vector<std::size_t> crowded;
    for (std::size_t k = 0; k < names.size(); ++k)
        if (!OwnPlaceFree(names, k, room)) crowded.push_back(k);
    // A name left without a place goes first in the next round, before the names that took
    // its room; the round that leaves the fewest names off wins (the first of equals).
    std::vector<NamePlace> last = PlaceInOrder(names, room, crowded);
    std::vector<NamePlace> best = last;
    std::size_t fewest = LeftOff(crowded, last).size();
    for (int round = 0; round < kRounds && fewest > 0; ++round) {
        std::vector<std::size_t> order = LeftOff(crowded, last);
        for (std::size_t k : crowded)
            if (std::find(order.begin(), order.end(), k) == order.end()) order.push_back(k);
        crowded = std::move(order);
        last = PlaceInOrder(names, room, crowded);
        const std::size_t off = LeftOff(crowded, last).size();
        if (off < fewest) {
            fewest = off;
            best = last;
        }
    }
    return best;
}

// --- The game's two maps ---

namespace {

// The large map's view border covers the outer 18 pixels of the view wherever it is scrolled,
// so a name at the map's very edge could never be read.
constexpr int kViewBorder = 18;
// The overview lies at (-80, -40) in its 805 x 690 viewport.
constexpr MapBox kOverviewSeen{80, 40, 805, 690};

const MapRoom& LargeMapRoom()
{
    static const MapRoom room{{kViewBorder, kViewBorder, LargeMapWidth - 2 * kViewBorder, LargeMapHeight - 2 * kViewBorder},
                              4,
                              {22, 30, 40, 52, 66, 82}};
    return room;
}

const MapRoom& OverviewRoom()
{
    static const MapRoom room{kOverviewSeen, 3, {13, 18, 24, 31, 39}};
    return room;
}

struct TargetNames {
    std::vector<int> targets;
    std::vector<MapName> large, overview;
};

// Each icon where it stands and each name where the load puts it beside its icon. A target whose
// position no map could show (only a damaged campaign holds one) was not placed, and is left out.
TargetNames NamesOnTheMaps(Game& g)
{
    WindowControls w = MainWindow(g);
    TargetNames names;
    const auto icon = [&](Control<ControlKind::Image> c) -> MapBox { return {w.Left(c), w.Top(c), w.Width(c), w.Height(c)}; };
    for (int i : g.Targets.Indices()) {
        const Target& t = g.Targets[i];
        if (!game_file::IsOnTheMaps(t)) continue;
        const auto labelX = MapPixel(t.X + 12.0f), labelY = MapPixel(t.Y - 6.0f);
        const auto labelX2 = OverviewPixel(t.X + 20.0f), labelY2 = OverviewPixel(t.Y - 6.0f);
        if (!labelX || !labelY || !labelX2 || !labelY2) continue;
        names.targets.push_back(i);
        names.large.push_back({t.Kind, icon(frmKAV::imgTarget[i]), w.Width(frmKAV::lblTarget[i]),
                               w.Height(frmKAV::lblTarget[i]), *labelX, *labelY});
        names.overview.push_back({t.Kind, icon(frmKAV::imgTarget2[i]), w.Width(frmKAV::lblTarget2[i]),
                                  w.Height(frmKAV::lblTarget2[i]), *labelX2, *labelY2});
    }
    return names;
}

void ShowLeader(WindowControls& w, Control<ControlKind::Line> line, const std::optional<LeaderLine>& leader)
{
    if (leader)
        w.SetLine(line, leader->x1, leader->y1, leader->x2, leader->y2);
    else
        w.ParkLine(line);
}

}  // namespace

void Place_Target_Labels(Game& g)
{
    WindowControls w = MainWindow(g);
    const TargetNames names = NamesOnTheMaps(g);
    const std::vector<NamePlace> large = Place_Names(names.large, LargeMapRoom());
    const std::vector<NamePlace> overview = Place_Names(names.overview, OverviewRoom());
    for (std::size_t k = 0; k < names.targets.size(); ++k) {
        const int i = names.targets[k];
        // The large map keeps a name without room where it always stood: it is the map for
        // reading names.
        const NamePlace& l = large[k];
        if (l.shown)
            w.Move(frmKAV::lblTarget[i], l.left, l.top);
        else
            w.Move(frmKAV::lblTarget[i], names.large[k].left, names.large[k].top);
        ShowLeader(w, frmKAV::linTarget[i], l.leader);
        const NamePlace& o = overview[k];
        if (o.shown)
            w.Move(frmKAV::lblTarget2[i], o.left, o.top);
        else
            w.Park(frmKAV::lblTarget2[i]);
        ShowLeader(w, frmKAV::linTarget2[i], o.leader);
    }
    // The names lie over the cities' rings, whose hatching would strike through their letters,
    // and the icons over everything, as each target's icon lies over its own name and ring.
    for (int i : names.targets) {
        w.BringToFront(frmKAV::lblTarget[i]);
        w.BringToFront(frmKAV::lblTarget2[i]);
    }
    for (int i : names.targets) {
        w.BringToFront(frmKAV::imgTarget[i]);
        w.BringToFront(frmKAV::imgTarget2[i]);
    }
    Stack_Close_Icons(g);
}

}  // namespace kav
