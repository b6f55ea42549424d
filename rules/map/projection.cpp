// The theatre projection (see projection.h): a Lambert conformal conic on a sphere of the earth's
// mean radius, scaled to the map's 2.4 pixels a mile and anchored at the RAF base point.
#include "rules/map/projection.h"

#include <cmath>
#include <numbers>

namespace kav {
namespace {

constexpr double EarthRadiusMiles = 3958.8;
constexpr double Degree = std::numbers::pi / 180.0;
constexpr double StandardParallel1 = 49.0 * Degree;
constexpr double StandardParallel2 = 55.0 * Degree;
constexpr double CentralMeridian = 6.0 * Degree;

struct Cone {
    double n;  // cone constant
    double f;  // scale term of the radius
};

double TanHalf(double lat) { return std::tan(std::numbers::pi / 4.0 + lat / 2.0); }

Cone TheCone()
{
    const double n = std::log(std::cos(StandardParallel1) / std::cos(StandardParallel2)) /
                     std::log(TanHalf(StandardParallel2) / TanHalf(StandardParallel1));
    const double f = std::cos(StandardParallel1) * std::pow(TanHalf(StandardParallel1), n) / n;
    return {n, f};
}

// Miles east and north of the cone's apex line, before the anchor is applied.
struct Plane {
    double east;
    double north;
};

Plane ToPlane(GeoPoint g)
{
    static const Cone c = TheCone();
    const double rho = EarthRadiusMiles * c.f / std::pow(TanHalf(g.lat * Degree), c.n);
    const double theta = c.n * (g.lon * Degree - CentralMeridian);
    return {rho * std::sin(theta), -rho * std::cos(theta)};
}

}  // namespace

MapPoint Project(GeoPoint g)
{
    static const Plane anchor = ToPlane(RafBaseGeo);
    const Plane p = ToPlane(g);
    return {RafBaseMap.x + (p.east - anchor.east) * MapPixelsPerMile,
            RafBaseMap.y - (p.north - anchor.north) * MapPixelsPerMile};
}

}  // namespace kav
