// The computer opponent's planning variables. Every planning pass sets them anew; none is saved
// with the game, and a loaded campaign finds them as the last pass left them.
#pragma once

#include <cstdint>

namespace kav {

// ComputerStrategy codes.
namespace StrategyCode {
inline constexpr int16_t Careful = 0;
inline constexpr int16_t Moderate = 1;
inline constexpr int16_t Aggressive = 2;
}  // namespace StrategyCode

struct OpponentState {
    int16_t ComputerStrategy = 0;  // see StrategyCode; a new campaign starts it aggressive
    // Each side's serviceable share of a full establishment times its average effectiveness,
    // normally 0..100; a side with no available unit keeps the last score.
    int16_t GForces = 0;
    int16_t BForces = 0;
    // Available squadrons flying a night-fighter type in slot 1.
    int16_t RafNightfighterSquadrons = 0;
    // Cities in the computer's ordered city list, TargetListMap positions 1..AiTargetListCount.
    int16_t AiTargetListCount = 0;

    // A British pass's targets of the night, Targets indexes (0 none). The intruder airfields
    // may stay 0; every other always names a target once the choice has run.
    int16_t PrimaryTarget = 0;
    int16_t SecondaryTarget = 0;
    int16_t SpoofTarget1 = 0;
    int16_t SpoofTarget2 = 0;
    int16_t SpoofTarget3 = 0;  // the primary once more, for a third spoof raid
    int16_t IntruderTarget1 = 0;
    int16_t IntruderTarget2 = 0;  // also where a night-fighter raid goes
    // The primary's Target.RouteGroup and Target.FlightPulses, and its class 0..2 by which the
    // raid planning weighs it (opponent/target_choice.h).
    int16_t PrimaryRouteGroup = 0;
    int16_t PrimaryFlightPulses = 0;
    int16_t PrimaryTargetClass = 0;

    // The British raid planning of one night (opponent/raid_planning.h): the raids of each kind
    // still to make, the raids begun so far, and the pulse at which the night's first raid is
    // over its target, from which the later raids are timed.
    int16_t RaidPoints = 0;  // the night's British raid points, 4, 6 or 8 or fewer; 0 in a German pass
    int16_t MainRaidsLeft = 0;
    int16_t SpoofRaidsLeft = 0;
    int16_t IntruderRaidsLeft = 0;
    int16_t NightfighterRaidsLeft = 0;  // while above 0 a night-fighter squadron is held back
    int16_t RaidOrdinal = 0;
    int16_t PrimaryTimeOverTarget = 0;

    bool operator==(const OpponentState&) const = default;
};

}  // namespace kav
