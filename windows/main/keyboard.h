// The main window's keys: shortcuts for the command bar and the unit panel, steps through the
// information list, moves of the large map's view, and Esc. Every key reaches the window once,
// whichever of its controls has the focus; the focused control still gets it afterwards.
#pragma once

#include <vector>

#include "windows/main/key_codes.h"

namespace kav {

struct Game;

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
