// Reading and writing the preferences file.
#include "engine/reference/preferences.h"

#include <array>

#include "engine/files/binary_fields.h"

namespace kav {

namespace {

// The saved values in the order the file holds them, which is neither the order of the
// defaults nor that of the options window's check boxes.
std::array<int16_t Preferences::*, PreferenceValueCount> constexpr SavedInFileOrder{
    &Preferences::SoundOn,    &Preferences::VideosOn,    &Preferences::OpeningVideoOn,
    &Preferences::ShowRanges, &Preferences::GermanPause, &Preferences::PreferenceSpare};

}  // namespace

int DecodePreferences(std::string_view bytes, Preferences& p)
{
    BinaryReader r(bytes);
    int read = 0;
    for (auto field : SavedInFileOrder) {
        if (!r.Has(2)) break;
        p.*field = r.Int16();
        ++read;
    }
    return read;
}

std::string EncodePreferences(const Preferences& p)
{
    BinaryWriter w;
    for (auto field : SavedInFileOrder) w.Int16(p.*field);
    return w.Take();
}

std::string OverlayPreferences(std::string_view existing, const Preferences& p)
{
    std::string bytes = EncodePreferences(p);
    if (existing.size() > bytes.size()) bytes += existing.substr(bytes.size());
    return bytes;
}

}  // namespace kav
