// A number typed into an editor's box (see typed_number.h).
#include "devtools/rules/typed_number.h"

#include "ports/numbers/numeric.h"
#include "rules/protocol/message_parse.h"

namespace kav {

std::optional<int16_t> TypedNumber(std::string_view text)
{
    const std::optional<int32_t> read = ReadNetNumber(text);
    if (!read) return std::nullopt;
    return TryStore16(static_cast<double>(*read));
}

}  // namespace kav
