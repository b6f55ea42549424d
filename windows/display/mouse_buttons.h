// The mouse buttons as the window's mouse-down handlers are told them.
#pragma once

namespace kav::MouseButton {

inline constexpr int Left = 1;
inline constexpr int Right = 2;

}  // namespace kav::MouseButton
