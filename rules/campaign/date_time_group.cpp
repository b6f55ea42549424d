// The date-time group (see date_time_group.h).
#include "rules/campaign/date_time_group.h"

#include <fmt/format.h>

#include "ports/game.h"

namespace kav {

std::string Date_Time_Group(Game& g)
{
    const LocalDateTime t = g.services.platform->Now();
    static constexpr const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Month 1 selects index 0, "Jan"; a month out of range formats as an empty name, so the text
    // still ends in its blank.
    const char* month = t.month >= 1 && t.month <= 12 ? months[t.month - 1] : "";
    // Each number is padded to two digits: day 12, 23:04 in October gives "122304 Oct".
    return fmt::format("{:02}{:02}{:02} {}", t.day, t.hour, t.minute, month);
}

}  // namespace kav
