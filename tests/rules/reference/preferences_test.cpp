// The preferences file: six 16-bit values in their own order.
#include <gtest/gtest.h>

#include "rules/reference/preferences.h"

using namespace kav;

namespace {
// Four values of -1 (0xFFFF, on) followed by two zero values, twelve bytes in all.
const std::string Defaults("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x00\x00\x00\x00", 12);
}

TEST(PreferencesFile, ReadsTheSixValuesInFileOrder)
{
    PreferenceFlags p;
    SetPreferenceDefaults(p);
    // Cleared first so the check at the end shows that decoding leaves this field, which the file
    // does not hold, untouched.
    p.GermanUnitsVisible = 0;
    const std::string bytes("\xFF\xFF\x00\x00\xFF\xFF\xFF\xFF\x00\x00\x00\x00", 12);
    // The result counts the 16-bit values read; here the second value is zero, so only VideosOn
    // comes out off.
    EXPECT_EQ(DecodePreferences(bytes, p), 6);
    EXPECT_EQ(p.SoundOn, -1);
    EXPECT_EQ(p.VideosOn, 0);
    EXPECT_EQ(p.OpeningVideoOn, -1);
    EXPECT_EQ(p.ShowRanges, -1);
    EXPECT_EQ(p.GermanPause, 0);
    EXPECT_EQ(p.PreferenceSpare, 0);
    EXPECT_EQ(p.GermanUnitsVisible, 0) << "not part of the file";

    // Values other than on and off stay as read, the spare included.
    EXPECT_EQ(DecodePreferences(std::string("\x01\x00\x02\x00\x03\x00\x04\x00\x05\x00\x39\x30", 12), p), 6);
    EXPECT_EQ(p.SoundOn, 1);
    EXPECT_EQ(p.GermanPause, 5);
    EXPECT_EQ(p.PreferenceSpare, 12345);
    EXPECT_EQ(EncodePreferences(p), std::string("\x01\x00\x02\x00\x03\x00\x04\x00\x05\x00\x39\x30", 12));
}

TEST(PreferencesFile, TheDefaultsAreSavedAsTheySayAndGermanUnitsVisibleStartsOn)
{
    PreferenceFlags p;
    p.PreferenceSpare = 0;
    SetPreferenceDefaults(p);
    EXPECT_EQ(p.GermanUnitsVisible, -1);
    EXPECT_EQ(EncodePreferences(p), Defaults);
}

TEST(PreferencesFile, AShortFileSetsOnlyItsWholeValues)
{
    PreferenceFlags p;
    SetPreferenceDefaults(p);
    // Five bytes hold two whole values; the odd fifth byte is ignored, so OpeningVideoOn keeps its
    // default.
    EXPECT_EQ(DecodePreferences(std::string("\x00\x00\x00\x00\x00", 5), p), 2);
    EXPECT_EQ(p.SoundOn, 0);
    EXPECT_EQ(p.VideosOn, 0);
    EXPECT_EQ(p.OpeningVideoOn, -1);
    EXPECT_EQ(DecodePreferences("", p), 0);
}

TEST(PreferencesFile, SavingKeepsWhatALongerFileHoldsAfterTwelveBytes)
{
    PreferenceFlags p;
    SetPreferenceDefaults(p);
    const std::string longer = std::string(12, '\0') + "tail\x01";
    // Only the first twelve bytes are replaced, and the tail after them is written back unchanged.
    EXPECT_EQ(OverlayPreferences(longer, p), Defaults + "tail\x01");
    EXPECT_EQ(OverlayPreferences("", p), Defaults);
    // A file shorter than twelve bytes is dropped entirely rather than partly overwritten.
    EXPECT_EQ(OverlayPreferences("short", p), Defaults);
}
