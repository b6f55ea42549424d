// The chat lines the two players exchanged, newest first, and the chat input's state. They
// belong to the run of the program, not to a game: a new game, a quit or a load keeps them.
#pragma once

#include <cstdint>
#include <string>

#include "ports/numbers/checked_array.h"

namespace kav {

struct ChatLine {
    int16_t InUse = 0;  // 1 when the slot holds a line
    std::string Sender;
    std::string Text;

    bool operator==(const ChatLine&) const = default;
};

inline constexpr int kChatHistorySize = 30;

struct ChatState {
    CheckedArray<ChatLine, kChatHistorySize> ChatHistory;  // 1 the newest
    int16_t ChatKeyCount = 0;        // keys counted since the input was last cleared
};

}  // namespace kav
