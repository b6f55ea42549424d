// Building peer messages from the table of codes: the texts the peer and the recorded night see.
#include "rules/protocol/message_codec.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace kav {
namespace {

TEST(NetMessage, WritesTheCodeAndEveryFieldWithTheSeparatorNumbersAsStrWritesThem)
{
    // Each expected text splits "\xA6" from a following digit into its own literal, because a hex
    // escape would otherwise take that digit in as part of the byte and no longer end at the
    // separator.
    struct Case { std::string built, expected; } cases[] = {
        {NetMessage(MessageCode::ClockAdvance).Finish(), "231\xA6"},
        {NetMessage(MessageCode::Weather).Number(40).Number(2).Number(3).Number(int16_t{-1}).Finish(),
         "220\xA6 40\xA6 2\xA6 3\xA6-1\xA6"},
        {NetMessage(MessageCode::RaidWaypoint).Number(12).Number(150.5f).Number(-3.0f).Number(31).Finish(),
         "43\xA6 12\xA6 150.5\xA6-3\xA6 31\xA6"},
        // The night's lines carry a bare 0 and the text unchanged, blanks included.
        {NetMessage(MessageCode::NightMessage).BareNumber(0).Text("  Raid detected ").Finish(),
         "250\xA6" "0\xA6  Raid detected \xA6"},
        {NetMessage(MessageCode::DiaryLine).BareNumber(0).Text("").Finish(), "260\xA6" "0\xA6\xA6"},
    };
    // The expected texts show the layout: every piece, the code included, ends in the separator
    // 0xA6. Number puts a blank before a non-negative value and a minus before a negative one, so
    // 40 becomes " 40", -3.0f becomes "-3" and 150.5f becomes " 150.5". The code itself and
    // BareNumber get no blank.
    for (const Case& c : cases) EXPECT_EQ(c.built, c.expected);
}

// A missing field is caught only by Finish. A field too many, or one of the wrong kind, is caught
// by the Number or Text call that adds it. An unknown code is caught when the message is built.
TEST(NetMessage, AMessageThatDoesNotFitItsRowInTheTableIsRefused)
{
    EXPECT_THROW(NetMessage(MessageCode::Weather).Number(40).Finish(), std::logic_error) << "fields missing";
    EXPECT_THROW(NetMessage(MessageCode::ClockAdvance).Number(1), std::logic_error) << "a field too many";
    EXPECT_THROW(NetMessage(MessageCode::NightMessage).BareNumber(0).Number(1), std::logic_error)
        << "a number where the text goes";
    EXPECT_THROW(NetMessage(MessageCode::Weather).Text("40"), std::logic_error) << "a text where a number goes";
    EXPECT_THROW(NetMessage(static_cast<MessageCode>(229)), std::logic_error) << "nothing sends 229";
}

TEST(NetMessage, EveryCodeHasOneRow)
{
    std::set<int> codes;
    for (const MessageLayout& layout : kMessageTable) {
        EXPECT_TRUE(codes.insert(static_cast<int>(layout.code)).second) << layout.name;
        EXPECT_EQ(FindMessageLayout(static_cast<int>(layout.code)), &layout);
        // textFields is a bit mask by field position, so shifting it right by fields + 1 leaves
        // only the bits past the row's last field. A text marked beyond the row leaves a nonzero
        // result.
        EXPECT_EQ(layout.textFields >> (layout.fields + 1), 0u) << layout.name << ": a text past its last field";
    }
}

}  // namespace
}  // namespace kav
