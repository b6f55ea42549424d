// The reference tables, compiled once here where their records are known.
#include "ports/records/reference_data.h"

#include "ports/numbers/record_table_members.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/special_event.h"

namespace kav {

template class RecordTable<AircraftType, LastAircraftType, 1>;
template class RecordTable<SpecialEvent, LastSpecialEvent, 1>;

}  // namespace kav
