// One formation of the current night: slot n of 1..30 is the sortie of German unit n, slots
// 31..45 are RAF raids. The record holds the route, position and strength, what the German side
// believes about a raid, and the night's tallies.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ports/numbers/checked_array.h"
#include "ports/records/record_slots.h"

namespace kav {

struct Waypoint {
    float X = 0.0f;
    float Y = 0.0f;
    bool operator==(const Waypoint&) const = default;
};

// Mission.Waypoints 1..6 are W1, W2, W3 (outbound) and R1, R2, R3 (return). Where a route point
// is named by a number, 10..15 stand for them.
namespace RoutePoint {
inline constexpr int W1 = 1, W2 = 2, W3 = 3, R1 = 4, R2 = 5, R3 = 6;
}  // namespace RoutePoint
inline constexpr int FirstWaypointNumber = 10;
inline constexpr int LastWaypointNumber = 15;
// The Waypoints index of route point number 10..15, or 0 for any other number.
constexpr int WaypointIndex(int pointNumber)
{
    return pointNumber >= FirstWaypointNumber && pointNumber <= LastWaypointNumber
               ? pointNumber - FirstWaypointNumber + 1
               : 0;
}

struct Mission {
    int16_t Activity = 0;
    float X = 0.0f;
    float Y = 0.0f;
    int16_t Order = 0;
    int16_t MissionType = 0;
    int16_t Spare = 0;
    int16_t TakeoffPulse = 0;
    float BaseX = 0.0f;
    float BaseY = 0.0f;
    int16_t Target = 0;  // Targets index, 0 none
    float TargetX = 0.0f;
    float TargetY = 0.0f;
    CheckedArray<Waypoint, 6> Waypoints;
    int16_t Speed = 0;  // mph
    float DestX = 0.0f;
    float DestY = 0.0f;
    int16_t Leg = 0;  // route points already reached, 0..8
    int16_t Aircraft = 0;
    int16_t Spare2 = 0;
    std::string Name;
    int16_t Side = 0;
    int16_t TargetRaid = 0;  // German sortie: the raid slot it hunts
    int16_t Spare3 = 0;
    int16_t Unit = 0;
    int16_t Endurance = 0;
    int16_t Squadrons = 0;
    int16_t Spare4 = 0;
    int16_t ContactCount = 0;
    int16_t BombResult = 0;
    int16_t Heading = 0;
    int16_t Detected = 0;
    int16_t Identified = 0;
    int16_t PulsesFlown = 0;
    int16_t RafLost = 0;
    int16_t LostFlak = 0, LostNf = 0, LostNf2 = 0, LostLanding = 0, LostDay = 0;
    int16_t RafDamaged = 0;
    int16_t DamFlak = 0, DamNf = 0, DamNf2 = 0, DamLanding = 0, DamDay = 0;
    int16_t GerLostNf = 0, GerLostGuns = 0, GerLost3 = 0;
    int16_t GerDamNf = 0, GerDamGuns = 0, GerDam3 = 0;
    int16_t ResultIndex = 0;  // MissionResults index, set at take-off
    int16_t MapArea = 0;
    int16_t NfAttacks = 0;
    std::string TimeOverTarget;
    int16_t HasBombed = 0;
    int16_t PatrolLeft = 0;
    int16_t RadarQuality = 0;
    int16_t DetectionAnnounced = 0;
    int16_t TargetConfidence = 0;
    int16_t FightersAssigned = 0;
    int16_t Spare5 = 0;
    int16_t PerceivedTarget = 0;
    int16_t Threat = 0;
    int16_t PerceivedType = 0;
    int16_t ContactAttempts = 0;
    int16_t PulsesTracked = 0;
    int16_t LastDx = 0, LastDy = 0;
    int16_t InterceptPulses = 0;
    int16_t NfEncounters = 0;
    int16_t RefuelCountdown = 0;

    bool operator==(const Mission&) const = default;
};

// Mission.Order codes (German orders; an RAF raid short of fuel also gets Return).
namespace OrderCode {
inline constexpr int16_t None = 0;
inline constexpr int16_t Hunt = 1;    // hunt the raid in TargetRaid
inline constexpr int16_t Patrol = 2;  // fly to and patrol DestX, DestY
inline constexpr int16_t Return = 3;  // return to base
}  // namespace OrderCode

// Mission.Activity codes the night's movement and orders set.
namespace ActivityCode {
inline constexpr int16_t None = 0;          // a free slot
inline constexpr int16_t Ordered = 1;       // waiting for its take-off pulse
inline constexpr int16_t Flying = 6;
inline constexpr int16_t Bombing = 7;       // an RAF raid over its target
inline constexpr int16_t Patrolling = 11;
inline constexpr int16_t Attacking = 12;
inline constexpr int16_t Returning = 17;    // a German sortie on its way back to base
inline constexpr int16_t Landing = 18;      // 18, then 19, then landed
inline constexpr int16_t Landed = 20;
}  // namespace ActivityCode

// Mission.MissionType codes.
namespace TypeCode {
inline constexpr int16_t None = 0;
inline constexpr int16_t MainForce = 1;
inline constexpr int16_t Pathfinder = 2;
inline constexpr int16_t Spoof = 3;
inline constexpr int16_t Intruder = 4;
inline constexpr int16_t RafNightfighter = 5;
inline constexpr int16_t GermanNightfighter = 15;
inline constexpr int16_t WildeSau = 16;
}  // namespace TypeCode

// The texts the situation display shows for an activity and a mission type; empty for a code
// without one (activities 8, 9 and 13..16 have none).
std::string_view Mission_Status_Text(int code);
std::string_view Mission_Type_Text(int code);

}  // namespace kav
