// One type of aircraft the two air forces fly, as the aircraft file describes it, and the table
// of all of them by type id. Filled once at start-up (rules/reference/aircraft_types.h reads it).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "ports/numbers/checked_array.h"
#include "ports/numbers/fixed_text.h"

namespace kav {

struct AircraftType {
    FixedText<20> NAME;   // shown with trailing blanks trimmed
    FixedText<40> IMAGE;  // leading number: the picture's resource number
    int16_t TYPE = 0;     // 1 single-engine fighter (Wilde Sau), 9 jamming aircraft
    int16_t RANGE = 0;    // endurance in pulses
    int16_t RANGEMIN = 0; // route length up to which the full bomb load is carried
    int16_t SIDE = 0;     // 1 British, 2 German
    int16_t SPEED = 0;
    int16_t SPARE = 0;    // in the file record only; never taken into the table
    float BOMB = 0;       // tons per aircraft at short range
    float BOMBMIN = 0;    // tons per aircraft at full range
    int16_t GUN1 = 0;     // forward firepower
    int16_t GUN2 = 0;     // upward-firing armament
    int16_t GUN3 = 0;     // defensive armament
    int16_t EW1 = 0;      // airborne radar of a night fighter
    int16_t EW2 = 0;
    int16_t EW3 = 0;
    int16_t EW4 = 0;
    int16_t ATURN = 0;    // week the type enters service
    int16_t BTYPE = 0;    // aircraft family 1..15, as Unit.PrimaryType

    bool operator==(const AircraftType&) const = default;
};

// The name the unit list and the unit panel show for an aircraft type id 0..50 (0 none), padded
// with blanks towards a column of 13 characters; empty for any other id. A fixed table of the
// game's own, not the aircraft file's NAME.
std::string_view Aircraft_Name(int id);

// The resource number of the type's picture: the leading number of its IMAGE text; none when
// the text does not start with one.
std::optional<int> AircraftPictureNumber(const AircraftType& type);

}  // namespace kav
