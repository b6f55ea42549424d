// Reading and writing the events file, field by field.
#include "rules/reference/special_events.h"

#include "rules/files/binary_fields.h"

namespace kav {

EventsFileRead DecodeEventsFile(std::string_view bytes, int16_t& eventCP, SpecialEventTable& events)
{
    EventsFileRead result;
    BinaryReader r(bytes);
    // Fewer than two bytes leave eventCP and every event untouched, and the result reports nothing
    // read.
    if (!r.Has(2)) return result;
    eventCP = r.Int16();
    result.eventCPRead = true;
    // Each pass needs a whole 156-byte record left: with 2 + 156*3 + 100 bytes, events 1 to 3 are
    // copied and the loop stops.
    for (int k = 1; k <= LastSpecialEvent && r.Has(EventRecordSize); ++k) {
        SpecialEvent e;
        e.SIDE = r.Int16();
        e.VALUE = r.Int16();
        e.MSG = r.Text<150>();
        e.TYPE = r.Int16();
        events[k] = e;
        ++result.eventsCopied;
    }
    return result;
}

std::string EncodeEventsFile(int16_t eventCP, const SpecialEventTable& events)
{
    BinaryWriter w;
    // The leading value comes first, as the decoder expects, then events 1..15 in its field order.
    w.Int16(eventCP);
    for (int k = 1; k <= LastSpecialEvent; ++k) {
        const SpecialEvent& e = events[k];
        w.Int16(e.SIDE);
        w.Int16(e.VALUE);
        w.Text(e.MSG);
        w.Int16(e.TYPE);
    }
    return w.Take();
}

}  // namespace kav
