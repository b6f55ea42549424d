// Keeping the growing lists of the night and their counts in step.
#include "ports/records/night_week.h"

#include <limits>

namespace kav {

void ResizeMissionResults(NightAndWeekRecords& r, int count)
{
    // The range check comes before any change, so a count below 0 or above what the int16_t count
    // can hold throws and leaves both the count and the list as they were.
    if (count < 0 || count > std::numeric_limits<int16_t>::max())
        throw IndexError("Mission result count out of range: " + std::to_string(count));
    r.MissionResultCount = static_cast<int16_t>(count);
    // Element 0 stays unused, so the list holds count + 1 elements: a count of 3 gives elements
    // 0..3. Records below the new size are kept, and any new ones are default records.
    r.MissionResults.resize(static_cast<std::size_t>(count) + 1);
}

void ResizeTurnTranscript(NightAndWeekRecords& r, long long count)
{
    if (count < 0 || count > std::numeric_limits<int32_t>::max())
        throw IndexError("Transcript count out of range: " + std::to_string(count));
    r.TranscriptCount = static_cast<int32_t>(count);
    r.TurnTranscript.resize(static_cast<std::size_t>(count) + 1);
}

bool IsMissionResultInUse(const NightAndWeekRecords& r, long long index)
{
    // Both the count and the list's real size are checked, so an index is only in use when it is
    // within both: with a count of 5 but a list of 4 elements, index 4 is false.
    return index >= 1 && index <= r.MissionResultCount &&
           index < static_cast<long long>(r.MissionResults.size());
}

}  // namespace kav
