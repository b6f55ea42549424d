// The campaign's record tables, compiled once here where the records are known, and the
// clearing of a unit record.
#include "ports/records/campaign_records.h"

#include "ports/numbers/record_table_members.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"

namespace kav {

template class RecordTable<Unit, LastBritishUnit>;
template class RecordTable<Target, LastTarget>;
template class RecordTable<Mission, LastRaidSlot>;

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
