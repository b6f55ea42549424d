// Reading and writing the aircraft file, field by field.
#include "rules/reference/aircraft_types.h"

#include "rules/files/binary_fields.h"

namespace kav {

AircraftType DecodeAircraftRecord(std::string_view record)
{
    // Fields are read in exactly the order and widths that EncodeAircraftRecord writes them;
    // moving or resizing one here shifts every field after it and breaks the round trip.
    BinaryReader r(record);
    AircraftType t;
    t.NAME = r.Text<20>();
    t.IMAGE = r.Text<40>();
    t.TYPE = r.Int16();
    t.RANGE = r.Int16();
    t.RANGEMIN = r.Int16();
    t.SIDE = r.Int16();
    t.SPEED = r.Int16();
    t.SPARE = r.Int16();
    t.BOMB = r.Single();
    t.BOMBMIN = r.Single();
    t.GUN1 = r.Int16();
    t.GUN2 = r.Int16();
    t.GUN3 = r.Int16();
    t.EW1 = r.Int16();
    t.EW2 = r.Int16();
    t.EW3 = r.Int16();
    t.EW4 = r.Int16();
    t.ATURN = r.Int16();
    t.BTYPE = r.Int16();
    return t;
}

std::string EncodeAircraftRecord(const AircraftType& t)
{
    BinaryWriter w;
    w.Text(t.NAME);
    w.Text(t.IMAGE);
    w.Int16(t.TYPE);
    w.Int16(t.RANGE);
    w.Int16(t.RANGEMIN);
    w.Int16(t.SIDE);
    w.Int16(t.SPEED);
    w.Int16(t.SPARE);
    w.Single(t.BOMB);
    w.Single(t.BOMBMIN);
    w.Int16(t.GUN1);
    w.Int16(t.GUN2);
    w.Int16(t.GUN3);
    w.Int16(t.EW1);
    w.Int16(t.EW2);
    w.Int16(t.EW3);
    w.Int16(t.EW4);
    w.Int16(t.ATURN);
    w.Int16(t.BTYPE);
    return w.Take();
}

int DecodeAircraftFile(std::string_view bytes, AircraftTypeTable& table)
{
    int copied = 0;
    for (int k = 1; k <= LastAircraftType; ++k) {
        // Record k starts (k-1)*98 bytes in: id 1 at 0, id 2 at 98, id 3 at 196.
        const std::size_t start = AircraftRecordSize * static_cast<std::size_t>(k - 1);
        // The first record that would run past the end stops the loop, so 500 bytes copy ids 1 to
        // 5 and leave ids 6 onward as they were.
        if (bytes.size() < start + AircraftRecordSize) break;
        AircraftType t = DecodeAircraftRecord(bytes.substr(start, AircraftRecordSize));
        // The spare field has no meaning in the game and is never taken into the table.
        t.SPARE = 0;
        table[k] = t;
        ++copied;
    }
    return copied;
}

std::string EncodeAircraftFile(const AircraftTypeTable& table)
{
    std::string bytes;
    bytes.reserve(AircraftFileSize);
    // Id 0 is skipped, so the bytes hold only ids 1..75 in order, each record in the decoder's
    // field order.
    for (int k = 1; k <= LastAircraftType; ++k) bytes += EncodeAircraftRecord(table[k]);
    return bytes;
}

}  // namespace kav
