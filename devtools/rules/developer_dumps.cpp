// The developer tool bar's writings to the program log (see developer_dumps.h).
#include "devtools/rules/developer_dumps.h"

#include <algorithm>
#include <string>

#include "ports/game.h"
#include "ports/numbers/fixed_text.h"
#include "ports/numbers/numeric.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/campaign/date_time_group.h"
#include "rules/campaign/target_destroyed.h"
#include "rules/savegame/program_log.h"

namespace kav {

// Entries are written in this order, so Ju 88 (family 11) comes before Bf 110 (family 10).
// Families 6, 8 and 13 have no entry and are never written. Each family indexes the 16-wide tally
// of FamilyStrengths, so a family code must stay below 16.
const std::array<FamilyTally, 12> kFamilyTallies{{
    {1, "Wellington X: ", "Wellington X + 70:", 70},
    {2, "Stirling III: ", "Stirling III + 0: ", 0},
    {3, "Halifax III: ", "Halifax III + 653: ", 653},
    {4, "Lancaster III: ", "Lancaster III + 966: ", 966},
    {5, "Mosquito: ", "Mosquito + 506: ", 506},
    {7, "Fortress III: ", "Fortress III + 19: ", 19},
    {9, "Do 217: ", "Do 217 + 99: ", 99},
    {11, "Ju 88: ", "Ju 88 + 423: ", 423},
    {10, "Bf 110: ", "Bf 110 + 658: ", 658},
    {12, "He 219: ", "He 219 + 82: ", 82},
    {14, "Bf 109: ", "Bf 109 + 302: ", 302},
    {15, "Fw 190: ", "Fw 190 + 51: ", 51},
}};

namespace {

// A rule of 48 asterisks, written above each target and each unit block.
const std::string kRule(48, '*');

// The German night-fighter families, whose Staffeln 2 to 4 count as well.
bool GermanFamily(int family)
{
    // Families 9 to 12, 14 and 15; 13 is left out. FamilyStrengths counts staffel slots 2 to 4
    // only for these families.
    return family == 9 || family == 10 || family == 11 || family == 12 || family == 14 || family == 15;
}

// An invalid type gives family 0, which has no tally entry, so it is counted nowhere.
int FamilyOf(const Game& g, int type)
{
    return g.AircraftTypes.IsValid(type) ? g.AircraftTypes[type].BTYPE : 0;
}

// An invalid type gives an empty name, but its number is still written in the unit row.
std::string TypeName(const Game& g, int type)
{
    return g.AircraftTypes.IsValid(type) ? g.AircraftTypes[type].NAME.Trimmed() : std::string();
}

// Airfields add their condition and the name of the stationed unit (empty when that unit number is
// invalid). Cities add size, damage and flak. Every other kind writes only its name and its pulses
// to target.
void DumpTarget(Game& g, int t)
{
    const Target& target = g.Targets[t];
    Program_Log(g, kRule);
    Program_Log(g, Str(t) + ". " + target.Name.Trimmed());
    if (target.Kind == KindCode::Airfield) {
        Program_Log(g, " Status(%): " + Str(target.Condition));
        const int u = target.StationedUnit;
        Program_Log(g, " Unit: " + (g.Units.IsValid(u) ? g.Units[u].Name.Trimmed() : std::string()));
    } else if (target.Kind == KindCode::City) {
        Program_Log(g, " Size: " + Str(target.InitialSize) + " Acres");
        Program_Log(g, " Damage: " + Trim(Str(Target_Percent_Destroyed(g, t))) + "%");
        Program_Log(g, " Flak:" + Str(target.Flak));
    }
    Program_Log(g, " Pulses to Target: " + Str(target.PulsesToTarget));
}

// Slot 1 is always written. Later slots are written only for German units that hold at least one
// ready or repairing aircraft there. Each row is the trimmed ready count, a slash, the repair
// count, then the type's name and number, separated by tabs.
void DumpUnit(Game& g, int u)
{
    const Unit& unit = g.Units[u];
    Program_Log(g, kRule);
    Program_Log(g, Str(u) + ". " + unit.Name.Trimmed());
    Program_Log(g, "     Morale: " + Str(unit.Morale) + "   Experience: " + Str(unit.Experience));
    Program_Log(g, "     # of A/C   A/C Type        Type #");
    Program_Log(g, "     ----------------------------------");
    for (int k : StaffelSlots) {
        if (k > 1 && (unit.Side != SideCode::German || unit.Ready(k) + unit.Repair(k) <= 0)) continue;
        const int type = unit.SlotType(k);
        Program_Log(g, "       " + Trim(Str(unit.Ready(k))) + "/" + Str(unit.Repair(k)) + "\t" + TypeName(g, type) +
                           "\t" + Str(type));
    }
}

// The ready aircraft of every active unit by family; aircraft in repair do not count.
std::array<int, 16> FamilyStrengths(const Game& g)
{
    std::array<int, 16> tally{};
    // Slot 1 counts for any family in kFamilyTallies, British or German; slots 2 to 4 count only
    // for GermanFamily.
    auto counted = [](int family) {
        return std::any_of(kFamilyTallies.begin(), kFamilyTallies.end(),
                           [&](const FamilyTally& f) { return f.family == family; });
    };
    for (int u = 1; u <= LastBritishUnit; ++u) {
        const Unit& unit = g.Units[u];
        // Inactive units (Active 0 or below) add nothing, matching the units the unit dump lists.
        if (unit.Active <= 0) continue;
        for (int k : StaffelSlots) {
            const int family = FamilyOf(g, unit.SlotType(k));
            // For example, 10 ready in slot 1 of a family-4 type add 10 to tally[4], while the
            // same aircraft in slot 2 add nothing; 6 ready in slot 3 of a family-11 type add 6 to
            // tally[11].
            if (k == 1 ? counted(family) : GermanFamily(family)) tally[static_cast<size_t>(family)] += unit.Ready(k);
        }
    }
    return tally;
}

}  // namespace

void Target_Table_Dump(Game& g)
{
    // Only a run with LogLevel 0 or below writes anything.
    if (g.LogLevel >= 1) return;
    Program_Log(g, "//////////////////////KAV TARGET Database////////////////////////");
    Program_Log(g, "                       as of " + Date_Time_Group(g));
    Program_Log(g, " ");
    // Targets whose Kind is 0 or below are skipped.
    for (int t = 1; t <= LastTarget; ++t)
        if (g.Targets[t].Kind >= 1) DumpTarget(g, t);
}

void Unit_Table_Dump(Game& g)
{
    if (g.LogLevel >= 1) return;
    Program_Log(g, "//////////////////////KAV Unit Database////////////////////////");
    Program_Log(g, "                        as of " + Date_Time_Group(g));
    for (int u = 1; u <= LastBritishUnit; ++u)
        if (g.Units[u].Active > 0) DumpUnit(g, u);

    Program_Log(g, "///////////////CURRENT AIRPLANE STRENGTHS////////////////////");
    Program_Log(g, "                  as of " + Date_Time_Group(g));
    Program_Log(g, "");
    Program_Log(g, "");
    Program_Log(g, "----------Start/Arrival Strength-------------");
    Program_Log(g, "");
    // One tally serves both lists, so the second list is always the first list plus each entry's
    // addend.
    const std::array<int, 16> tally = FamilyStrengths(g);
    for (const FamilyTally& f : kFamilyTallies)
        Program_Log(g, std::string(f.startLabel) + Str(tally[static_cast<size_t>(f.family)]));
    Program_Log(g, "");
    Program_Log(g, "");
    Program_Log(g, "----------Plus Replacement Aircraft-------------");
    Program_Log(g, "");
    for (const FamilyTally& f : kFamilyTallies)
        Program_Log(g, std::string(f.replacementLabel) + Str(tally[static_cast<size_t>(f.family)] + f.addend));
}

// Both loops cover every German unit, so a shared airfield is reported in both orders: units 3 and
// 7 at airfield 12 give "3/7" and "7/3". A unit is never paired with itself.
void Airfield_Conflict_Report(Game& g)
{
    if (g.LogLevel >= 1) return;
    auto based = [&](int u) {
        const Unit& unit = g.Units[u];
        return unit.Side == SideCode::German && unit.Active > 0 && unit.BaseAirfield > 0;
    };
    for (int i = FirstGermanUnit; i <= LastGermanUnit; ++i)
        for (int j = FirstGermanUnit; j <= LastGermanUnit; ++j)
            if (i != j && based(i) && based(j) && g.Units[i].BaseAirfield == g.Units[j].BaseAirfield)
                Program_Log(g, "Airfield Conflict: " + Str(i) + "/" + Str(j));
}

}  // namespace kav
