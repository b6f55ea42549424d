// Unit limits, effectiveness, range, availability and daylight losses.
#include "rules/campaign/unit_rules.h"

#include <algorithm>

#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/unit.h"

namespace kav {

namespace {

constexpr int BritishSquadronLimit = 24;
constexpr int GermanStaffelLimit = 12;

// More aircraft than the limit: the ready ones stay up to the limit, repair takes the rest.
void CapSlot(int16_t& ready, int16_t& repair, int limit)
{
    if (ready + repair > limit) {
        ready = std::min<int16_t>(ready, static_cast<int16_t>(limit));
        repair = static_cast<int16_t>(limit - ready);
    }
}

void NotBelowZero(int16_t& v) { v = std::max<int16_t>(v, 0); }

int16_t Clamp100(int16_t v) { return std::clamp<int16_t>(v, 0, 100); }

// Held to the 16-bit range: the slots a limit does not cap (a squadron's slots 2..4) may hold
// anything a damaged campaign gives them, and the limits must never fail.
void RecomputeTotal(Unit& u)
{
    int64_t total = 0;
    for (int n : StaffelSlots) total += u.Ready(n) + u.Repair(n);
    u.TotalAircraft = Saturate16(total);
}

}  // namespace

void Check_Unit_Limits(Game& g, int unit)
{
    Unit& u = g.Units[unit];
    // The strength cap comes before negative counts are raised to zero, as the game has it.
    if (u.Side == SideCode::British) CapSlot(u.Ready1, u.Repair1, BritishSquadronLimit);
    if (u.Side == SideCode::German)
        for (int n : StaffelSlots) CapSlot(u.Ready(n), u.Repair(n), GermanStaffelLimit);
    for (int n : StaffelSlots) {
        NotBelowZero(u.Ready(n));
        NotBelowZero(u.Repair(n));
        NotBelowZero(u.Damaged(n));
    }
    NotBelowZero(u.TotalAircraft);
    u.Experience = Clamp100(u.Experience);
    u.Morale = Clamp100(u.Morale);
    u.Effectiveness = Clamp100(u.Effectiveness);
    NotBelowZero(u.Aces);
    RecomputeTotal(u);
}

void Recount_Total_Aircraft(Unit& u) { RecomputeTotal(u); }

void Increase_Effectiveness(Game& g, int unit)
{
    Unit& u = g.Units[unit];
    if (u.Side == SideCode::British || u.Side == SideCode::German) {
        const int slots = u.Side == SideCode::British ? 1 : 4;
        for (int n = 1; n <= slots; ++n) {
            u.Ready(n) = Store16(u.Ready(n) + u.Repair(n));
            u.Repair(n) = 0;
        }
        u.Morale = Store16(u.Morale + 15);
        u.Experience = Store16(u.Experience + 10);
    }
    u.Morale = std::min<int16_t>(u.Morale, 100);
    u.Experience = std::min<int16_t>(u.Experience, 100);
    u.Effectiveness = Unit_Effectiveness(g, unit);
    Check_Unit_Limits(g, unit);
}

int16_t Unit_Effectiveness(const Game& g, int unit)
{
    const Unit& u = g.Units[unit];
    // Formed wide enough that morale and experience outside 0..100 cannot overflow the product.
    const int product = u.Morale * u.Experience;
    return Store16(static_cast<double>(Int(product / 100.0)));
}

int16_t Unit_Range(const Game& g, int unit)
{
    const Unit& u = g.Units[unit];
    // Slot 1 counts whatever its range, so a unit with an empty first slot has range 0; empty
    // later slots never lower the result.
    int16_t r = g.AircraftTypes[u.SlotType1].RANGE;
    for (int n = 2; n <= StaffelSlots.last; ++n) {
        const int16_t range = g.AircraftTypes[u.SlotType(n)].RANGE;
        if (range > 0 && r > range) r = range;
    }
    return r;
}

void Refresh_Effectiveness(Game& g, int first, int last)
{
    for (int u = first; u <= last; ++u)
        if (g.Units.IsValid(u) && Unit_Is_Available(g, u, g.Units[u].Side)) g.Units[u].Effectiveness = Unit_Effectiveness(g, u);
}

bool Unit_Is_Available(const Game& g, int unit, int side)
{
    const Unit& u = g.Units[unit];
    return u.Active > 0 && (side == u.Side || side == ComputerSideCode::Both) && u.ArrivalTurn <= g.Week &&
           g.Week <= u.DepartureTurn;
}

bool Has_Wilde_Sau_Aircraft(const Game& g, int unit)
{
    constexpr int16_t SingleEngineFighter = 1;
    const Unit& u = g.Units[unit];
    // Only the first two Staffel slots make a Wilde Sau Gruppe; slots 3 and 4 are not looked at.
    return g.AircraftTypes[u.SlotType1].TYPE == SingleEngineFighter ||
           g.AircraftTypes[u.SlotType2].TYPE == SingleEngineFighter;
}

void Daylight_Commitment_Losses(Game& g, int unit, int keepPercent)
{
    Unit& u = g.Units[unit];
    u.Status = StatusCode::Recovery;
    // Both factors are single precision, so 0.8 and 0.7 are a hair off; the products are formed
    // in double precision from them and rounded half to even, which decides the exact halves.
    const float keep = static_cast<float>(keepPercent * 0.01);
    for (int n : StaffelSlots) u.Ready(n) = Store16(u.Ready(n) * static_cast<double>(keep));
    u.Experience = Store16(static_cast<double>(keep) * u.Experience);
    u.Morale = Store16(static_cast<double>(keep) * u.Morale);
    const float damagedShare = static_cast<float>((1 - static_cast<double>(keep)) * 2);
    for (int n : StaffelSlots) {
        const int16_t damaged = Store16(u.Ready(n) * static_cast<double>(damagedShare));
        u.Repair(n) = Store16(u.Repair(n) + damaged);
        u.Ready(n) = Store16(u.Ready(n) - damaged);
    }
    RecomputeTotal(u);
    Check_Unit_Limits(g, unit);
}

}  // namespace kav
