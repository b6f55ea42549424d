// The campaign's variables besides the record arrays, exactly those a game file saves: calendar
// and clock, weather, command points and demands, research, tallies of losses and bombing,
// aircraft pools and flak, scenario settings and the constants of the start file. What the
// program works out from them stands in CampaignFigures (campaign_figures.h). Each exists once;
// at program start every number is 0 and every text empty.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ports/numbers/checked_array.h"
#include "ports/numbers/fixed_text.h"

namespace kav {

// ReplacementPools 1..13. The seventh value is no aircraft pool but the week's new flak points.
namespace Pool {
inline constexpr int Bf110 = 1, Do217 = 2, Ju88 = 3, He219 = 4, Bf109 = 5, Fw190 = 6;
inline constexpr int NewFlakPoints = 7;
inline constexpr int Stirling = 8, Wellington = 9, Halifax = 10, Lancaster = 11, Mosquito = 12, Fortress = 13;
}  // namespace Pool

// Aircraft families, as AircraftType.BTYPE and Unit.PrimaryType hold them.
namespace FamilyCode {
inline constexpr int WellingtonX = 1, StirlingIII = 2, Halifax = 3, LancasterIII = 4, Mosquito = 5;
inline constexpr int Beaufighter = 6, FortressIII = 7;
inline constexpr int Do215 = 8, Do217 = 9, Bf110 = 10, Ju88 = 11, He219 = 12, Ta154 = 13, Bf109 = 14, Fw190 = 15;
}  // namespace FamilyCode

struct CampaignState {
    // Game file.
    FixedText<100> GameFilePath;

    // Calendar and clock.
    int16_t Week = 0;  // 1..44; 45 when the campaign is over
    int16_t DayOfMonth = 0;
    std::string MonthName;  // "Aug" .. "May"
    int16_t ClockHour = 0;
    int16_t ClockMinute = 0;
    std::string ClockText;  // "1600": two digits of hours, two of minutes
    std::string SunsetText;
    std::string SunriseText;

    // Weather.
    int16_t MoonPhase = 0;     // 1..4
    int16_t HighCloud = 0;     // 1 clear, 2 scattered, 3 broken, 4 overcast
    int16_t LowCloud = 0;      // as HighCloud
    int16_t Illumination = 0;  // percent
    std::string LandingWeather;

    // Command points and special events.
    int16_t BritishBaseCP = 0;
    int16_t GermanBaseCP = 0;
    int16_t BritishCP = 0;
    int16_t GermanCP = 0;
    int16_t EventCP = 0;
    int16_t DemandedTarget = 0;
    int16_t DemandedBombers = 0;
    int16_t DemandFailed = 0;
    int16_t LowActivityState = 0;
    int16_t ResearchEventUsed = 0;

    // Research levels (areas 1..8: British Ground Radar CM, Airborne Radar CM, Doctrine, Bombing
    // Accuracy; German Ground Radar, Airborne Radar, Doctrine, He 219 Production).
    int16_t GermanGroundRadar = 0;
    int16_t GermanAirborneRadar = 0;
    int16_t He219Production = 0;
    int16_t GermanDoctrine = 0;
    int16_t BritishGroundRadarCM = 0;
    int16_t BritishAirborneRadarCM = 0;
    int16_t BombingAccuracy = 0;
    int16_t BritishDoctrine = 0;
    int16_t BritishResearchPoints = 0;
    int16_t GermanResearchPoints = 0;
    CheckedArray<int16_t, 8> ResearchProgress;  // by area 1..8
    // The opposing side's paired levels as known at the last weekly roll-over.
    int16_t KnownBritishGroundRadarCM = 0;
    int16_t KnownBritishAirborneRadarCM = 0;
    int16_t KnownBritishDoctrine = 0;
    int16_t KnownGermanGroundRadar = 0;
    int16_t KnownGermanAirborneRadar = 0;
    int16_t KnownGermanDoctrine = 0;

    // Losses, bombing and victory tallies.
    int32_t BritishSorties = 0;
    int32_t BritishLosses = 0;
    float BritishLossRate = 0.0f;
    int32_t GermanLosses = 0;
    int32_t AreaDestroyed = 0;
    int32_t GermanLossesToday = 0;
    int16_t RafLossesToday = 0;
    int32_t AcresTarget3 = 0;
    int32_t AcresTarget31 = 0;
    int32_t AcresKeyTargets = 0;
    int16_t PenaltyPoints = 0;
    int16_t GermanBonusPoints = 0;
    int16_t MainForceDieSum = 0;
    int16_t MainForceDieCount = 0;
    int16_t OtherRaidDieSum = 0;
    int16_t OtherRaidDieCount = 0;

    // Aircraft pools and flak.
    CheckedArray<int16_t, 13> ReplacementPools;  // see Pool
    int16_t FlakInTransit = 0;
    int16_t FlakReserve = 0;
    int16_t FlakTransitLimit = 0;

    // Scenario settings.
    int16_t BritishDifficulty = 0;  // see DifficultyTexts
    int16_t GermanDifficulty = 0;
    int16_t GermanSetup = 0;            // 0 historical, 1 random, 2 player-directed
    int16_t He219Availability = 0;      // 0 historical, 1 early, 2 none
    int16_t BritishNFAvailability = 0;  // 0 historical, 1 early, 2 none
    int16_t GruppeComposition = 0;      // 0 historical, 1 pure
    // The computer's Gruppe policy, 1 pure or 2 mixed; no value before any campaign is set up.
    std::optional<int16_t> GruppeStrategy;

    // Constants of the start file, carried by every saved game.
    int16_t GermanAttackBonus = 0;
    int16_t RafNightfighterAttackBase = 0;
    int16_t MainForceBombModifier = 0;
    int16_t InterceptionHandicap = 0;
    int16_t BombingHandicap = 0;
    int16_t SpecialTypeAttackBonus = 0;
    int16_t AiFighterFactor = 0;
    int16_t NightfighterAttackLimit = 0;

    // Play-by-e-mail passwords, held only enciphered.
    std::string BritishPassword;
    std::string GermanPassword;
    // A campaign played by e-mail: its mark, which tells its turn files from those of any other
    // campaign (0 until its first turn file is saved); the seed of the British computer's
    // roll-over that the German computer drew into its turn file; and the seed of the German
    // computer's week (the event's Gruppe, the night) that the British computer drew into its
    // turn file (0 for none). All are 60-bit numbers; a game file carries them ahead of the
    // transcript.
    uint64_t CampaignMark = 0;
    uint64_t RollOverSeed = 0;
    uint64_t GermanWeekSeed = 0;

    // The week's new flak points, kept as the seventh replacement pool.
    int16_t& NewFlakPoints() { return ReplacementPools[Pool::NewFlakPoints]; }
    int16_t NewFlakPoints() const { return ReplacementPools[Pool::NewFlakPoints]; }

    // The replacement pool of an aircraft family (FamilyCode); none for the Beaufighter, the
    // Do 215, the Ta 154 and any code that names no family. Every rule that hands out or adds
    // aircraft by family goes through this, never by the pools' stored order.
    int16_t* ReplacementPool(int family);
    const int16_t* ReplacementPool(int family) const;

    bool operator==(const CampaignState&) const = default;
};

// BritishDifficulty and GermanDifficulty codes 0..4.
inline constexpr std::array<std::string_view, 5> DifficultyTexts{
    "Historical", "Very Easy", "Easy", "Hard", "Very Hard"};

// The text of a difficulty code; empty for a code without one.
std::string_view DifficultyName(int code);

}  // namespace kav
