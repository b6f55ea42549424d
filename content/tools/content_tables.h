// The campaign's readable source tables (content/*.tsv) and how they become the game's records:
// the targets, units, aircraft types, special events and campaign constants. The generators of
// the game's data files and the map's check picture read the tables through here.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/tables/table.h"
#include "rules/map/projection.h"
#include "rules/reference/aircraft_types.h"
#include "rules/reference/special_events.h"

namespace kav {
struct Game;
}

namespace kav::content {

struct TargetSource {
    int index = 0;
    std::string name;
    int kind = 0;
    GeoPoint where;
    int size = 0;
    int flak = 0;
    int radarRange = 0;
    int radarEffect = 0;
    std::vector<std::pair<int, int>> industry;  // (type code, initial value)
};

struct StaffelSource {
    int type = 0;
    int ready = 0;
    int repair = 0;
};

struct UnitSource {
    int index = 0;
    std::string name;
    std::string longName;
    int side = 0;
    int arrival = 0;
    int departure = 0;
    int base = 0;
    int planned = 0;
    int priority = 0;
    int family = 0;
    int morale = 0;
    int experience = 0;
    int aces = 0;
    int insignia = 0;
    StaffelSource staffeln[4];
};

struct CampaignSource {
    std::vector<TargetSource> targets;
    std::vector<UnitSource> units;
    AircraftTypeTable aircraft;
    SpecialEventTable events;
    std::map<std::string, int> constants;
    int Constant(const std::string& name) const;
};

// Reads every table of the content folder and checks each value against its field's range.
CampaignSource ReadCampaignSource(const std::string& contentDir);

// Puts the start of the campaign into a game: every unit and target record, the campaign
// constants, the opening flak reserve and each city's and airfield's flight pulses along the
// computer opponent's route for it. The rest of the game is left as a fresh game holds it.
void BuildStartCampaign(const CampaignSource& source, Game& g);

}  // namespace kav::content
