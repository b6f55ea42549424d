// The arithmetic of the main window's layout.
#include "ports/controls/window_layout.h"

#include <cmath>

#include "ports/numbers/numeric.h"

namespace kav {

int16_t Half_Scale(float value)
{
    return Store16(static_cast<double>(Int(static_cast<double>(value) / 2.0)));
}

std::optional<int> MapPixel(double value)
{
    const std::optional<int16_t> stored = TryStore16(value);
    return stored ? std::optional<int>(*stored) : std::nullopt;
}

std::optional<int> OverviewPixel(float value)
{
    if (!(std::fabs(value) < 65534.0f)) return std::nullopt;
    return Half_Scale(value);
}

namespace {

// Half of a size in twips; an odd size leaves half a twip, which rounds like every other
// whole-number store of the game.
double Half(int twips) { return twips / 2.0; }

int ToTwips(double v) { return Store32(v); }

}  // namespace

std::optional<int> Dialog_Left(int mode, int width)
{
    switch (mode) {
    case 1: return ToTwips(Half(kMainWindowWidthTwips) - Half(width));
    case 2: return kMainWindowWidthTwips - 3700;
    default: return std::nullopt;
    }
}

std::optional<int> Dialog_Top(int mode, int height)
{
    switch (mode) {
    case 0: return ToTwips(Half(kMainWindowHeightTwips) - Half(height));
    case 1: return 2350;
    case 2: return ToTwips(kMainWindowHeightTwips - Half(height) - 2000);
    case 3: return ToTwips(kMainWindowHeightTwips - Half(height) - 2500);
    case 4: return 600;
    default: return std::nullopt;
    }
}

}  // namespace kav
