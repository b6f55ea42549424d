// One RAF squadron or Luftwaffe Gruppe. Units 1..30 are the German Gruppen (unit n flies as
// mission slot n), 31..200 the British squadrons; the index is the unit's identity everywhere.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ports/numbers/checked_array.h"
#include "ports/numbers/fixed_text.h"
#include "ports/records/record_slots.h"
#include "ports/records/side.h"

namespace kav {

// The four Staffel slots of a unit, for `for (int k : StaffelSlots)`.
inline constexpr IndexRange StaffelSlots{1, 4};

struct Unit {
    FixedText<40> LongName;
    FixedText<20> Name;
    int16_t Side = 0;
    int16_t Spare1 = 0;
    int16_t Active = 0;  // a slot holds a unit when this is above 0
    int32_t SpareLong = 0;
    int16_t Spare2 = 0;
    int16_t SlotType1 = 0, SlotType2 = 0, SlotType3 = 0, SlotType4 = 0;  // AircraftTypes index, 0 empty
    int16_t Ready1 = 0, Ready2 = 0, Ready3 = 0, Ready4 = 0;              // serviceable aircraft
    int16_t Repair1 = 0, Repair2 = 0, Repair3 = 0, Repair4 = 0;          // aircraft under repair
    int16_t Damaged1 = 0, Damaged2 = 0, Damaged3 = 0, Damaged4 = 0;      // damaged in flight tonight
    int16_t Morale = 0;
    int16_t Experience = 0;
    int16_t BaseAirfield = 0;  // Targets index; the airfield's StationedUnit points back
    int16_t Effectiveness = 0;
    int16_t Mission = 0;  // British: raid slot 31..45; German: its own slot while airborne
    int16_t TotalAircraft = 0;
    int16_t Status = 0;
    int16_t Spare3 = 0;
    int16_t ArrivalTurn = 0;
    int16_t DepartureTurn = 0;
    int16_t Ace1 = 0;
    int16_t Ace2 = 0;
    int16_t AiAirfield = 0;
    int16_t UnitPriority = 0;
    int16_t PrimaryType = 0;
    int16_t Aces = 0;
    int16_t TotalKills = 0;
    float TotalLosses = 0.0f;
    int16_t TotalSorties = 0;
    int16_t Insignia = 0;
    int16_t LossesTonight = 0;
    int16_t KillsTonight = 0;
    int16_t MapArea = 0;
    int16_t AttacksTonight = 0;
    int16_t MixKey = 0;

    // The four Staffel slots by number 1..4, for the rules that walk them in a loop; a number
    // outside 1..4 throws IndexError.
    int16_t& SlotType(int k) { return Pick(k, SlotType1, SlotType2, SlotType3, SlotType4); }
    int16_t& Ready(int k) { return Pick(k, Ready1, Ready2, Ready3, Ready4); }
    int16_t& Repair(int k) { return Pick(k, Repair1, Repair2, Repair3, Repair4); }
    int16_t& Damaged(int k) { return Pick(k, Damaged1, Damaged2, Damaged3, Damaged4); }
    int16_t SlotType(int k) const { return Pick(k, SlotType1, SlotType2, SlotType3, SlotType4); }
    int16_t Ready(int k) const { return Pick(k, Ready1, Ready2, Ready3, Ready4); }
    int16_t Repair(int k) const { return Pick(k, Repair1, Repair2, Repair3, Repair4); }
    int16_t Damaged(int k) const { return Pick(k, Damaged1, Damaged2, Damaged3, Damaged4); }

    bool operator==(const Unit&) const = default;

private:
    template <class T>
    static T& Pick(int k, T& s1, T& s2, T& s3, T& s4)
    {
        switch (k) {
            case 1: return s1;
            case 2: return s2;
            case 3: return s3;
            case 4: return s4;
            default: throw IndexError("Staffel slot out of range: " + std::to_string(k));
        }
    }
};

// Unit.Status codes; 0..2 are also the order of the unit panel's status choices.
namespace StatusCode {
inline constexpr int16_t Alert = 0;
inline constexpr int16_t Training = 1;
inline constexpr int16_t Rest = 2;
inline constexpr int16_t Committed = 3;
inline constexpr int16_t Recovery = 4;
inline constexpr int16_t ReturningToBase = 5;
inline constexpr int16_t ReadyingAircraft = 6;
}  // namespace StatusCode

inline constexpr std::array<std::string_view, 7> UnitStatusTexts{
    "Alert", "Training", "Rest", "Committed", "Recovery", "Returning to Base", "Readying Aircraft"};

// The text of a status code; empty for a code without one.
std::string_view Unit_Status_Text(int code);

// The rating word of a value of 0..100 (a unit's morale), "Shattered" to "Superior"; a value
// outside 0..100 is shown framed as a number: "** ", the number with its leading blank, " **".
std::string Rating_Text(int value);

}  // namespace kav
