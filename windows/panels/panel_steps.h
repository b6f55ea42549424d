// Small steps the information window's procedures share.
#pragma once

#include <exception>
#include <string>

#include "ports/controls/main_window.h"
#include "ports/numbers/fixed_text.h"

namespace kav {

struct Game;

// The width of the name column of every list row.
inline constexpr std::size_t kListNameWidth = 18;

// A stored name as the lists show it: its first 18 characters, trailing blanks included, and a
// longer name whole ("Wiesbaden-Erbenheim"), never cut short of its end.
inline std::string ListName(const FixedText<20>& name)
{
    const std::string whole = name.RTrimmed();
    return whole.size() > kListNameWidth ? whole : name.Text().substr(0, kListNameWidth);
}

// One step of a list builder that may fail on the records or controls it touches: the failure
// skips the step and the builder goes on with the next one.
template <class Step>
void Guarded(Step&& step)
{
    try {
        step();
    } catch (const std::exception&) {
    }
}

// Selects row `row` (from 1) of the information list, or its last row when it has no such row;
// an empty list selects nothing.
void SelectListRow(WindowControls& window, int row, int rowCount);

// The replacement controls of the unit command panel out of sight.
void HideReplacementControls(WindowControls& window);

// The command points of the player's side.
int16_t& PlayerPoints(Game& g);

}  // namespace kav
