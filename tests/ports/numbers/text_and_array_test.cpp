// Fixed-length texts and the checked arrays with the game's index ranges.
#include <gtest/gtest.h>

#include "ports/numbers/checked_array.h"
#include "ports/numbers/fixed_text.h"

using namespace kav;

// A FixedText<6> always holds six characters: blanks when default-built, shorter texts padded on
// the right, longer ones cut to their first six.
TEST(FixedText, PadsWithBlanksAndCutsWhatIsTooLong)
{
    FixedText<6> t;
    EXPECT_EQ(t.Text(), "      ");
    t = "abc";
    EXPECT_EQ(t.Text(), "abc   ");
    EXPECT_EQ(t.Trimmed(), "abc");
    t = "abcdefgh";
    EXPECT_EQ(t.Text(), "abcdef");
    t = "  x y ";
    EXPECT_EQ(t.Trimmed(), "x y");
    EXPECT_EQ(t.RTrimmed(), "  x y");
    FixedText<3> w("\xA6\xE9z");  // Windows-1252 bytes are kept as they are
    EXPECT_EQ(w.Text(), "\xA6\xE9z");
    // Comparison sees the padded text, so "ab" and "ab  " are equal.
    EXPECT_EQ(FixedText<4>("ab"), FixedText<4>("ab  "));
}

TEST(CheckedArray, AllowsElementZeroButNotBeyondTheRange)
{
    CheckedArray<int, 200> units;
    // Access accepts every index from 0 through 200, yet IsValid(0) is false unless a third
    // argument of 0 makes 0 the lower bound.
    units[0] = 1;
    units[200] = 2;
    EXPECT_EQ(units[200], 2);
    EXPECT_THROW(units[201], IndexError);
    EXPECT_THROW(units[-1], IndexError);
    EXPECT_FALSE((CheckedArray<int, 200>::IsValid(0)));
    EXPECT_TRUE((CheckedArray<int, 200>::IsValid(1)));
    EXPECT_TRUE((CheckedArray<int, 75, 0>::IsValid(0)));
}
