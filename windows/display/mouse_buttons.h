// The mouse buttons as the window's mouse-down handlers are told them; a button that is none of
// these (a side button) reaches them as 0 and does what a button they do not name does.
#pragma once

namespace kav::MouseButton {

inline constexpr int Left = 1;
inline constexpr int Right = 2;
inline constexpr int Middle = 4;

}  // namespace kav::MouseButton
