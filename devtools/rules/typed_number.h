// A number typed into an editor's box, read as the game reads every number in a text: the one
// leading-number reader of the peer messages (blanks skipped, a text without a leading number
// reads 0, halves rounded to the even neighbour).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kav {

// The typed number as a 16-bit field takes it; empty when it lies outside -32768..32767, so
// that the field keeps its value instead of taking a wrapped one.
std::optional<int16_t> TypedNumber(std::string_view text);

}  // namespace kav
