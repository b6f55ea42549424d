// The special-event table: the fifteen events one of which is drawn each week, filled once at
// start-up from the game's events file. Play may overwrite a drawn event's text in memory; only
// a restart of the program brings the file's text back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "ports/records/reference_data.h"
#include "ports/records/special_event.h"

namespace kav {

// The events file: the 16-bit command-point value, then 15 records of 156 bytes.
inline constexpr std::size_t EventRecordSize = 156;
inline constexpr std::size_t EventsFileSize = 2 + EventRecordSize * LastSpecialEvent;  // 2,342
inline constexpr std::string_view EventsFileName = "data/Events.dat";

// What an events file yielded: whether the leading value was there, and how many whole event
// records were copied into the table (15 for a complete file).
struct EventsFileRead {
    bool eventCPRead = false;
    int eventsCopied = 0;
    bool Complete() const { return eventCPRead && eventsCopied == LastSpecialEvent; }
};

// Reads the leading value into eventCP and the whole records into events 1, 2, ... in order.
// A record cut short by the end of the data is not copied; events beyond it keep what they held.
EventsFileRead DecodeEventsFile(std::string_view bytes, int16_t& eventCP, SpecialEventTable& events);

// The 2,342 bytes of an events file.
std::string EncodeEventsFile(int16_t eventCP, const SpecialEventTable& events);

}  // namespace kav
