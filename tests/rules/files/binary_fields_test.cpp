// Little-endian fields of the binary data files.
#include <gtest/gtest.h>

#include "rules/files/binary_fields.h"

using namespace kav;

TEST(BinaryFields, ReadsLittleEndianIntegersFloatsAndWholeTexts)
{
    // Fourteen bytes: three 2-byte integers, a 4-byte float and a 4-byte text, so Remaining() ends
    // at 0 and the text keeps its trailing spaces.
    const std::string bytes("\xFF\xFF\x34\x12\x00\x80\x00\x00\xB0\x40" "ab  ", 14);
    BinaryReader r(bytes);
    EXPECT_EQ(r.Int16(), -1);
    EXPECT_EQ(r.Int16(), 0x1234);
    EXPECT_EQ(r.Int16(), -32768);
    EXPECT_EQ(r.Single(), 5.5f);
    EXPECT_EQ(r.Text<4>().Text(), "ab  ");
    EXPECT_EQ(r.Remaining(), 0u);
}

TEST(BinaryFields, AReadPastTheEndIsAnErrorAndConsumesNothing)
{
    // After the first Int16 only one byte is left, too few for any later read. Each of the three
    // reads throws TruncatedData and leaves Position() at 2.
    BinaryReader r(std::string_view("\x01\x02\x03", 3));
    EXPECT_EQ(r.Int16(), 0x0201);
    EXPECT_THROW(r.Int16(), TruncatedData);
    EXPECT_THROW(r.Single(), TruncatedData);
    EXPECT_THROW(r.Text<2>(), TruncatedData);
    EXPECT_EQ(r.Position(), 2u);
}

TEST(BinaryFields, WriterProducesWhatTheReaderReads)
{
    BinaryWriter w;
    w.Int16(-2);
    w.Single(-0.25f);
    w.Text(FixedText<3>("x"));
    // FixedText<3> pads "x" with spaces to three bytes, so the output is 2 + 4 + 3 = 9 bytes.
    EXPECT_EQ(w.Bytes(), std::string("\xFE\xFF\x00\x00\x80\xBE" "x  ", 9));
}
