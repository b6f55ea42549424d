// The game's reference data as the running program holds it: the aircraft types and the
// special events, read from their files at start-up and never part of a saved campaign.
#pragma once

#include <string>

#include "ports/records/aircraft_type.h"
#include "ports/records/special_event.h"

namespace kav {

struct ReferenceData {
    AircraftTypeTable AircraftTypes;  // by aircraft type id 0..75; 0 an empty slot
    SpecialEventTable SpecialEvents;  // by event number 1..15
    std::string AircraftFilePath;     // set by start-up before the aircraft file is read

    bool operator==(const ReferenceData&) const = default;
};

}  // namespace kav
