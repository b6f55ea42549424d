// The arithmetic of the main window's layout: the overview map is the large map at half
// scale, and boxes are placed relative to the main window, which is always 1024 x 768 pixels
// (15360 x 11520 twips, 15 twips to the pixel).
#pragma once

#include <cstdint>
#include <optional>

namespace kav {

inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kMainWindowWidthTwips = 1024 * kTwipsPerPixel;
inline constexpr int kMainWindowHeightTwips = 768 * kTwipsPerPixel;

// A large-map coordinate on the overview map: Int(value / 2), so -3 gives -2.
int16_t Half_Scale(float value);

// A large-map coordinate in whole pixels, and its overview pixel (Half_Scale). A position no map
// could show (only a damaged campaign holds one) gives no value.
std::optional<int> MapPixel(double value);
std::optional<int> OverviewPixel(float value);

// A box's left edge in twips: mode 1 centres a box of `width` on the main window, mode 2 puts
// it 3700 twips from the right edge; any other mode gives no value.
std::optional<int> Dialog_Left(int mode, int width);

// A box's top edge in twips: mode 0 centres a box of `height` on the main window, 1 is 2350,
// 2 is the window's height less half the box's height less 2000, 3 a further 500 higher, and
// 4 is 600; any other mode gives no value.
std::optional<int> Dialog_Top(int mode, int height);

}  // namespace kav
