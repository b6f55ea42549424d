// Blank trimming for the game's texts.
#include "ports/numbers/fixed_text.h"

namespace kav {

std::string LTrim(std::string_view s)
{
    // Only the blank ' ' counts; tabs and other whitespace stay.
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    return std::string(s.substr(i));
}

std::string RTrim(std::string_view s)
{
    std::size_t n = s.size();
    while (n > 0 && s[n - 1] == ' ') --n;
    return std::string(s.substr(0, n));
}

std::string Trim(std::string_view s)
{
    // An all-blank text trims to empty, which FixedText::IsBlank relies on.
    return LTrim(RTrim(s));
}

}  // namespace kav
