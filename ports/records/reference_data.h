// The game's reference data as the running program holds it: the aircraft types and the
// special events, read from the installation's files at start-up and never part of a saved
// campaign. The rules read them and never write them: each table hands out only const elements.
// Its one way to write, Writable(), belongs to the loaders of the installation's files, the
// developers' editors and the set-up of tests; the one rule that uses it is the daylight losses
// event, which rewrites its own text for the rest of the run.
#pragma once

#include "ports/numbers/record_table.h"

namespace kav {

struct AircraftType;  // ports/records/aircraft_type.h
struct SpecialEvent;  // ports/records/special_event.h

// The last aircraft type id and the last special event: the tables, the installation's files
// and the messages that name a type or an event all end there.
inline constexpr int LastAircraftType = 75;
inline constexpr int LastSpecialEvent = 15;

// Indexed 0..LastAircraftType by aircraft type id; 0 is never loaded.
using AircraftTypeTable = RecordTable<AircraftType, LastAircraftType, 1>;
// Indexed 1..LastSpecialEvent by event number (element 0 unused; CurrentEvent 0 means none).
using SpecialEventTable = RecordTable<SpecialEvent, LastSpecialEvent, 1>;

extern template class RecordTable<AircraftType, LastAircraftType, 1>;
extern template class RecordTable<SpecialEvent, LastSpecialEvent, 1>;

template <class Table>
class ReadOnlyTable {
public:
    static constexpr bool IsValid(long long i) { return Table::IsValid(i); }
    static constexpr bool InStorage(long long i) { return Table::InStorage(i); }
    static constexpr IndexRange Indices() { return Table::Indices(); }
    decltype(auto) operator[](long long i) const { return table_[i]; }
    auto begin() const { return table_.begin(); }
    auto end() const { return table_.end(); }
    operator const Table&() const { return table_; }
    const Table& Read() const { return table_; }

    // The table to fill or edit: for the loaders of the installation's files, the developers'
    // editors and tests' set-ups only.
    Table& Writable() { return table_; }

    bool operator==(const ReadOnlyTable&) const = default;

private:
    Table table_;
};

struct ReferenceData {
    ReadOnlyTable<AircraftTypeTable> AircraftTypes;  // by aircraft type id 0..75; 0 an empty slot
    ReadOnlyTable<SpecialEventTable> SpecialEvents;  // by event number 1..15

    bool operator==(const ReferenceData&) const = default;
};

}  // namespace kav
