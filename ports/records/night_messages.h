// The night's message list as the rules keep it (rules/reports/messages.h writes it; the list
// box of the main window shows it).
#pragma once

#include <cstdint>
#include <string>

#include "ports/numbers/checked_array.h"

namespace kav {

// One line of the night's message list: the clock, ":  " and the message.
struct MessageLine {
    int16_t InUse = 0;  // 0 free, 1 in use
    std::string Text;
    bool operator==(const MessageLine&) const = default;
};

// Lines 1..50, filled from 1 upward without gaps, oldest first; line 50 only ever holds the
// newest line for the moment before the list moves up, so at most 49 lines stay.
using MessageLineList = CheckedArray<MessageLine, 50>;

// The night's message list as the rules keep it; the list box of the main window shows it.
struct NightMessages {
    MessageLineList MessageLines;
    int16_t LastMessageLine = 0;  // the line written last

    bool operator==(const NightMessages&) const = default;
};

}  // namespace kav
