// The key codes and modifier states the main window's keys are told apart by: the play's keys
// (keyboard.h) and the developers' (developer_keys.h).
#pragma once

namespace kav {

// The key codes the window tells apart.
namespace KeyCode {
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Digit1 = 49;
inline constexpr int Digit2 = 50;
inline constexpr int Digit3 = 51;
inline constexpr int A = 65;
inline constexpr int C = 67;
inline constexpr int D = 68;
inline constexpr int Q = 81;
inline constexpr int R = 82;
inline constexpr int S = 83;
inline constexpr int W = 87;
inline constexpr int X = 88;
inline constexpr int Z = 90;
}  // namespace KeyCode

// Modifier state: Shift 1, Ctrl 2, Alt 4, summed.
inline constexpr int kShiftKey = 1;
inline constexpr int kCtrlKey = 2;
inline constexpr int kAltKey = 4;

}  // namespace kav
