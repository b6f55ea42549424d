// What the program works out from the saved campaign and keeps beside it: the day's light and
// the night's length, the bombing weather, the week's special event, the research window's
// working count and the research balances, the victory score, the Luftwaffe's tallies of the
// night and the German types in production. None of it is saved with the game: the loader, the
// night's start and the weekly turn work it out afresh.
#pragma once

#include <cstdint>
#include <string>

#include "ports/numbers/checked_array.h"

namespace kav {

struct CampaignFigures {
    // Calendar and clock.
    std::string DayNightText;  // "Day" or "Night"
    int16_t NightLength = 0;   // pulses of darkness
    int16_t SunsetPulse = 0;   // first dark pulse, the earliest take-off

    // Weather.
    int16_t BombingWeather = 0;  // percent, 40..100

    // Special events.
    int16_t CurrentEvent = 0;  // SpecialEvents index, 0 none

    // Research.
    int16_t ResearchPointsUsed = 0;  // the research window's working count for the player's side
    // German minus British; recomputed before they are read.
    int16_t GroundRadarBalance = 0;
    int16_t AirborneRadarBalance = 0;
    int16_t DoctrineBalance = 0;
    int16_t TechBalanceSum = 0;

    // Victory and the Luftwaffe's tallies.
    int16_t VictoryPoints = 0;
    int16_t VictoryLevel = 0;  // 0 decisive German .. 3 draw .. 6 decisive British victory
    int16_t LwLossesNightfighters = 0;
    int16_t LwLossesBomberFire = 0;
    int16_t LwLossesLanding = 0;
    int16_t LwDamagedNightfighters = 0;
    int16_t LwDamagedBomberFire = 0;
    int16_t LwDamagedLanding = 0;
    int16_t NachtjagdInterceptions = 0;
    int16_t NachtjagdAttacks = 0;

    // Aircraft.
    CheckedArray<int16_t, 6> ProductionTypes;  // AircraftTypes index of each German family in production

    bool operator==(const CampaignFigures&) const = default;
};

}  // namespace kav
