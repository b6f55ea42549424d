// Feeds arbitrary bytes to the readers of the aircraft, events and preferences files. Whatever
// the bytes, a reader copies only whole records, and what it copied writes back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "rules/reference/aircraft_types.h"
#include "rules/reference/preferences.h"
#include "rules/reference/special_events.h"

using namespace kav;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    AircraftTypeTable aircraft;
    const int copied = DecodeAircraftFile(bytes, aircraft);
    if (copied < 0 || copied > LastAircraftType || static_cast<std::size_t>(copied) * AircraftRecordSize > size)
        std::abort();
    for (int k = 1; k <= copied; ++k) {
        if (aircraft[k].SPARE != 0) std::abort();
        // Every field except the spare one is kept byte for byte.
        const std::string record = EncodeAircraftRecord(aircraft[k]);
        const std::string_view original = bytes.substr(AircraftRecordSize * static_cast<std::size_t>(k - 1),
                                                       AircraftRecordSize);
        if (record.substr(0, 70) != original.substr(0, 70) || record.substr(72) != original.substr(72)) std::abort();
    }

    int16_t eventCP = 0;
    SpecialEventTable events;
    const EventsFileRead read = DecodeEventsFile(bytes, eventCP, events);
    if (read.Complete() && EncodeEventsFile(eventCP, events) != bytes.substr(0, EventsFileSize)) std::abort();

    PreferenceFlags prefs;
    if (DecodePreferences(bytes, prefs) == PreferenceValueCount &&
        OverlayPreferences(bytes, prefs) != bytes)
        std::abort();
    return 0;
}
