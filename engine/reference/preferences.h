// The player's options, kept from one run to the next in the preferences file: five on/off
// flags (-1 on, 0 off) and a spare value, six 16-bit values in all. GermanUnitsVisible is an
// option of the running program only and is never saved.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kav {

struct Preferences {
    int16_t SoundOn = -1;
    int16_t VideosOn = -1;
    int16_t GermanUnitsVisible = -1;  // not saved: on at every start
    int16_t OpeningVideoOn = -1;
    int16_t ShowRanges = -1;
    int16_t GermanPause = 0;
    int16_t PreferenceSpare = 0;      // only loaded and saved
};

inline constexpr int PreferenceValueCount = 6;
inline constexpr std::size_t PreferencesFileSize = 2 * PreferenceValueCount;  // 12
inline constexpr std::string_view PreferencesFileName = "data/KAV.dat";

// Reads the saved values in file order (SoundOn, VideosOn, OpeningVideoOn, ShowRanges,
// GermanPause, PreferenceSpare) and returns how many whole values the bytes held (6 for a
// complete file); the values beyond keep what they held. Nothing is tested or clamped, and
// bytes after the twelfth are ignored.
int DecodePreferences(std::string_view bytes, Preferences& p);

// The twelve bytes of the saved values, in file order.
std::string EncodePreferences(const Preferences& p);

// A preferences file's new contents: the saved values over its first twelve bytes, whatever
// follows them kept as it was.
std::string OverlayPreferences(std::string_view existing, const Preferences& p);

}  // namespace kav
