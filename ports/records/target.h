// One fixed object on the campaign map: an airfield, a city, a flak site or a radar site.
// Targets 1..100; the index is the target's identity everywhere.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "ports/numbers/checked_array.h"
#include "ports/numbers/fixed_text.h"
#include "ports/records/record_slots.h"

namespace kav {

struct Target {
    FixedText<20> Name;
    float X = 0.0f;  // large-map pixels; the overview map shows Int(value / 2)
    float Y = 0.0f;
    int16_t Kind = 0;  // 0 marks a free slot
    int16_t InitialSize = 0;
    int16_t CurrentSize = 0;
    // Eight industry slots 1..8 (element 0 unused); the game file lists them slot by slot.
    CheckedArray<int16_t, 8> IndustryType;
    CheckedArray<int16_t, 8> IndustryInitial;
    CheckedArray<int16_t, 8> IndustryCurrent;
    int16_t RadarRange = 0;
    int16_t Flak = 0;
    int16_t FlakMax = 0;
    int16_t Condition = 0;  // airfield condition in percent, 100 intact
    int16_t RadarEffect = 0;
    int16_t StationedUnit = 0;  // airfield: Units index based here; mirrors Unit.BaseAirfield
    int16_t MapArea = 0;
    int16_t FlightPulses = 0;
    int16_t RouteGroup = 0;
    int16_t TimesBombed = 0;
    int16_t PulsesToTarget = 0;

    bool operator==(const Target&) const = default;
};

inline constexpr int IndustrySlots = 8;

// Target.Kind codes.
namespace KindCode {
inline constexpr int16_t None = 0;
inline constexpr int16_t Airfield = 1;
inline constexpr int16_t City = 2;
inline constexpr int16_t FlakSite = 3;
inline constexpr int16_t RadarSite = 4;
}  // namespace KindCode

inline constexpr std::array<std::string_view, 5> TargetKindTexts{
    "None", "Airfield", "City", "Flak Site", "Radar Site"};

// Target.IndustryType codes in the order of the editor's list (the planner filters by them).
inline constexpr std::array<std::string_view, 14> IndustryTypeTexts{
    "None",        "Aircraft Factory", "Armaments", "Ball Bearings", "Chemicals",
    "Electricity", "Petroleum",        "Railyards", "Rubber",        "Shipyard",
    "Steel",       "U-Boat",           "V-Weapons Launch Site",      "V-Weapons Research Site"};

// The text of a target kind; empty for a code without one.
std::string_view TargetKindName(int code);

}  // namespace kav
