// The computer's present date and time as a date-time group, "050907 Mar": the day, the hours
// and the minutes as two digits each, a blank and the month's three-letter name. Stamps the
// names of extra autosaves and the headings of the developer's reports.
#pragma once

#include <string>

namespace kav {

struct Game;

// From the platform's local time; a month outside 1..12 gets no name.
std::string Date_Time_Group(Game& g);

}  // namespace kav
