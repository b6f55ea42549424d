// One of the fifteen special events drawn each week, and the table of them by event number.
// Filled once at start-up (rules/reference/special_events.h reads it).
#pragma once

#include <cstdint>

#include "ports/numbers/checked_array.h"
#include "ports/numbers/fixed_text.h"

namespace kav {

struct SpecialEvent {
    int16_t SIDE = 0;    // 1 British, 2 German: whose command points change
    int16_t VALUE = 0;   // command-point change
    FixedText<150> MSG;  // the text shown for the event
    int16_t TYPE = 0;    // effect code 1..8

    bool operator==(const SpecialEvent&) const = default;
};

}  // namespace kav
