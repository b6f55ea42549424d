// Reading received peer messages; see message_parse.h.
#include "rules/protocol/message_parse.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "ports/numbers/numeric.h"
#include "rules/protocol/message_codec.h"

namespace kav {
namespace {

// ReadLeadingNumber removes these characters wherever they stand in a piece, so "1 2" reads as 12,
// not 1.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Any character that is not a hexadecimal digit gives 99, above every base ReadBased uses, so it
// ends the digits.
int DigitValue(char c)
{
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}

// Halves go to the even neighbour (2.5 gives 2, 3.5 gives 4); a value outside int32_t is refused.
std::optional<int32_t> FitTo32(double v)
{
    const double rounded = RoundHalfEven(v);
    if (!(rounded >= std::numeric_limits<int32_t>::min() && rounded <= std::numeric_limits<int32_t>::max()))
        return std::nullopt;
    return static_cast<int32_t>(rounded);
}

// "&H" and "&O" numbers: digits of the base up to the first other character.
std::optional<double> ReadBased(std::string_view s, int base)
{
    // The sum is refused as soon as it passes INT32_MAX, so the 64-bit multiply cannot overflow;
    // "&H1G" stops at G and gives 1.
    uint64_t value = 0;
    for (char c : s) {
        const int d = DigitValue(c);
        if (d >= base) break;
        value = value * static_cast<uint64_t>(base) + static_cast<uint64_t>(d);
        if (value > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
    }
    return static_cast<double>(value);
}

std::optional<double> ReadDecimal(std::string_view s)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    std::string intDigits, fracDigits;
    while (i < s.size() && IsDigit(s[i])) intDigits += s[i++];
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) fracDigits += s[i++];
    }
    // A piece with no digits before or after the point, such as "-", "." or "E5", reads 0.
    if (intDigits.empty() && fracDigits.empty()) return 0;
    // The exponent is taken only with at least one digit; it saturates, since any exponent
    // beyond a few digits is out of range or rounds to zero anyway.
    long long exponent = 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) expNegative = s[j++] == '-';
        // "1E" or "1E+" keeps exponent 0 and reads 1; digits past 1e9 are still read but stop
        // raising the exponent.
        if (j < s.size() && IsDigit(s[j])) {
            while (j < s.size() && IsDigit(s[j])) {
                if (exponent < 1000000000LL) exponent = exponent * 10 + (s[j] - '0');
                ++j;
            }
            if (expNegative) exponent = -exponent;
        }
    }
    // The decimal order of magnitude, to refuse huge values and drop tiny ones before any
    // conversion can overflow.
    const std::size_t firstInt = intDigits.find_first_not_of('0');
    // The magnitude is the power of ten of the first nonzero digit: "00123.4" gives 2, "0.005"
    // gives -3, and all zero digits read 0.
    long long magnitude;
    if (firstInt != std::string::npos) {
        magnitude = static_cast<long long>(intDigits.size() - firstInt) - 1;
    } else {
        const std::size_t firstFrac = fracDigits.find_first_not_of('0');
        if (firstFrac == std::string::npos) return 0;
        magnitude = -static_cast<long long>(firstFrac) - 1;
    }
    // "12E9" has order 10 and passes on to FitTo32; "1E11" has order 11 and is refused here.
    const long long order = magnitude + exponent;
    if (order > 10) return std::nullopt;
    if (order < -300) return 0;  // below what a double holds
    // The rebuilt form has no sign and digits on both sides of the point: "-.5D1" becomes "0.5e1",
    // reads 5 and is negated to -5.
    std::string normal = (intDigits.empty() ? "0" : intDigits) + "." + (fracDigits.empty() ? "0" : fracDigits) + "e" +
                         std::to_string(exponent);
    double value = 0;
    const auto [end, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (ec != std::errc()) return std::nullopt;
    return negative ? -value : value;
}

// Pieces 13 and 14 are texts for every code; any other piece is a text only when the code has a
// layout, the piece is within its field count and its TextField bit is set.
bool IsTextPiece(int code, int piece)
{
    if (piece == 13 || piece == 14) return true;
    const MessageLayout* layout = FindMessageLayout(code);
    return layout != nullptr && piece <= layout->fields && (layout->textFields & TextField(piece)) != 0;
}

}  // namespace

std::optional<int32_t> ReadNetNumber(std::string_view piece)
{
    const std::optional<double> value = ReadLeadingNumber(piece);
    if (!value) return std::nullopt;
    return FitTo32(*value);
}

std::optional<double> ReadLeadingNumber(std::string_view piece)
{
    std::string s;
    for (char c : piece)
        if (!IsBlank(c)) s += c;
    if (s.size() >= 2 && s[0] == '&') {
        if (s[1] == 'H' || s[1] == 'h') return ReadBased(std::string_view(s).substr(2), 16);
        if (s[1] == 'O' || s[1] == 'o') return ReadBased(std::string_view(s).substr(2), 8);
    }
    return ReadDecimal(s);
}

NetParseResult ParseNetMessage(std::string_view text)
{
    ParsedNetMessage m;
    std::size_t position = 0;
    // Piece 0 is the code; the loop ends at the first piece with no separator after it, so
    // trailing characters are dropped.
    for (int piece = 0;; ++piece) {
        const std::size_t end = text.find(kFieldSeparator, position);
        if (end == std::string_view::npos) break;
        const std::string_view value = text.substr(position, end - position);
        if (piece == 18) {
            // The separator found above lies at or after position, so this length cannot
            // underflow; separators within the rest stay in the text.
            m.text = std::string(text.substr(position, text.size() - 1 - position));
            break;
        }
        // m.code already holds piece 0 here, so the layout looked up is the received code's.
        if (piece > 0 && IsTextPiece(m.code, piece)) {
            if (piece == 14) {
                m.text2 = std::string(value);
            } else {
                m.text = std::string(value);
                if (piece != 13) break;  // the text of a code such as 250 ends the message
            }
        } else {
            const std::optional<int32_t> number = ReadNetNumber(value);
            if (!number) return {std::nullopt, "piece " + std::to_string(piece) + " is too large for a number"};
            // Only the code and piece 17 are held to 16 bits here; the other numbers keep 32 bits
            // until NetFieldReader checks them.
            const bool sixteenBits = piece == 0 || piece == 17;
            if (sixteenBits && (*number < INT16_MIN || *number > INT16_MAX))
                return {std::nullopt, "piece " + std::to_string(piece) + " (" + std::to_string(*number) +
                                          ") is outside -32768..32767"};
            if (piece == 0) {
                m.code = static_cast<int16_t>(*number);
            } else if (piece <= kLastNumberField) {
                m.numbers[static_cast<std::size_t>(piece)] = *number;
            }  // piece 17 is read and dropped
        }
        position = end + 1;
    }
    return {std::move(m), {}};
}

std::string FormatNetMessage(const ParsedNetMessage& m)
{
    // A text holding a separator only survives as the rest of the message (piece 18).
    const bool restOfMessage = m.text.find(kFieldSeparator) != std::string::npos;
    std::string out = std::to_string(m.code);
    out += kFieldSeparator;
    for (int piece = 1; piece <= kLastNumberField; ++piece) {
        if (IsTextPiece(m.code, piece)) {
            if (piece == 14) {
                out += m.text2;
            } else if (piece != 13) {
                // A text at a piece other than 13 or 14 ends the rebuilt message, as it ends the
                // parse.
                return out + m.text + kFieldSeparator;
            } else if (!restOfMessage) {
                out += m.text;
            }
        } else {
            out += Str(static_cast<int64_t>(m.numbers[static_cast<std::size_t>(piece)]));
        }
        out += kFieldSeparator;
    }
    // Piece 13 was left empty above; piece 17 is written as 0, which the parse drops, and the text
    // goes to piece 18, which the parse takes whole.
    if (restOfMessage) {
        out += "0";
        out += kFieldSeparator;
        out += m.text;
        out += kFieldSeparator;
    }
    return out;
}

int32_t NetFieldReader::Raw(int field) const
{
    // A text piece or an index outside 1..16 throws instead of being recorded, so it never shows
    // in Error().
    if (field < 1 || field > kLastNumberField || field == 13 || field == 14)
        throw std::logic_error("field " + std::to_string(field) + " is not a number field");
    return message_.numbers[static_cast<std::size_t>(field)];
}

void NetFieldReader::Fail(int field, int32_t value, const std::string& range)
{
    if (!error_.empty()) return;
    const MessageLayout* layout = FindMessageLayout(message_.code);
    const std::string name = layout ? std::string(layout->name) : "message " + std::to_string(message_.code);
    // Only the first failure is kept, e.g. "<name> field 3: 40000 is outside -32768..32767".
    error_ = name + " field " + std::to_string(field) + ": " + std::to_string(value) + " is outside " + range;
}

int16_t NetFieldReader::Int16(int field)
{
    const int32_t v = Raw(field);
    // The value returned on failure is 0, so a receiver must test Ok() before it uses any field.
    if (v < INT16_MIN || v > INT16_MAX) {
        Fail(field, v, "-32768..32767");
        return 0;
    }
    return static_cast<int16_t>(v);
}

}  // namespace kav
