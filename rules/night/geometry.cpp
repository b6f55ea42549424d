// Map geometry: distance, bearing and a formation's step per pulse.
#include "rules/night/geometry.h"

#include <cmath>

#include "ports/numbers/numeric.h"

namespace kav {

double Get_Distance(float x1, float y1, float x2, float y2)
{
    // The offsets are taken in single precision, as the points are held; the root in double.
    const double dx = static_cast<double>(x2 - x1);
    const double dy = static_cast<double>(y2 - y1);
    return std::sqrt(dx * dx + dy * dy);
}

float Get_Bearing(float x1, float y1, float x2, float y2)
{
    const int dx = Store16(static_cast<double>(x2 - x1));
    int dy = Store16(static_cast<double>(y2 - y1));
    if (dy == 0) dy = 1;
    // Pi is taken as 3.14159 on purpose: it puts a diagonal a hair over 45 degrees, and the
    // headings shown and compared elsewhere rely on that.
    const float angle = std::atan(static_cast<float>(dx) / static_cast<float>(dy));
    const double a = std::fabs(angle * 180.0 / 3.14159);
    double bearing;
    if (dx >= 0 && dy <= 0)
        bearing = a;
    else if (dx >= 0)
        bearing = 180.0 - a;
    else if (dy > 0)
        bearing = a + 180.0;
    else
        bearing = 360.0 - a;
    return static_cast<float>(Int(bearing));
}

float FormationStep(int16_t speed)
{
    return static_cast<float>(speed / 6.0 * 60.0 / 25.0);
}

}  // namespace kav
