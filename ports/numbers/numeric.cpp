// The game's numeric conventions (see numeric.h).
#include "ports/numbers/numeric.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace kav {

double RoundHalfEven(double v)
{
    return std::nearbyint(v);  // the default rounding mode rounds half to even
}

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

std::string Str(int64_t v)
{
    std::string s = std::to_string(v);
    return v >= 0 ? " " + s : s;
}

std::string SignificantDigits(double v, int digits)
{
    if (v == 0.0 || std::isnan(v) || std::isinf(v)) return "0";
    bool negative = v < 0;
    // Round to the wanted significant digits in decimal ("d.dddddde+XX"), then place the
    // decimal point by the exponent, so that no digit beyond the wanted ones is ever printed
    // (a large value printed as a whole double would show its binary noise). The conversion
    // ignores the process locale: the front end adopts the user's, whose decimal point may be a
    // comma, and these texts go into game files and peer messages.
    char buf[64];
    const auto [end, ec] =
        std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, digits - 1);
    std::string text(buf, ec == std::errc() ? end : buf);
    std::size_t e = text.find('e');
    int exponent = std::atoi(text.c_str() + e + 1);
    std::string mantissa;
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.') mantissa += text[i];
    }
    std::string whole;
    std::string fraction;
    if (exponent >= 0) {
        std::size_t wholeDigits = static_cast<std::size_t>(exponent) + 1;
        if (mantissa.size() < wholeDigits) mantissa.append(wholeDigits - mantissa.size(), '0');
        whole = mantissa.substr(0, wholeDigits);
        fraction = mantissa.substr(wholeDigits);
    } else {
        fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
    }
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    std::string s = fraction.empty() ? whole : whole + "." + fraction;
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

std::string StrTrim(float v)
{
    return SignificantDigits(static_cast<double>(v), 7);
}

std::string FormatTenths(double v)
{
    bool negative = v < 0;
    // A value too large for its tenths to be counted in 64 bits has no tenths a double could
    // show: its whole digits and the point.
    if (!(std::fabs(v) < 1e17)) {
        char buf[400];
        const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 0);
        return std::string(buf, ec == std::errc() ? end : buf) + ".";
    }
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

std::string FormatOneDecimal(double v)
{
    std::string s = FormatTenths(v);
    const std::size_t point = s.find('.');
    if (point == s.size() - 1) s += '0';
    if (point == 0 || (point == 1 && s[0] == '-')) s.insert(point, "0");
    return s;
}

}  // namespace kav
