// Reading a received peer message (or a line of a recorded night) into its code and fields.
//
// The text is the code and its fields, each ended by the broken bar 0xA6; a last piece without
// its separator is not read. Pieces 1 to 12, 15 and 16 are numbers, 13 and 14 texts, 17 a number
// that is read and dropped, 18 the rest of the message less its closing separator. A code whose
// row in kMessageTable (message_codec.h) marks a field other than 13 or 14 as a text takes that
// piece unchanged and ends the parse there, so a night's line that begins with digits can never
// make the message fail.
//
// The parse never throws and never carries anything out. Numbers are kept in 32 bits; receivers
// take them only through NetFieldReader, which checks each field against the range the receiver
// declares, so no number from a peer or a turn file reaches an array unchecked.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kav {

// The pieces that can hold a number: 1 to 12, 15 and 16 (13 and 14 are texts).
inline constexpr int kLastNumberField = 16;

struct ParsedNetMessage {
    int16_t code = 0;
    std::array<int32_t, kLastNumberField + 1> numbers{};  // [0] unused; missing fields read 0
    std::string text;   // field 13, field 18, or the text field of a code such as 250
    std::string text2;  // field 14

    bool operator==(const ParsedNetMessage&) const = default;
};

struct NetParseResult {
    std::optional<ParsedNetMessage> message;  // empty when the text was refused
    std::string error;                        // why, naming the piece
};

NetParseResult ParseNetMessage(std::string_view text);

// Reads one number piece the way the game reads numbers: blanks, tabs and line feeds skipped
// wherever they stand; a sign, digits, a point and an E or D exponent, or "&H"/"&O" for a
// hexadecimal or octal number; stops at the first other character; a piece without a leading
// number reads 0; rounded to the nearest whole number, halves to the even one. Empty when the
// value does not fit 32 bits.
std::optional<int32_t> ReadNetNumber(std::string_view piece);
// The same reading without the rounding: the leading number's value. Empty when it is 1e11 or
// more (in size), where ReadNetNumber is out of range anyway.
std::optional<double> ReadLeadingNumber(std::string_view piece);

// The rebuilt text of a parsed message, which parses back to the same message.
std::string FormatNetMessage(const ParsedNetMessage& message);

// The checked reads of a parsed message's fields. The first field out of its range is
// remembered; a receiver reads every field it uses first and carries out nothing unless Ok().
class NetFieldReader {
public:
    explicit NetFieldReader(const ParsedNetMessage& message) : message_(message) {}

    // A 16-bit field (-32768..32767); 0 when out of range.
    int16_t Int16(int field);

    bool Ok() const { return error_.empty(); }
    const std::string& Error() const { return error_; }

private:
    int32_t Raw(int field) const;
    void Fail(int field, int32_t value, const std::string& range);

    const ParsedNetMessage& message_;
    std::string error_;
};

}  // namespace kav
