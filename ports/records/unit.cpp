// The texts of the unit status codes and of the ratings.
#include "ports/records/unit.h"

#include "ports/numbers/numeric.h"

namespace kav {

std::string_view Unit_Status_Text(int code)
{
    if (code < 0 || code >= static_cast<int>(UnitStatusTexts.size())) return {};
    return UnitStatusTexts[static_cast<std::size_t>(code)];
}

std::string Rating_Text(int value)
{
    // Each band's upper end belongs to it: 5 is still "Shattered", 6 already "Broken".
    struct Band {
        int upTo;
        std::string_view text;
    };
    static constexpr Band kRatingBands[] = {{5, "Shattered"}, {15, "Broken"},   {25, "Terrible"}, {35, "Very Bad"},
                                      {45, "Bad"},      {55, "Poor"},     {65, "Marginal"}, {75, "Average"},
                                      {85, "Good"},     {95, "Excellent"}, {100, "Superior"}};
    if (value >= 0) {
        for (const Band& b : kRatingBands) {
            if (value <= b.upTo) return std::string(b.text);
        }
    }
    return "** " + Str(value) + " **";
}

}  // namespace kav
