// The colours the windows share, as the controls take them (Rgb: blue in the high byte).
#pragma once

#include <cstdint>

#include "ports/services/main_window_service.h"

namespace kav {

inline constexpr uint32_t kBlack = Rgb(0, 0, 0);
inline constexpr uint32_t kRed = Rgb(255, 0, 0);
inline constexpr uint32_t kYellow = Rgb(255, 255, 0);
// The desktop's selected-text white that lights a live label.
inline constexpr uint32_t kHighlightText = Rgb(255, 255, 255);

// The title strips of the British side's windows and of the German side's.
inline constexpr uint32_t kBritishTitle = Rgb(107, 99, 74);
inline constexpr uint32_t kGermanTitle = Rgb(0, 0, 0);

}  // namespace kav
