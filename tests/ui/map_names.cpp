// Reading the names on a map (see map_names.h).
#include "tests/ui/map_names.h"

#include <QLabel>
#include <QLineF>
#include <QRect>
#include <algorithm>
#include <map>
#include <sstream>

#include "ports/controls/controls.h"
#include "ui/controls/lines_and_shapes.h"

namespace kav::test {

namespace {

// The large map's view border lies over the outer 18 pixels of the view wherever it is scrolled.
constexpr int kViewBorder = 18;

// A control's target index and its box in the map's coordinates, since children's geometry is
// relative to the map.
struct Mark {
    int index;
    QRect box;
};

// Used as the problem's control, for example Name("lblTarget", 7) gives "lblTarget(7)".
std::string Name(const char* control, int index) { return std::string(control) + "(" + std::to_string(index) + ")"; }

std::string Where(const QRect& r)
{
    std::ostringstream s;
    // For example QRect(10, 20, 30, 8) prints as "10,20 30x8".
    s << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    return s.str();
}

// Pixels between two boxes; 0 when they touch or overlap.
int Apart(const QRect& a, const QRect& b)
{
    // x + width is one past the right edge, so boxes side by side give 0. For a at x 0 width 10
    // and b at x 15, dx = max(0, 0 - 25, 15 - 10) = 5. The result is the larger gap of the two
    // axes, not a diagonal distance.
    const int dx = std::max({0, a.x() - (b.x() + b.width()), b.x() - (a.x() + a.width())});
    const int dy = std::max({0, a.y() - (b.y() + b.height()), b.y() - (a.y() + a.height())});
    return std::max(dx, dy);
}

// Whether the line runs through the box's inside, looked at every half pixel of its course.
bool RunsThrough(const QLineF& line, const QRect& box)
{
    // Shrinking by half a pixel keeps a line that only grazes the box's edge from counting as
    // running through it.
    const QRectF inside = QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5);
    // Two samples per pixel of length, at least one. A 10-pixel line gets 20 steps and 21 points,
    // both ends included.
    const int steps = std::max(1, static_cast<int>(line.length() * 2));
    for (int k = 0; k <= steps; ++k)
        if (inside.contains(line.pointAt(double(k) / steps))) return true;
    return false;
}

}  // namespace

MapNamesRead ReadMapNames(const QWidget& map)
{
    // Any map not named picMap2 is read as the large map.
    const bool overview = map.objectName() == "picMap2";
    const char* labelName = overview ? "lblTarget2" : "lblTarget";
    const char* iconName = overview ? "imgTarget2" : "imgTarget";
    const char* lineName = overview ? "linTarget2" : "linTarget";
    // On the overview, the seen part is the parent's area in map coordinates, cut to the map. A
    // map at (-100, -50) in a 300x200 parent sees QRect(100, 50, 300, 200) & map.rect().
    QRect seen = map.rect().adjusted(kViewBorder, kViewBorder, -kViewBorder, -kViewBorder);
    if (overview && map.parentWidget())
        seen = QRect(-map.x(), -map.y(), map.parentWidget()->width(), map.parentWidget()->height()) & map.rect();

    // What lies on the map: a control moved off it is not shown.
    std::vector<Mark> names, icons;
    std::vector<Mark> rings;  // the cities' hatched rings, with their place in the map's stack
    std::map<int, QLineF> lines;
    std::map<int, qsizetype> stackOfName, stackOfRing;
    for (const QWidget* w : map.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Hidden controls and controls lying wholly off the map are left out before anything is
        // recorded.
        if (!w->isVisibleTo(&map) || !w->geometry().intersects(map.rect())) continue;
        const int index = w->property("index").toInt();
        if (auto* label = qobject_cast<const QLabel*>(w)) {
            if (w->objectName() == labelName && !label->text().trimmed().isEmpty()) {
                names.push_back({index, w->geometry()});
                // The place in the children list gives the stack order that the ring check
                // compares.
                stackOfName[index] = map.children().indexOf(w);
            }
            if (w->objectName() == iconName && !label->pixmap().isNull()) icons.push_back({index, w->geometry()});
        }
        if (auto* line = qobject_cast<const ui::LineItem*>(w); line && w->objectName() == lineName)
            lines[index] = QLineF(line->Ends());
        // Rings with index 0 or below are not counted.
        if (qobject_cast<const ui::ShapeItem*>(w) && w->objectName() == (overview ? "shpRCircle2" : "shpRCircle") && index > 0) {
            rings.push_back({index, w->geometry()});
            stackOfRing[index] = map.children().indexOf(w);
        }
    }

    MapNamesRead read;
    // Collects the indexes whose names cannot be read; a problem reported without an insert here
    // spoils no name.
    std::set<int> spoilt;
    const auto problem = [&](const std::string& control, const std::string& what) { read.problems.push_back({control, what}); };
    // The pointer points into icons, which no longer changes after the collection loop.
    const auto iconOf = [&](int index) -> const QRect* {
        for (const Mark& i : icons)
            if (i.index == index) return &i.box;
        return nullptr;
    };

    for (const Mark& n : names) {
        const std::string name = Name(labelName, n.index);
        if (!seen.contains(n.box)) {
            problem(name, "at " + Where(n.box) + ", out of the map's view " + Where(seen));
            spoilt.insert(n.index);
        }
        for (const Mark& o : names) {
            // Only pairs with the larger index second are checked, so each overlapping pair is
            // reported once.
            if (o.index <= n.index || !n.box.intersects(o.box)) continue;
            problem(name, "overlaps " + Name(labelName, o.index) + " at " + Where(n.box & o.box));
            spoilt.insert(n.index);
            spoilt.insert(o.index);
        }
        for (const Mark& i : icons) {
            // A name's own icon counts too, so a name covering its own icon is spoilt.
            if (!n.box.intersects(i.box)) continue;
            problem(name, "overlaps the icon " + Name(iconName, i.index) + " at " + Where(n.box & i.box));
            spoilt.insert(n.index);
        }
        for (const Mark& r : rings) {
            // A ring earlier in the children list lies under the name and is skipped. A ring at
            // the same or a later place covers it.
            if (!n.box.intersects(r.box) || stackOfRing[r.index] < stackOfName[n.index]) continue;
            problem(name, "under the ring " + Name(overview ? "shpRCircle2" : "shpRCircle", r.index) + " at " +
                              Where(n.box & r.box));
            spoilt.insert(n.index);
        }
        // A name stands at its icon, which the map shows, or its leader line joins the two.
        const QRect* own = iconOf(n.index);
        // The icon counts as out of view only when no part of it lies in the seen area.
        if (own != nullptr && !seen.intersects(*own)) {
            problem(name, "names an icon out of the map's view at " + Where(*own));
            spoilt.insert(n.index);
        }
        // Within 6 pixels the name stands at its icon and needs no line. A name with no icon shown
        // is not checked for one.
        if (own == nullptr || Apart(n.box, *own) <= 6) continue;
        const auto line = lines.find(n.index);
        // The line runs from its icon to its name: p1 must lie within 3 pixels of the icon and p2
        // within 2 of the name. Each end is taken as a 1x1 box.
        const bool joined = line != lines.end() && Apart(QRect(line->second.p1().toPoint(), QSize(1, 1)), *own) <= 3 &&
                            Apart(QRect(line->second.p2().toPoint(), QSize(1, 1)), n.box) <= 2;
        if (!joined) {
            problem(name, "stands " + std::to_string(Apart(n.box, *own)) + " px from its icon, not joined to it");
            spoilt.insert(n.index);
        }
    }

    for (const auto& [index, line] : lines) {
        const std::string name = Name(lineName, index);
        const bool leadsToAName = std::any_of(names.begin(), names.end(), [&](const Mark& n) { return n.index == index; });
        // The problem is reported, but no name is spoilt, because this index has no name shown.
        if (!leadsToAName) problem(name, "leads to no name shown");
        for (const Mark& n : names) {
            if (n.index == index || !RunsThrough(line, n.box)) continue;
            problem(name, "runs through the name " + Name(labelName, n.index));
            spoilt.insert(n.index);
        }
        for (const Mark& i : icons)
            if (i.index != index && RunsThrough(line, i.box)) {
                problem(name, "runs through the icon " + Name(iconName, i.index));
                spoilt.insert(index);
            }
    }

    // Only names shown on this map can be readable; a target with no name here is never in the
    // set.
    for (const Mark& n : names)
        if (!spoilt.contains(n.index)) read.readable.insert(n.index);
    return read;
}

}  // namespace kav::test
