// German sorties in a pulse: take-off, flight and fuel, the RAF night fighters' chance at them
// near their airfields, and the turn-round on the ground after landing.
#include "rules/night/german_sorties.h"

#include <optional>

#include "ports/controls/sounds.h"
#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/campaign/unit_rules.h"
#include "rules/night/fighter_orders.h"
#include "rules/night/mission_movement.h"
#include "rules/night/raf_fighters.h"
#include "rules/night/raid_planning.h"
#include "rules/reports/sounds_and_clips.h"

namespace kav {

namespace {

constexpr int16_t kTakingOff = 2;
constexpr int16_t kFirstRefuelling = 21;
constexpr int16_t kLastRefuelling = 45;
constexpr int kTakeoffClipA = 30;
constexpr int kTakeoffClipB = 32;
// RAF night-fighter raids in these slots watch the German airfields; the last five raid slots
// are left out on purpose.
constexpr int kFirstWatchingRaid = FirstRaidSlot;
constexpr int kLastWatchingRaid = 40;
constexpr int kIntactAirfield = 100;

bool IsSortie(const Mission& m)
{
    return m.MissionType == TypeCode::GermanNightfighter || m.MissionType == TypeCode::WildeSau;
}

// Only slots 1..30 belong to a Gruppe; a sortie in a raid slot (a damaged file's) has no unit
// whose state it may change.
void SetUnitStatus(Game& g, int slot, int16_t status)
{
    if (slot >= FirstGermanUnit && slot <= LastGermanUnit) g.Units[slot].Status = status;
}

bool IsFlying(const Mission& m) { return m.Activity >= ActivityCode::Flying && m.Activity <= 19; }

// A sortie leaves the ground from its unit's airfield (the unit is the slot). One whose unit
// has lost its airfield cannot take off: the slot is emptied and the unit stands at Alert.
void TakeOff(Game& g, int slot)
{
    Mission& m = g.Missions[slot];
    const std::optional<Waypoint> airfield = UnitAirfield(g, slot);
    if (!airfield) {
        Clear_Mission(g, slot);
        SetUnitStatus(g, slot, StatusCode::Alert);
        return;
    }
    m.Activity = kTakingOff;
    m.X = airfield->X;
    m.Y = airfield->Y;
    Play_Sound(g, Sound::EnginesRunUp);
    if (g.PlayerSide == SideCode::German) {
        const int clip = g.dice.Roll(10) <= 5 ? kTakeoffClipA : kTakeoffClipB;
        Play_Video(g, clip, SideCode::German, 0, slot);
    }
    m.Endurance = Saturate16(int64_t{m.Endurance} - 1);
    Update_Mission(g, slot);
}

void FlySortie(Game& g, int slot)
{
    Mission& m = g.Missions[slot];
    if (m.Activity == kTakingOff) m.Activity = ActivityCode::Flying;
    if (IsFlying(m)) {
        Move_Mission(g, slot);
        m.Endurance = Saturate16(int64_t{m.Endurance} - 1);
        Fuel_Check(g, slot);
    } else {
        g.services.notifications->SortieOnGround(g, slot);
    }
    // It starts moving in the next pulse.
    if (m.TakeoffPulse == g.Pulse) TakeOff(g, slot);
}

// A German formation close to its airfield, climbing away or coming in to land.
bool IsNearItsAirfield(const Mission& m)
{
    return m.Side == SideCode::German &&
           (m.Activity == kTakingOff || m.Activity == ActivityCode::Landing || m.Activity == ActivityCode::Landing + 1);
}

void WatchingNightfighters(Game& g, int slot)
{
    for (int raid = kFirstWatchingRaid; raid <= kLastWatchingRaid; ++raid) {
        if (g.Missions[raid].MissionType == TypeCode::RafNightfighter) RAF_Nightfighter_Check(g, raid, slot);
    }
}

int AirfieldTerm(int condition)
{
    if (condition < 50) return 18;
    if (condition < 70) return 12;
    if (condition < 90) return 8;
    return 4;
}

int UnitTerm(int effectiveness)
{
    if (effectiveness <= 50) return 12;
    if (effectiveness <= 70) return 6;
    if (effectiveness <= 85) return 4;
    return 2;
}

std::optional<int> BaseAirfieldCondition(const Game& g, int unit)
{
    const int airfield = g.Units[unit].BaseAirfield;
    if (!g.Targets.IsValid(airfield)) return std::nullopt;
    return g.Targets[airfield].Condition;
}

}  // namespace

void FlyGermanSorties(Game& g)
{
    for (int slot = FirstGermanSlot; slot <= LastRaidSlot; ++slot) {
        if (IsSortie(g.Missions[slot])) FlySortie(g, slot);
        if (IsNearItsAirfield(g.Missions[slot])) WatchingNightfighters(g, slot);
    }
}

int RefuelCountdownFor(std::optional<int> airfieldCondition, int effectiveness)
{
    return AirfieldTerm(airfieldCondition.value_or(kIntactAirfield)) + UnitTerm(effectiveness);
}

void Refuel(Game& g, int slot)
{
    Mission& m = g.Missions[slot];
    ++m.Activity;
    if (m.Activity == kFirstRefuelling) {
        m.TargetRaid = 0;
        SetUnitStatus(g, slot, StatusCode::ReadyingAircraft);
        m.RefuelCountdown =
            static_cast<int16_t>(RefuelCountdownFor(BaseAirfieldCondition(g, slot), g.Units[slot].Effectiveness));
    } else {
        m.RefuelCountdown = Saturate16(int64_t{m.RefuelCountdown} - 1);
    }
    if (m.RefuelCountdown == 0 || m.Activity >= kLastRefuelling) {
        Clear_Mission(g, slot);
        SetUnitStatus(g, slot, StatusCode::Alert);
    }
}

void Set_Sortie_Kind(Game& g, int unit)
{
    // A German unit's sortie is the mission slot of its own index, which only Gruppen have.
    if (!g.Missions.IsValid(unit) || g.Units[unit].Side != SideCode::German) return;
    g.Missions[unit].MissionType = Has_Wilde_Sau_Aircraft(g, unit) ? TypeCode::WildeSau : TypeCode::GermanNightfighter;
}

}  // namespace kav
