// The aircraft-type table: every type of aircraft the two air forces fly, filled once at
// start-up from the game's aircraft file and read everywhere afterwards. Ids 1..75 come from the
// file; id 0 stands for an empty Staffel slot and stays empty.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "ports/records/aircraft_type.h"
#include "ports/records/reference_data.h"

namespace kav {

// The aircraft file: 75 records of 98 bytes, nothing before, between or after them.
inline constexpr std::size_t AircraftRecordSize = 98;
inline constexpr std::size_t AircraftFileSize = AircraftRecordSize * LastAircraftType;  // 7,350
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
