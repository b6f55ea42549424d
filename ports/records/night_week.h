// The records that outlive a night: each raid's result (MissionResults), each week's figures for
// the campaign chart (WeekSummaries) and the night's recorded network messages (TurnTranscript).
// The two growing lists keep element 0 unused and a separate count, always in step with them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ports/numbers/checked_array.h"

namespace kav {

struct MissionResult {
    int16_t Mission = 0;  // raid slot 31..45
    int16_t Week = 0;
    int16_t MissionType = 0;
    int16_t Target = 0;
    int16_t Damage = 0;
    int16_t RafLost = 0;
    int16_t RafDamaged = 0;
    int16_t GermanLost = 0;
    int16_t GermanDamaged = 0;
    int16_t Dispatched = 0;  // the divisor of the raid's loss rate

    bool operator==(const MissionResult&) const = default;
};

struct WeekSummary {
    float LossRate = 0.0f;  // campaign RAF loss rate in percent after the week
    int32_t Acres = 0;
    int16_t Sorties = 0;
    int16_t Illumination = 0;
    int16_t VictoryPoints = 0;
    float NightLossRate = 0.0f;
    int16_t Raid31Target = 0;
    int16_t Raid32Target = 0;
    int16_t Raid33Target = 0;

    bool operator==(const WeekSummary&) const = default;
};

inline constexpr int CampaignWeeks = 44;
inline constexpr int16_t kFirstWeekAfterCampaign = CampaignWeeks + 1;

struct NightAndWeekRecords {
    CheckedArray<WeekSummary, CampaignWeeks> WeekSummaries;  // by week 1..44
    std::vector<MissionResult> MissionResults = std::vector<MissionResult>(1);
    int16_t MissionResultCount = 0;
    std::vector<std::string> TurnTranscript = std::vector<std::string>(1);
    int32_t TranscriptCount = 0;

    bool operator==(const NightAndWeekRecords&) const = default;
};

// Set the count and resize the list to 0..count, keeping the records that remain. A negative
// count throws IndexError and changes nothing.
void ResizeMissionResults(NightAndWeekRecords& r, int count);
void ResizeTurnTranscript(NightAndWeekRecords& r, long long count);

// True when index names a record in use, 1..count.
bool IsMissionResultInUse(const NightAndWeekRecords& r, long long index);

}  // namespace kav
