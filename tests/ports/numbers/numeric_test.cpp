// The numeric conventions every rule and file relies on.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "ports/numbers/numeric.h"

using namespace kav;

TEST(Store16, RoundsHalfToEvenAndRefusesOutOfRange)
{
    struct Case { double in; int out; } cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {1.5, 2}, {0.5, 0}, {-0.5, 0}, {2.4999, 2}, {-3.5, -4},
        {32767.0, 32767}, {-32768.0, -32768}, {32767.4, 32767}, {-32768.5, -32768},
    };
    for (auto c : cases) EXPECT_EQ(Store16(c.in), c.out) << c.in;
    for (double bad : {32767.5, 32768.0, -32769.0, 40000.0}) {
        EXPECT_THROW(Store16(bad), NumericOverflow) << bad;
        EXPECT_FALSE(TryStore16(bad).has_value()) << bad;
    }
}

TEST(Int, IsTheFloorAlsoForNegatives)
{
    EXPECT_EQ(Int(-2.5), -3);
    EXPECT_EQ(Int(2.5), 2);
    EXPECT_EQ(Int(-0.1), -1);
    EXPECT_EQ(Int(-3.0), -3);
    EXPECT_EQ(Int(0.999999), 0);
}

TEST(Str, WritesALeadingBlankBeforeNonNegativeNumbers)
{
    struct Case { float in; const char* out; } singles[] = {
        {0.5f, " .5"}, {-2.25f, "-2.25"}, {100.0f, " 100"}, {0.0f, " 0"}, {-0.25f, "-.25"},
        {1.0f / 3.0f, " .3333333"}, {123456.789f, " 123456.8"}, {12345678.0f, " 12345680"},
        {5.5f, " 5.5"}, {-100.0f, "-100"}, {0.001f, " .001"},
        // Far from 1 the digits beyond the seventh are zeros, never the binary noise of a double.
        {3.4028235e38f, " 340282300000000000000000000000000000000"}, {1.0e-10f, " .0000000001"},
        {-1.234567e20f, "-123456700000000000000"},
    };
    for (auto c : singles) EXPECT_EQ(Str(c.in), c.out) << c.in;
    EXPECT_EQ(Str(5), " 5");
    EXPECT_EQ(Str(-5), "-5");
    EXPECT_EQ(Str(0), " 0");
    EXPECT_EQ(Str(int16_t{-32768}), "-32768");
    EXPECT_EQ(Str(0.1), " .1");
    EXPECT_EQ(StrTrim(0.5f), ".5");
}

TEST(FormatTenths, WritesOneDecimalWithoutLeadingOrTrailingZeros)
{
    struct Case { double in; const char* out; } cases[] = {
        {12.34, "12.3"}, {5.0, "5."}, {0.5, ".5"}, {0.0, "."}, {4.53, "4.5"}, {12.0, "12."},
        {0.04, "."}, {0.05, ".1"}, {99.96, "100."}, {-2.5, "-2.5"}, {100.25, "100.3"},
        // Beyond what 64 bits count in tenths: the whole digits and the point.
        {1e20, "100000000000000000000."}, {-1e17, "-100000000000000000."}, {123456789012345.67, "123456789012345.7"},
    };
    for (auto c : cases) EXPECT_EQ(FormatTenths(c.in), c.out) << c.in;
}

// The chart's figures never end on the point nor begin with it.
TEST(FormatOneDecimal, WritesADigitOnEitherSideOfThePoint)
{
    struct Case { double in; const char* out; } cases[] = {
        {6.0, "6.0"}, {3.0, "3.0"}, {0.0, "0.0"}, {0.5, "0.5"}, {0.04, "0.0"}, {4.53, "4.5"}, {12.34, "12.3"},
        {99.96, "100.0"}, {-2.5, "-2.5"}, {-0.25, "-0.3"}, {-0.04, "0.0"}, {1e20, "100000000000000000000.0"},
    };
    for (auto c : cases) EXPECT_EQ(FormatOneDecimal(c.in), c.out) << c.in;
}

// The front end adopts the user's locale, and a German one writes the decimal point as a comma;
// these texts go into game files (comma-separated) and peer messages, so they must not follow it.
TEST(Str, IgnoresTheLocalesDecimalComma)
{
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    const char* commaLocale = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8", "fr_FR"}) {
        if (std::setlocale(LC_ALL, name) && std::localeconv()->decimal_point[0] == ',') {
            commaLocale = name;
            break;
        }
    }
    if (!commaLocale) {
        std::setlocale(LC_ALL, previous.c_str());
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    const std::string single = Str(1.5f), dbl = Str(-0.25), trimmed = StrTrim(123.75f), tenths = FormatTenths(12.34);
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(single, " 1.5") << commaLocale;
    EXPECT_EQ(dbl, "-.25") << commaLocale;
    EXPECT_EQ(trimmed, "123.75") << commaLocale;
    EXPECT_EQ(tenths, "12.3") << commaLocale;
}
