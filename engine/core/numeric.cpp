// The game's numeric conventions (see numeric.h).
#include "engine/core/numeric.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace kav {

// For example 2.5 gives 2 and 3.5 gives 4.
double RoundHalfEven(double v)
{
    return std::nearbyint(v);  // the default rounding mode rounds half to even
}

// NaN, and any value that rounds outside the 16-bit range, gives no value: 32767.4 gives 32767,
// while 32767.5 rounds to the even 32768 and is refused.
std::optional<int16_t> TryStore16(double v)
{
    if (std::isnan(v)) return std::nullopt;
    double r = RoundHalfEven(v);
    if (r < -32768.0 || r > 32767.0) return std::nullopt;
    return static_cast<int16_t>(r);
}

int16_t Store16(double v)
{
    auto r = TryStore16(v);
    if (!r) throw NumericOverflow("Overflow");
    return *r;
}

int32_t Store32(double v)
{
    if (std::isnan(v)) throw NumericOverflow("Overflow");
    double r = RoundHalfEven(v);
    if (r < -2147483648.0 || r > 2147483647.0) throw NumericOverflow("Overflow");
    return static_cast<int32_t>(r);
}

// A non-negative number gets a blank where a sign would stand: 5 gives " 5", -5 gives "-5".
std::string Str(int64_t v)
{
    std::string s = std::to_string(v);
    return v >= 0 ? " " + s : s;
}

// 1234.5678 with 4 digits: "%.3e" gives 1.235e+03, exponent 3, no decimals, "1235"; 0.05 with 7
// digits: exponent -2, 8 decimals, "0.05000000", trimmed to "0.05", then ".05".
std::string SignificantDigits(double v, int digits)
{
    if (v == 0.0 || std::isnan(v) || std::isinf(v)) return "0";
    bool negative = v < 0;
    double a = std::fabs(v);
    // Round to the wanted significant digits first, then print without exponent.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, a);
    double rounded = std::strtod(buf, nullptr);
    int exponent = static_cast<int>(std::floor(std::log10(rounded)));
    int decimals = digits - 1 - exponent;
    if (decimals < 0) decimals = 0;
    char out[400];
    std::snprintf(out, sizeof out, "%.*f", decimals, rounded);
    std::string s = out;
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    if (s.size() > 1 && s[0] == '0' && s[1] == '.') s.erase(0, 1);
    if (s.empty()) s = "0";
    return negative ? "-" + s : s;
}

std::string Str(float v)
{
    std::string s = SignificantDigits(static_cast<double>(v), 7);
    return s[0] == '-' ? s : " " + s;
}

std::string Str(double v)
{
    std::string s = SignificantDigits(v, 15);
    return s[0] == '-' ? s : " " + s;
}

// As Str(float), without the leading blank.
std::string StrTrim(float v)
{
    return SignificantDigits(static_cast<double>(v), 7);
}

// 2.45 gives 25 tenths, "2.5"; 1 gives "1."; 0.04 gives 0 tenths, so just "." with no sign; the
// 1e-9 lets a product a hair below the half still round up.
std::string FormatTenths(double v)
{
    bool negative = v < 0;
    // Half away from zero at the first decimal, as the pattern formatter does.
    double tenths = std::floor(std::fabs(v) * 10.0 + 0.5 + 1e-9);
    long long whole = static_cast<long long>(tenths) / 10;
    int frac = static_cast<int>(static_cast<long long>(tenths) % 10);
    std::string s;
    if (negative && tenths > 0) s = "-";
    if (whole != 0) s += std::to_string(whole);
    s += '.';
    if (frac != 0) s += static_cast<char>('0' + frac);
    return s;
}

}  // namespace kav
