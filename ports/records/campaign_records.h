// The three record arrays of a campaign: the units, the targets and the night's missions, each
// indexed from 1 as the game numbers them.
#pragma once

#include "ports/numbers/checked_array.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"

namespace kav {

struct CampaignRecords {
    CheckedArray<Unit, LastBritishUnit> Units;        // 1..30 German Gruppen, 31..200 British squadrons
    CheckedArray<Target, LastTarget> Targets;         // kind 0 marks a free slot
    CheckedArray<Mission, LastRaidSlot> Missions;     // 1..30 the sortie of unit n, 31..45 raids

    bool operator==(const CampaignRecords&) const = default;
};

// Clears the unit record: every number to 0 and both names to blanks. MapArea and
// AttacksTonight are left as they are, and the airfield that pointed at the unit is not touched;
// only the unit editor clears a unit.
void Zero_Unit(CampaignRecords& g, int index);

}  // namespace kav
