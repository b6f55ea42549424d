// The regions' outlines and the point test (see map_regions.h).
#include "opponent/map_regions.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "ports/numbers/numeric.h"

namespace kav {
namespace {

const std::array<std::vector<PixelPoint>, LastMapRegion + 1> Outlines = {{
    {},
    {{0, 0}, {692, 0}, {692, 192}, {0, 616}},
    {{692, 0}, {1862, 0}, {1862, 730}, {1328, 730}, {692, 192}},
    {{692, 192}, {1328, 730}, {1044, 900}, {916, 786}, {348, 406}},
    {{348, 406}, {916, 786}, {1044, 900}, {500, 1008}, {146, 530}},
    {{146, 530}, {500, 1008}, {920, 1586}, {0, 1586}, {0, 616}},
    {{1328, 730}, {1882, 730}, {1882, 1586}, {1044, 900}},
    {{1044, 900}, {1882, 1586}, {920, 1586}, {500, 1008}},
    {{0, 0}, {800, 0}, {830, 390}, {540, 570}, {0, 1060}},
    {{0, 0}, {360, 0}, {380, 760}, {0, 930}},
}};

// The winding number of the outline around the point moved right by a vanishing amount, and down
// by a far smaller one. The moved point lies on no edge, so every point gets a clear answer and
// two regions with a common border cannot both hold a point of it; the moved point is inside
// exactly where a point on a left or top edge counts as inside. In whole numbers, hence exact.
int WindingNumber(const std::vector<PixelPoint>& outline, PixelPoint p)
{
    int winding = 0;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const PixelPoint a = outline[j], b = outline[i];
        // Edges that cross the level just below the point's row; level edges never do.
        const bool up = a.y > p.y && b.y <= p.y;
        const bool down = a.y <= p.y && b.y > p.y;
        if (!up && !down) continue;
        // The sign of the cross product tells on which side of the edge the point lies, that
        // is whether the edge crosses the level strictly right of the point.
        // Formed in 64 bits, so no point the engine passes can overflow it.
        const int64_t side = (int64_t{b.x} - a.x) * (int64_t{p.y} - a.y) - (int64_t{p.x} - a.x) * (int64_t{b.y} - a.y);
        if (down && side > 0) ++winding;
        if (up && side < 0) --winding;
    }
    return winding;
}

}  // namespace

std::span<const PixelPoint> MapRegionOutline(int region)
{
    if (region < FirstMapArea || region > LastMapRegion) return {};
    return Outlines[static_cast<std::size_t>(region)];
}

bool InMapRegion(int region, PixelPoint p)
{
    if (region < FirstMapArea || region > LastMapRegion) return false;
    return WindingNumber(Outlines[static_cast<std::size_t>(region)], p) != 0;
}

int FirstMapAreaAt(PixelPoint p)
{
    for (int area = FirstMapArea; area <= LastMapArea; ++area)
        if (InMapRegion(area, p)) return area;
    return 0;
}

std::optional<PixelPoint> WholePixel(double x, double y)
{
    constexpr double Limit = 1e9;  // far beyond any map, well inside a whole-number coordinate
    if (!(std::fabs(x) < Limit && std::fabs(y) < Limit)) return std::nullopt;
    return PixelPoint{static_cast<int>(RoundHalfEven(x)), static_cast<int>(RoundHalfEven(y))};
}

int FirstMapAreaAtPosition(double x, double y)
{
    const auto p = WholePixel(x, y);
    return p ? FirstMapAreaAt(*p) : 0;
}

}  // namespace kav
