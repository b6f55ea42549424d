// Feeds arbitrary bytes to the reader of peer messages. A refused text must say why; an accepted
// one, rebuilt, must read back to the very same message. Nothing may crash or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "rules/protocol/message_parse.h"

namespace {

void Check(bool condition)
{
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const kav::NetParseResult result = kav::ParseNetMessage(bytes);
    if (!result.message) {
        Check(!result.error.empty());
        return 0;
    }
    Check(result.error.empty());
    const kav::NetParseResult again = kav::ParseNetMessage(kav::FormatNetMessage(*result.message));
    Check(again.message.has_value());
    Check(*again.message == *result.message);
    // Every checked read stays within the message and 16 bits.
    kav::NetFieldReader reader(*result.message);
    for (int field = 1; field <= kav::kLastNumberField; ++field) {
        if (field == 13 || field == 14) continue;
        const int value = reader.Int16(field);
        Check(value >= INT16_MIN && value <= INT16_MAX);
    }
    return 0;
}
