// The landing of a formation, with its risk of crashes.
#include "rules/night/landing.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "ports/controls/sounds.h"
#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/night/loss_assessment.h"
#include "rules/reports/sounds_and_clips.h"

namespace kav {

namespace {

constexpr int kMaxGermanChance = 1000;

struct LandingChances {
    std::string_view weather;
    int16_t raf;
    int16_t german;
};

// Crash chance per aircraft in thousandths, before the crews' and airfields' modifiers.
constexpr LandingChances kBaseChances[] = {
    {"Very Good", 3, 30},
    {"Good", 5, 60},
    {"Poor", 6, 90},
    {"Very Poor", 7, 120},
};

LandingChances BaseChances(std::string_view weather)
{
    for (const LandingChances& c : kBaseChances)
        if (c.weather == weather) return c;
    return {weather, 0, 0};  // a weather the table does not know: the minimum of 1 applies
}

// Halved for experienced crews, rounded to the nearest whole number with halves to even.
int16_t Halved(int16_t chance) { return Store16(chance / 2.0); }

int16_t RafChance(const Game& g, const Unit& u)
{
    int16_t chance = BaseChances(g.LandingWeather).raf;
    if (u.Experience < 60) chance = Store16(chance * 2);
    else if (u.Experience > 75) chance = Halved(chance);
    return std::max<int16_t>(chance, 1);
}

// Units 24..30 fly the types that are hardest to land.
int16_t GermanChance(const Game& g, int unit)
{
    const Unit& u = g.Units[unit];
    int16_t chance = BaseChances(g.LandingWeather).german;
    if (unit >= 24 && unit <= 30) chance = Store16(chance * 3);
    // A Gruppe not yet placed on an airfield lands with no airfield modifier.
    if (g.Targets.IsValid(u.BaseAirfield)) {
        const int condition = g.Targets[u.BaseAirfield].Condition;
        if (condition <= 70) chance = Store16(chance * 6);
        else if (condition <= 85) chance = Store16(chance * 4);
        else if (condition <= 95) chance = Store16(chance * 2);
    }
    if (u.Experience <= 65) chance = Store16(chance * 2);
    else if (u.Experience > 85) chance = Halved(chance);
    return std::clamp<int16_t>(chance, 1, kMaxGermanChance);
}

void Crash(Game& g, int slot, int unit, int staffel, int kind)
{
    const int pool = Pick_Casualty_Pool(g, unit, staffel, kind);
    if (pool > kPoolNone) Assess_Loss(g, slot, unit, staffel, kCauseLanding, pool, 0, 0, 0, 0, 0, false);
}

// The damaged aircraft of a Staffel: each counted at the start runs the same risk while any
// are left. A crash is booked as damage, which destroys a damaged aircraft once no serviceable
// one is left to take it.
void LandDamaged(Game& g, int slot, int unit, int staffel, int chance)
{
    const int count = g.Units[unit].Damaged(staffel);
    for (int i = 1; i <= count && g.Units[unit].Damaged(staffel) > 0; ++i)
        if (g.dice.Roll(1000) <= chance) Crash(g, slot, unit, staffel, kHitDamage);
}

void LandRaid(Game& g, int slot)
{
    for (int n = 1; n <= LastBritishUnit; ++n) {
        if (g.Units[n].Mission != slot) continue;
        g.Units[n].AttacksTonight = 0;
        const int chance = RafChance(g, g.Units[n]);
        const int count = g.Units[n].Ready1;
        for (int i = 1; i <= count && g.Units[n].Ready1 > 0; ++i) {
            if (g.dice.Roll(1000) > chance) continue;
            Crash(g, slot, n, 1, g.dice.Roll(2) == 1 ? kHitDestroy : kHitDamage);
        }
        LandDamaged(g, slot, n, 1, chance);
    }
    int damaged = 0;
    for (int n = 1; n <= LastBritishUnit; ++n)
        if (g.Units[n].Mission == slot) damaged += g.Units[n].Damaged1;
    g.Missions[slot].RafDamaged = Store16(damaged);
}

// The unit of a German sortie is the one with the slot's number. An ace's aircraft (the first
// Aces of Staffel 1) may crash but is never destroyed.
void LandSortie(Game& g, int unit)
{
    const int chance = GermanChance(g, unit);
    for (int k : StaffelSlots) {
        const int count = g.Units[unit].Ready(k);
        for (int i = 1; i <= count && g.Units[unit].Ready(k) > 0; ++i) {
            if (g.dice.Roll(1000) > chance) continue;
            int outcome = g.dice.Roll(3);
            if (k == 1 && i <= g.Units[unit].Aces) outcome = 3;
            Crash(g, unit, unit, k, outcome == 1 ? kHitDestroy : kHitDamage);
        }
        LandDamaged(g, unit, unit, k, chance);
    }
}

}  // namespace

void Resolve_Landing(Game& g, int slot)
{
    Play_Sound(g, Sound::EnginesRunUp);
    if (!g.Missions.IsValid(slot)) return;
    const int16_t side = g.Missions[slot].Side;
    if (side == SideCode::British) {
        LandRaid(g, slot);
    } else if (side == SideCode::German && slot <= LastGermanSlot) {
        LandSortie(g, slot);  // a German sortie's slot is its unit's number
    }
}

}  // namespace kav
