// The developer tool bar's writings to the program log: the target table, the unit table with
// the aircraft strengths by family, and the report of German Gruppen sharing an airfield. Each
// is written only in a run that logs (LogLevel below 1); otherwise nothing happens.
#pragma once

#include <array>
#include <string_view>

namespace kav {

struct Game;

// The strength tallies of the unit dump, in the order they are written: the family
// (AircraftType.BTYPE), its label in the first and second list, and the replacement addend.
struct FamilyTally {
    int family;
    std::string_view startLabel;
    std::string_view replacementLabel;
    int addend;
};
extern const std::array<FamilyTally, 12> kFamilyTallies;

void Target_Table_Dump(Game& g);
void Unit_Table_Dump(Game& g);
// Every ordered pair of active German Gruppen 1..30 based at the same airfield (above 0), once
// in each order.
void Airfield_Conflict_Report(Game& g);

}  // namespace kav
