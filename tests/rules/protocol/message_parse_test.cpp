// Reading received peer messages: what the receiver gets from a text, and what it refuses.
#include "rules/protocol/message_parse.h"

#include <gtest/gtest.h>

#include <string>

#include "rules/protocol/message_codec.h"

namespace kav {
namespace {

// Writes the broken bar as "|" so that the cases read like the messages.
std::string Bars(std::string text)
{
    // Each '|' becomes the separator, so no case can hold a real '|' in its text.
    for (char& c : text)
        if (c == '|') c = kFieldSeparator;
    return text;
}

// A failed parse is reported with its error text, and an empty message is returned so the loop
// goes on with the remaining cases.
ParsedNetMessage MustParse(const std::string& text)
{
    NetParseResult r = ParseNetMessage(text);
    EXPECT_TRUE(r.message.has_value()) << text << ": " << r.error;
    return r.message.value_or(ParsedNetMessage{});
}

TEST(ParseNetMessage, ReadsTheCodeAndNumberFields)
{
    struct Case {
        const char* text;
        int code;
        // numbers[0] holds the code, so fields 1 to 4 are numbers[1] to numbers[4].
        std::array<int, 4> fields;  // fields 1 to 4
    } cases[] = {
        {"43| 31| 13| 512.5| 300|", 43, {31, 13, 512, 300}},
        {"150| 1|", 150, {1, 0, 0, 0}},
        {"150|1|", 150, {1, 0, 0, 0}},
        {"24|1| 1 7|", 24, {1, 17, 0, 0}},          // blanks anywhere are skipped
        {"24|\t-\n3|+4|", 24, {-3, 4, 0, 0}},
        {"1|&H1F|&O17|&h10|", 1, {31, 15, 16, 0}},
        {"1|1E2|1D3|2.5E1|-1e-1|", 1, {100, 1000, 25, 0}},
        {"1|2.5|3.5|-0.5|-2.5|", 1, {2, 4, 0, -2}},   // halves to the even neighbour
        {"1|12abc|abc|||", 1, {12, 0, 0, 0}},         // a leading number, or 0
        {"1|1E|.5|1.5E-999|0.0000E999999|", 1, {1, 0, 0, 0}},
        {"1|-32768.5|32767|40000|", 1, {-32768, 32767, 40000, 0}},  // 32 bits kept; receivers check
        {"20| 5| 7", 20, {5, 0, 0, 0}},              // the last piece lacks its separator
        {"no separator at all", 0, {0, 0, 0, 0}},
        {"", 0, {0, 0, 0, 0}},
    };
    // Traced cases: &H1F is 31 in hex and &O17 is 15 in octal. Halves round to the even neighbour,
    // so 3.5 gives 4, -0.5 gives 0 and -32768.5 gives -32768. "1E" keeps only its leading 1, and
    // an underflowing 1.5E-999 reads as 0 rather than failing. A text without any separator, or an
    // empty one, still parses to code 0.
    for (const Case& c : cases) {
        const ParsedNetMessage m = MustParse(Bars(c.text));
        EXPECT_EQ(m.code, c.code) << c.text;
        for (int f = 1; f <= 4; ++f) EXPECT_EQ(m.numbers[static_cast<std::size_t>(f)], c.fields[f - 1]) << c.text << " field " << f;
    }
}

TEST(ParseNetMessage, ReadsTheTexts)
{
    struct Case {
        std::string text, expectedText, expectedText2;
        int field1;
    } cases[] = {
        {Bars("6|1|0|0|0|0|0|0|0|0|0|0|0|Let's Play...|Host|"), "Let's Play...", "Host", 1},
        // The night's line ends the parse: its digits never make the message fail.
        {Bars("250| 2|40000 bombers|99999999|"), "40000 bombers", "", 2},
        {Bars("260|0|  a line, blanks kept |"), "  a line, blanks kept ", "", 0},
        // The long form of a game-file line: everything from piece 18 on, less the last character.
        {Bars("2|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|left|right|"), Bars("left|right"), "0", 0},
        {Bars("2|0|0|0|0|0|0|0|0|0|0|0|0|early|0|0|0|0|late|"), "late", "0", 0},
    };
    // For code 2 the text is taken from piece 18 on, so "early" in piece 13 is passed over.
    for (const Case& c : cases) {
        const ParsedNetMessage m = MustParse(c.text);
        EXPECT_EQ(m.text, c.expectedText) << c.text;
        EXPECT_EQ(m.text2, c.expectedText2) << c.text;
        EXPECT_EQ(m.numbers[1], c.field1) << c.text;
    }
}

// Pieces are counted from 0, which is the code, and the error names the piece that failed. The
// code itself is refused at 40000 while a field of 40000 is kept. For code 2, piece 17 is refused
// at 32768.
TEST(ParseNetMessage, RefusesNumbersBeyondTheirRangeNamingThePiece)
{
    struct Case {
        std::string text, piece;
    } cases[] = {
        {Bars("1|1E999|"), "piece 1"},
        {Bars("1|0|&H" + std::string(20, 'F') + "|"), "piece 2"},
        {Bars("1|" + std::string(400, '9') + "|"), "piece 1"},
        {Bars("1|2147483648|"), "piece 1"},
        {Bars("40000|"), "piece 0"},
        {Bars("1|0|0|0|0|0|0|0|0|0|0|0|0|t|u|0|0|32768|"), "piece 17"},
    };
    for (const Case& c : cases) {
        const NetParseResult r = ParseNetMessage(c.text);
        EXPECT_FALSE(r.message.has_value()) << c.text;
        EXPECT_NE(r.error.find(c.piece), std::string::npos) << r.error;
    }
    // The 32-bit limits themselves are accepted, so 2147483648 in the cases above is the first
    // value refused.
    EXPECT_TRUE(ParseNetMessage(Bars("1|2147483647|-2147483648|")).message.has_value());
}

TEST(NetFieldReader, HandsOutOnlyCheckedFieldsAndRemembersTheFirstFault)
{
    // 32767.5 rounds to the even 32768, which is out of range, while -32768.5 rounds to -32768,
    // which is in range.
    const ParsedNetMessage m = MustParse(Bars("43|32767.5|-32768.5|7|2000000|"));
    NetFieldReader reader(m);
    EXPECT_EQ(reader.Int16(2), -32768);
    EXPECT_EQ(reader.Int16(3), 7);
    EXPECT_TRUE(reader.Ok());
    // An out-of-range field reads as 0 and marks the reader failed. Field 4 (2000000) fails as
    // well, but Error still names field 1, the first fault.
    EXPECT_EQ(reader.Int16(1), 0);
    EXPECT_EQ(reader.Int16(4), 0);
    EXPECT_FALSE(reader.Ok());
    EXPECT_EQ(reader.Error(), "RaidWaypoint field 1: 32768 is outside -32768..32767");
    // Asking a text field for a number is a mistake in the calling code, not in the peer's
    // message, so it throws instead of being recorded.
    EXPECT_THROW(reader.Int16(13), std::logic_error) << "field 13 is a text";
}

TEST(FormatNetMessage, RebuildsATextThatParsesBackToTheSameMessage)
{
    const std::string texts[] = {
        Bars("43| 31| 13| 512.5| 300|"),
        Bars("6|1|0|0|0|0|0|0|0|0|0|0|0|Let's Play...|Host|5|-6|"),
        Bars("250| 2|40000 bombers|"),
        Bars("2|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|left|right|"),
        Bars("1|2147483647|"),
    };
    for (const std::string& text : texts) {
        const ParsedNetMessage m = MustParse(text);
        // The parsed messages are compared rather than the texts, so the test holds whatever
        // blanks or number spellings FormatNetMessage writes.
        EXPECT_EQ(MustParse(FormatNetMessage(m)), m) << text;
    }
}

}  // namespace
}  // namespace kav
