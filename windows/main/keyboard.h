// The main window's keys: shortcuts for the command bar and the unit panel, steps through the
// information list, moves of the large map's view, and Esc. Every key reaches the window once,
// whichever of its controls has the focus; the focused control still gets it afterwards.
#pragma once

#include <vector>

namespace kav {

struct Game;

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

// What the information list shows as the key comes: its highlighted row (from 0, -1 none), its
// number of rows and its selected rows (from 0).
struct InfoListRows {
    int highlighted = -1;
    int count = 0;
    std::vector<int> selected;
};

// What the window must still do after a key: nothing, or unload (Esc on the closing screen).
enum class KeyResult { Done, Unload };

// A key pressed. Exactly one of Shift, Ctrl or Alt makes it do nothing; two or more together
// act as none, except that the arrows do not move the view.
KeyResult Form_KeyDown(Game& g, int key, int shift, const InfoListRows& list = {});
// A key released: Space at night presses the pause button.
void Form_KeyUp(Game& g, int key, int shift);

}  // namespace kav
