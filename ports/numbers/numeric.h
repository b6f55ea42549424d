// The game's numeric conventions: 16-bit stores that round half to even, Int as floor,
// the plain number-to-text form Str and the "##.#" pattern used by the reports.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace kav {

// Raised when a value does not fit the whole-number field it is stored into.
struct NumericOverflow : std::runtime_error {
    explicit NumericOverflow(const std::string& what) : std::runtime_error(what) {}
};

// Rounds to the nearest whole number, an exact half going to the even neighbour.
double RoundHalfEven(double v);

// Stores a value into a 16-bit field: rounded half to even; out of range is an error.
int16_t Store16(double v);
// The same, but an out-of-range value gives no value instead of an error.
std::optional<int16_t> TryStore16(double v);
// Stores into a 32-bit field with the same rounding.
int32_t Store32(double v);

// A whole number held to the 16-bit range, for sums of stored fields that only a damaged
// campaign could drive past it.
inline int16_t Saturate16(int64_t v)
{
    return static_cast<int16_t>(v < -32768 ? -32768 : v > 32767 ? 32767 : v);
}

// Int: the greatest whole number not above the value (also for negatives: Int(-2.5) is -3).
inline int64_t Int(double v)
{
    return static_cast<int64_t>(std::floor(v));
}

// Str: decimal text with a leading blank before a non-negative number.
std::string Str(int64_t v);
inline std::string Str(int v) { return Str(static_cast<int64_t>(v)); }
inline std::string Str(int16_t v) { return Str(static_cast<int64_t>(v)); }
// Single precision: 7 significant digits, no exponent, no leading zero (" .5", "-2.25").
std::string Str(float v);
// Double precision: 15 significant digits, otherwise as the single form.
std::string Str(double v);

// The same texts without the leading blank of a non-negative number.
std::string StrTrim(float v);

// The "##.#" (and "#.#") pattern: one decimal, no leading zero, no trailing zero after the
// point, the point always written: 12.34 -> "12.3", 12 -> "12.", 0.5 -> ".5", 0 -> ".".
std::string FormatTenths(double v);

// A figure the player reads on a chart: one decimal, rounded as "##.#" does, with a digit on
// either side of the point: 12 -> "12.0", 0.5 -> "0.5", 0 -> "0.0", 4.53 -> "4.5".
std::string FormatOneDecimal(double v);

// Writes a value with a given number of significant digits, fixed notation, trailing zeros
// and a leading zero before the point removed. Sign is "-" or nothing.
std::string SignificantDigits(double v, int digits);

}  // namespace kav
