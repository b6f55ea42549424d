// What the information window and the unit command panel keep between clicks: the list shown,
// its row counts and sort column, the row and Staffel selected, the airplane data window's two
// types, and the replacement controls' mode and pool. Part of the window layer's own state
// (window_state.h): no rule reads it, and none of it is saved with the game.
#pragma once

#include <cstdint>
#include <string>

namespace kav {

// InfoSortColumn codes: what the lists of the information window are sorted by.
namespace SortColumn {
inline constexpr int16_t UnitName = 0, Effectiveness = 1, InRepair = 2, AircraftType = 3, Morale = 4;
inline constexpr int16_t Experience = 5, Aces = 6, Airfield = 7, Status = 8, UnitIndexOrder = 100;
inline constexpr int16_t CityName = 10, CitySize = 11, CityDamage = 12, CityFlak = 13;
inline constexpr int16_t AirfieldName = 14, AirfieldStatus = 15, AirfieldOccupant = 16;
}  // namespace SortColumn

// InfoListKind codes.
namespace InfoList {
inline constexpr int16_t Weather = 0, Airfields = 1, Cities = 2, Units = 3, Nothing = 4, SpecialEvents = 5;
}  // namespace InfoList

// ReplaceMode codes.
namespace ReplaceModeCode {
inline constexpr int16_t None = 0, Replacement = 3, ChangeType = 4;
}  // namespace ReplaceModeCode

// SelectedTarget and RepeatAction are in WindowState itself, UnitListCount in the game's work lists.
struct InfoWindowState {
    int16_t SelectedStaffel = 0;  // Staffel slot 1..4 of SelectedUnit; British squadrons use 1
    int16_t UnitListRow = 0;      // row of SelectedUnit in the unit list, from 1
    int16_t TargetListCount = 0;  // rows in TargetListMap
    int16_t InfoSortColumn = 0;   // see SortColumn
    int16_t UnitListResort = 0;   // -1: collect and sort the units before the list is drawn
    int16_t PlaneDataType = 0;          // aircraft type of the data window's left half
    int16_t PlaneDataProposedType = 0;  // and of its right half
    std::string InfoMessage;            // what Info_Msg shows

    // The replacement controls.
    int16_t ReplaceMode = 0;      // see ReplaceModeCode
    int16_t ReequipPending = 0;   // -1 until the first assignment in change-type mode
    int16_t StaffelType = 0;      // the Staffel's aircraft type when the mode was entered
    int16_t PoolClass = 0;        // aircraft family that assignments draw from
    int16_t PoolCount = 0;        // that pool's count when last refreshed
    std::string PoolLabel;        // its caption
    int16_t ProposedType = 0;     // type chosen in the type list; 0 when no type changes

    bool operator==(const InfoWindowState&) const = default;
};

}  // namespace kav
