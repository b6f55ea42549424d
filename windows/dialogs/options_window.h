// The options window frmKAVOptions as the game decides it: the five preference boxes, what a
// click on each does at once, and OK, which keeps them in the preferences file.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kav {

struct Game;
struct PreferenceFlags;

// One box of the window, top to bottom: its index, its caption and the flag it sets.
struct OptionBox {
    int index;
    std::string_view caption;
    int16_t PreferenceFlags::*flag;
};
extern const std::array<OptionBox, 5> kOptionBoxes;

// Whether box `index` is ticked as the window loads: only a flag that is on (-1) ticks it.
// Loading ticks the boxes without running their clicks, so opening the window tells nobody.
bool OptionTicked(const Game& g, int index);

// A click that leaves box `index` ticked or clear: the flag follows at once. Sound off stops
// every sound playing; the video box tells a network peer; the German pause box redraws the
// selected Gruppe's range ring.
void Options_Click(Game& g, int index, bool ticked);

// OK: the click sound, and the five flags written to the preferences file.
void Options_OK(Game& g);

}  // namespace kav
