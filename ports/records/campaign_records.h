// The three record arrays of a campaign: the units, the targets and the night's missions, each
// indexed from 1 as the game numbers them. Each is a RecordTable, so this header names the
// records without defining them: code that reads a unit, a target or a mission includes its
// record's header (ports/records/unit.h, target.h, mission.h).
#pragma once

#include "ports/numbers/record_table.h"
#include "ports/records/record_slots.h"

namespace kav {

struct Unit;
struct Target;
struct Mission;

using UnitTable = RecordTable<Unit, LastBritishUnit>;
using TargetTable = RecordTable<Target, LastTarget>;
using MissionTable = RecordTable<Mission, LastRaidSlot>;

extern template class RecordTable<Unit, LastBritishUnit>;
extern template class RecordTable<Target, LastTarget>;
extern template class RecordTable<Mission, LastRaidSlot>;

struct CampaignRecords {
    UnitTable Units;        // 1..30 German Gruppen, 31..200 British squadrons
    TargetTable Targets;    // kind 0 marks a free slot
    MissionTable Missions;  // 1..30 the sortie of unit n, 31..45 raids

    bool operator==(const CampaignRecords&) const = default;
};

// Clears the unit record: every number to 0 and both names to blanks. MapArea and
// AttacksTonight are left as they are, and the airfield that pointed at the unit is not touched;
// only the unit editor clears a unit.
void Zero_Unit(CampaignRecords& g, int index);

}  // namespace kav
