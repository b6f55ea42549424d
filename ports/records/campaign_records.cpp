// The campaign's record tables, compiled once here where the records are known.
#include "ports/records/campaign_records.h"

#include "ports/numbers/record_table_members.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"

namespace kav {

template class RecordTable<Unit, LastBritishUnit>;
template class RecordTable<Target, LastTarget>;
template class RecordTable<Mission, LastRaidSlot>;

}  // namespace kav
