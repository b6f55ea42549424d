// Reading and writing the preferences file.
#include "rules/reference/preferences.h"

#include <array>

#include "rules/files/binary_fields.h"

namespace kav {

namespace {

// The saved values in the order the file holds them, which is neither the order of the
// defaults nor that of the options window's check boxes.
std::array<int16_t PreferenceFlags::*, PreferenceValueCount> constexpr SavedInFileOrder{
    &PreferenceFlags::SoundOn,    &PreferenceFlags::VideosOn,    &PreferenceFlags::OpeningVideoOn,
    &PreferenceFlags::ShowRanges, &PreferenceFlags::GermanPause, &PreferenceFlags::PreferenceSpare};

}  // namespace

void SetPreferenceDefaults(PreferenceFlags& p)
{
    p.SoundOn = -1;
    p.VideosOn = -1;
    p.GermanUnitsVisible = -1;
    p.OpeningVideoOn = -1;
    p.ShowRanges = -1;
    p.GermanPause = 0;
}

int DecodePreferences(std::string_view bytes, PreferenceFlags& p)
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

std::string EncodePreferences(const PreferenceFlags& p)
{
    BinaryWriter w;
    for (auto field : SavedInFileOrder) w.Int16(p.*field);
    return w.Take();
}

std::string OverlayPreferences(std::string_view existing, const PreferenceFlags& p)
{
    std::string bytes = EncodePreferences(p);
    if (existing.size() > bytes.size()) bytes += existing.substr(bytes.size());
    return bytes;
}

}  // namespace kav
