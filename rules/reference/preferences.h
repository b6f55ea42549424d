// The preferences file, which keeps the player's options from one run to the next: six 16-bit
// values, the five saved option flags (-1 on, 0 off) and a spare. GermanUnitsVisible is an
// option of the running program only and is never saved.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "ports/records/play_state.h"

namespace kav {

inline constexpr int PreferenceValueCount = 6;
inline constexpr std::size_t PreferencesFileSize = 2 * PreferenceValueCount;  // 12
inline constexpr std::string_view PreferencesFileName = "data/KAV.dat";

// The options as they stand before the preferences file is read at start-up: sound, game
// videos, German units visible, opening video and range rings on, German pause off. The spare
// value is left as it is.
void SetPreferenceDefaults(PreferenceFlags& p);

// Reads the saved values in file order (SoundOn, VideosOn, OpeningVideoOn, ShowRanges,
// GermanPause, PreferenceSpare) and returns how many whole values the bytes held (6 for a
// complete file); the values beyond keep what they held. Nothing is tested or clamped, and
// bytes after the twelfth are ignored.
int DecodePreferences(std::string_view bytes, PreferenceFlags& p);

// The twelve bytes of the saved values, in file order.
std::string EncodePreferences(const PreferenceFlags& p);

// A preferences file's new contents: the saved values over its first twelve bytes, whatever
// follows them kept as it was.
std::string OverlayPreferences(std::string_view existing, const PreferenceFlags& p);

}  // namespace kav
