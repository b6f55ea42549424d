// What the interception calculator's load and its list choices put in its lists and boxes, apart
// from the widgets: the window (devtools/ui/frmICalculator) fills its controls, named in
// frmICalculator_controls.h, from these and hands the developer's choices back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "devtools/rules/interception_rules.h"

namespace kav {

// A box txt1(box) and the text it gets.
struct BoxText {
    int box;
    std::string text;
    bool operator==(const BoxText&) const = default;
};

// The lists cboPlane(0..8).
inline constexpr int kCalculatorListCount = 9;
// The attacker list's entry chosen at load: type 12.
inline constexpr int kLoadAttackerPosition = 11;

// The entries of list cboPlane(n): the names of types 1..52 for the attacker and defender lists,
// the fixed entries for the others; none for an n outside 0..8.
std::vector<std::string> CalculatorListEntries(const InterceptionCalculator& c, int n);
// The text list n shows when the window has loaded: the defender list shows type 1 without an
// entry being chosen; the handicap and AI lists keep their first text "No", which is none of
// their entries. The attacker list's text is its chosen entry, set by the load's choice.
std::string CalculatorListTextAtLoad(const InterceptionCalculator& c, int n);

// The load's values and boxes, before the attacker list's choice at kLoadAttackerPosition (the
// window runs that choice next, through ChooseInCalculatorList).
std::vector<BoxText> LoadCalculator(InterceptionCalculator& c);

// A choice at position p of list n: the values it sets and the boxes it fills. A position the
// list does not hold changes nothing. `aiFighterFactor` is the campaign's factor at the moment of
// the choice, which "Yes" in the AI list puts in its box.
std::vector<BoxText> ChooseInCalculatorList(InterceptionCalculator& c, int n, int p, int16_t aiFighterFactor);

}  // namespace kav
