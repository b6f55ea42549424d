// Clearing a unit record, and the texts of the unit status codes.
#include "engine/records/unit.h"

#include "engine/records/campaign_records.h"

namespace kav {

std::string_view UnitStatusName(int code)
{
    if (code < 0 || code >= static_cast<int>(UnitStatusTexts.size())) return {};
    return UnitStatusTexts[static_cast<std::size_t>(code)];
}

void Zero_Unit(CampaignRecords& g, int index)
{
    Unit& u = g.Units[index];
    // The editor clears what the unit is, not where it stands in tonight's battle: its map
    // area and its attacks of the night keep their values.
    const int16_t mapArea = u.MapArea;
    const int16_t attacksTonight = u.AttacksTonight;
    u = Unit{};
    u.LongName = "";
    u.Name = "";
    u.MapArea = mapArea;
    u.AttacksTonight = attacksTonight;
}

}  // namespace kav
