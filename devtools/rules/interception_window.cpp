// The interception calculator's load and list choices; see interception_window.h.
#include "devtools/rules/interception_window.h"

#include <array>
#include <string>

#include "ports/numbers/numeric.h"

namespace kav {
namespace {

// A list of fixed entries, the value each entry puts in the row's box, and that box.
struct FixedList {
    std::vector<std::string> entries;
    std::vector<int> values;
    int box;
};

// Lists 4 to 8; the AI list's "Yes" takes the campaign's factor in place of its 0 here.
const FixedList& ModifierList(int n)
{
    // Kept in order of n from 4, each with the box its choice fills: lists 4 and 5 fill boxes 6
    // and 7, list 6 fills box 0, list 7 box 8 and list 8 box 9.
    static const std::array<FixedList, 5> kLists = {{
        {{"No", "Yes"}, {0, -15}, 6},
        {{"No", "Yes"}, {0, 30}, 7},
        {{"British +2", "British +1", "Parity", "German +1", "German +2"}, {3, 6, 9, 12, 15}, 0},
        {{"None", "Easy", "Hard"}, {0, -5, 5}, 8},
        {{"None", "Yes"}, {0, 0}, 9},
    }};
    // There is no range check here; callers reach this only for n from 4 to 8, since
    // ChooseInCalculatorList rejects every position of any other n first.
    return kLists[static_cast<std::size_t>(n - 4)];
}

const std::vector<std::string> kMoonEntries = {"No Moon", "Half-Moon", "Full-Moon"};
const std::vector<std::string> kCloudEntries = {"No Clouds", "Scattered", "Broken", "Overcast"};
// Parallel to kMoonEntries; "No Moon" gives -1, the MoonValue the load sets.
constexpr std::array<int16_t, 3> kMoonValues = {-1, 3, 6};

}  // namespace

// Lists 0 and 1 both list the names of types 1 to 52, so position p names id p + 1, the id
// ChooseInCalculatorList stores for that position.
std::vector<std::string> CalculatorListEntries(const InterceptionCalculator& c, int n)
{
    switch (n) {
        case 0:
        case 1: {
            std::vector<std::string> names;
            for (int id = 1; id <= kCalculatorTypeCount; ++id) names.push_back(c.TypeName(id));
            return names;
        }
        case 2: return kMoonEntries;
        case 3: return kCloudEntries;
        case 4:
        case 5:
        case 6:
        case 7:
        case 8: return ModifierList(n).entries;
        default: return {};
    }
}

// List 0 gets no text here, because its text comes from the load's own choice of an attacker.
std::string CalculatorListTextAtLoad(const InterceptionCalculator& c, int n)
{
    switch (n) {
        case 1: return c.TypeName(1);
        case 2: return kMoonEntries[0];
        case 3: return kCloudEntries[0];
        case 6: return "Parity";
        case 4:
        case 5:
        case 7:
        case 8: return "No";
        default: return {};
    }
}

// Type 1 stands as the attacker only until the choice at kLoadAttackerPosition sets type 12 and
// fills the speed box again.
std::vector<BoxText> LoadCalculator(InterceptionCalculator& c)
{
    c.AttackerType = 1;
    c.DefenderType = 1;
    c.MoonValue = -1;
    c.CloudValue = 1;
    c.LightLevel = 0;
    // The illumination box shows the modifier the first calculation will use, as every later
    // choice of moon or clouds does.
    std::vector<BoxText> boxes = {{0, "9"}, {1, Str(c.Get_LightF())}, {2, Str(c.SpeedD())}, {3, "0"},
                                  {4, "90"}, {5, "90"}};
    // Boxes 6 to 10 start at 0, the value of the first entry of each of their lists.
    for (int box = 6; box < kModifierBoxCount; ++box) boxes.push_back({box, "0"});
    return boxes;
}

std::vector<BoxText> ChooseInCalculatorList(InterceptionCalculator& c, int n, int p, int16_t aiFighterFactor)
{
    // For an n outside 0 to 8 the entry count is 0, so every position is refused and nothing
    // changes.
    const int entries = n == 0 || n == 1 ? kCalculatorTypeCount : static_cast<int>(CalculatorListEntries(c, n).size());
    if (p < 0 || p >= entries) return {};
    switch (n) {
        case 0:
            c.AttackerType = static_cast<int16_t>(p + 1);
            // The attacker's EW1 value goes in box 3, beside the speed modifier worked out again
            // for the new pair.
            return {{2, Str(c.SpeedD())}, {3, Str(c.Type(c.AttackerType).EW1)}};
        case 1:
            c.DefenderType = static_cast<int16_t>(p + 1);
            return {{2, Str(c.SpeedD())}};
        case 2:
        case 3:
            // A cloud position p stores p + 1, so "No Clouds" gives 1, the load's value.
            if (n == 2) c.MoonValue = kMoonValues[static_cast<std::size_t>(p)];
            else c.CloudValue = static_cast<int16_t>(p + 1);
            return {{1, Str(c.Get_LightF())}};
        default: {
            const FixedList& list = ModifierList(n);
            // "Yes" in the AI list uses the factor passed in at this moment rather than the
            // table's 0; a factor of 12 puts "12" in box 9.
            const int value = n == 8 && p == 1 ? aiFighterFactor : list.values[static_cast<std::size_t>(p)];
            return {{list.box, std::to_string(value)}};
        }
    }
}

}  // namespace kav
