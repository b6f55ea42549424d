// The aircraft-type table: every type of aircraft the two air forces fly, filled once at
// start-up from the game's aircraft file and read everywhere afterwards. Ids 1..75 come from the
// file; id 0 stands for an empty Staffel slot and stays empty.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/checked_array.h"
#include "engine/core/fixed_text.h"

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

// Indexed 0..75 by aircraft type id; 0 is never loaded.
using AircraftTypeTable = CheckedArray<AircraftType, 75, 1>;

// The aircraft file: 75 records of 98 bytes, nothing before, between or after them.
inline constexpr int AircraftRecordCount = 75;
inline constexpr std::size_t AircraftRecordSize = 98;
inline constexpr std::size_t AircraftFileSize = AircraftRecordSize * AircraftRecordCount;  // 7,350
// Where the file lives under the installation folder.
inline constexpr std::string_view AircraftFileName = "data/aircraft.dat";

// Copies the whole records found in the bytes into ids 1, 2, ... in order and returns how many
// were copied (75 for a complete file). A record cut short by the end of the data is not copied,
// and ids beyond it keep what they held. Bytes after the 75th record are ignored.
int DecodeAircraftFile(std::string_view bytes, AircraftTypeTable& table);

// The 7,350 bytes of an aircraft file holding ids 1..75 of the table; SPARE is written as held.
std::string EncodeAircraftFile(const AircraftTypeTable& table);

// One record's 98 bytes, and back. Decoding takes every field as stored, SPARE included, so that
// the writer can be checked against the reader byte for byte.
std::string EncodeAircraftRecord(const AircraftType& type);
AircraftType DecodeAircraftRecord(std::string_view record);

}  // namespace kav
