// The campaign's invariants (see campaign_checks.h).
#include "tools/campaign/campaign_checks.h"

#include <cstdint>
#include <string>

#include "ports/game.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/mission.h"
#include "ports/records/night_week.h"
#include "ports/records/reference_data.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"

namespace kav::tools {
namespace {

// The highest values accepted for a unit's Status and for the game's VictoryLevel.
constexpr int kHighestStatus = 6;
constexpr int kHighestVictoryLevel = 6;
// The family each German production line builds, in ProductionTypes order.
constexpr int kProductionFamilies[6] = {FamilyCode::Do217, FamilyCode::Bf110, FamilyCode::Ju88,
                                        FamilyCode::He219, FamilyCode::Bf109, FamilyCode::Fw190};

// Appends one Violation for each failed test and never stops, so a single pass collects every
// broken rule. The referenced vector must outlive the Checker.
class Checker {
public:
    explicit Checker(std::vector<Violation>& out) : out_(out) {}

    // Both bounds are inclusive. For example, Morale 101 against 0..100 records "101, wanted
    // 0..100".
    void InRange(const std::string& record, const char* field, int64_t v, int64_t low, int64_t high)
    {
        if (v < low || v > high)
            out_.push_back({record, field, std::to_string(v) + ", wanted " + std::to_string(low) + ".." + std::to_string(high)});
    }
    void NotNegative(const std::string& record, const char* field, int64_t v)
    {
        if (v < 0) out_.push_back({record, field, std::to_string(v) + ", wanted 0 or more"});
    }
    // Used for rules that link records, which a range alone cannot express.
    void Fail(const std::string& record, const char* field, const std::string& what) { out_.push_back({record, field, what}); }

private:
    std::vector<Violation>& out_;
};

// For example, Named("Units", 12) gives "Units[12]".
std::string Named(const char* array, int index) { return std::string(array) + "[" + std::to_string(index) + "]"; }

// Validity is tested before indexing, so a number that names no target counts as no kind at all.
bool IsKind(const Game& g, int t, int16_t kind) { return g.Targets.IsValid(t) && g.Targets[t].Kind == kind; }

void CheckUnit(const Game& g, int n, Checker& c)
{
    const Unit& u = g.Units[n];
    const std::string record = Named("Units", n);
    const int16_t types[] = {u.SlotType1, u.SlotType2, u.SlotType3, u.SlotType4};
    const int16_t ready[] = {u.Ready1, u.Ready2, u.Ready3, u.Ready4};
    const int16_t repair[] = {u.Repair1, u.Repair2, u.Repair3, u.Repair4};
    const int16_t damaged[] = {u.Damaged1, u.Damaged2, u.Damaged3, u.Damaged4};
    static const char* const typeNames[] = {"SlotType1", "SlotType2", "SlotType3", "SlotType4"};
    static const char* const readyNames[] = {"Ready1", "Ready2", "Ready3", "Ready4"};
    static const char* const repairNames[] = {"Repair1", "Repair2", "Repair3", "Repair4"};
    static const char* const damagedNames[] = {"Damaged1", "Damaged2", "Damaged3", "Damaged4"};
    for (int s = 0; s < 4; ++s) {
        // Slot type 0 is allowed.
        c.InRange(record, typeNames[s], types[s], 0, LastAircraftType);
        c.NotNegative(record, readyNames[s], ready[s]);
        c.NotNegative(record, repairNames[s], repair[s]);
        c.NotNegative(record, damagedNames[s], damaged[s]);
    }
    c.NotNegative(record, "TotalAircraft", u.TotalAircraft);
    c.InRange(record, "Morale", u.Morale, 0, 100);
    c.InRange(record, "Experience", u.Experience, 0, 100);
    c.InRange(record, "Effectiveness", u.Effectiveness, 0, 100);
    c.InRange(record, "Status", u.Status, 0, kHighestStatus);
    c.InRange(record, "Mission", u.Mission, 0, LastRaidSlot);
    c.InRange(record, "BaseAirfield", u.BaseAirfield, 0, LastTarget);
    // Cross-checked only when the airfield is in 1..LastTarget; values out of range have already
    // been reported above. A unit n based at airfield b requires Targets[b].StationedUnit == n.
    if (u.BaseAirfield >= 1 && u.BaseAirfield <= LastTarget && g.Targets[u.BaseAirfield].StationedUnit != n)
        c.Fail(record, "BaseAirfield",
               std::to_string(u.BaseAirfield) + ", whose StationedUnit is " +
                   std::to_string(g.Targets[u.BaseAirfield].StationedUnit));
}

void CheckTarget(const Game& g, int t, Checker& c)
{
    const Target& target = g.Targets[t];
    const std::string record = Named("Targets", t);
    c.InRange(record, "StationedUnit", target.StationedUnit, 0, 200);
    const int unit = target.StationedUnit;
    // The same link is checked from the target's side, so a one-sided link is reported from both
    // records.
    if (unit >= 1 && unit <= 200 && g.Units[unit].BaseAirfield != t)
        c.Fail(
            record, "StationedUnit",
            std::to_string(unit) + ", whose BaseAirfield is " + std::to_string(g.Units[unit].BaseAirfield));
}

void CheckMission(const Game& g, int m, Checker& c)
{
    const Mission& mission = g.Missions[m];
    const std::string record = Named("Missions", m);
    c.NotNegative(record, "Aircraft", mission.Aircraft);
    c.InRange(record, "Target", mission.Target, 0, LastTarget);
    // TargetRaid 0 is exempt; any other value must be a raid slot.
    if (mission.TargetRaid != 0)
        c.InRange(record, "TargetRaid", mission.TargetRaid, FirstRaidSlot, LastRaidSlot);
}

void CheckCampaignVariables(const Game& g, Checker& c)
{
    // Week may equal kFirstWeekAfterCampaign, since the checks also run after the last roll-over.
    c.InRange("Game", "Week", g.Week, 1, kFirstWeekAfterCampaign);
    c.InRange("Game", "CurrentEvent", g.CurrentEvent, 0, LastSpecialEvent);
    // 0 passes. Any other value must be a valid target of kind City.
    if (g.DemandedTarget != 0 && !IsKind(g, g.DemandedTarget, KindCode::City))
        c.Fail("Game", "DemandedTarget", std::to_string(g.DemandedTarget) + ", which is no city");
    c.InRange("Game", "VictoryLevel", g.VictoryLevel, 0, kHighestVictoryLevel);
    c.NotNegative("Game", "FlakReserve", g.FlakReserve);
    for (int p : g.ReplacementPools.Indices()) {
        if (g.ReplacementPools[p] < 0)
            c.Fail(Named("ReplacementPools", p), "count", std::to_string(g.ReplacementPools[p]) + ", wanted 0 or more");
    }
    for (int k : g.ProductionTypes.Indices()) {
        const int type = g.ProductionTypes[k];
        // The k - 1 indexing assumes ProductionTypes indices run from 1 to 6. For example, k = 4
        // needs an aircraft type in 1..LastAircraftType whose BTYPE is FamilyCode::He219.
        const int family = kProductionFamilies[k - 1];
        const bool fits = type >= 1 && type <= LastAircraftType && g.AircraftTypes[type].BTYPE == family;
        if (!fits) c.Fail(Named("ProductionTypes", k), "type", std::to_string(type) + ", wanted a type of family " + std::to_string(family));
    }
}

}  // namespace

// Violations come out in order: units, then targets, then missions, then the game's variables. A
// caller that reports only the first one sees the earliest record in that order.
std::vector<Violation> CheckCampaign(const Game& g)
{
    std::vector<Violation> found;
    Checker c(found);
    for (int u : g.Units.Indices()) CheckUnit(g, u, c);
    for (int t : g.Targets.Indices()) CheckTarget(g, t, c);
    for (int m : g.Missions.Indices()) CheckMission(g, m, c);
    CheckCampaignVariables(g, c);
    return found;
}

}  // namespace kav::tools
