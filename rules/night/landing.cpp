// The landing of a formation, with its risk of crashes, and the raid's result block.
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
#include "rules/reports/messages.h"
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

namespace {

// A raid's result block: the lines go to the war diary (and the peer) one by one.
class ReportWriter {
public:
    explicit ReportWriter(Game& g) : g_(g) {}
    void Line(const std::string& text) { War_Diary_Line(g_, text); }
    void Figure(const std::string& label, int value) { Line(label + Str(value)); }

private:
    Game& g_;
};

// The raid's loss rate in percent, as a single-precision value; 0 when nothing was dispatched
// or the raid has no result record.
float LossRate(const Mission& m, const MissionResult* result)
{
    if (result == nullptr || result->Dispatched < 1) return 0.0f;
    return static_cast<float>(static_cast<double>(m.RafLost) / result->Dispatched * 100.0);
}

void ClearNegativeTallies(Mission& m)
{
    for (int16_t* t : {&m.LostFlak, &m.LostNf, &m.LostNf2, &m.LostLanding, &m.LostDay, &m.DamFlak, &m.DamNf,
                       &m.DamNf2, &m.DamLanding, &m.DamDay, &m.GerLostNf, &m.GerLostGuns, &m.GerLost3,
                       &m.GerDamNf, &m.GerDamGuns, &m.GerDam3})
        *t = std::max<int16_t>(*t, 0);
}

}  // namespace

void Raid_Report(Game& g, int slot)
{
    Mission& m = g.Missions[slot];
    // The result index is not checked when a game is loaded: one that names no result still
    // gets its report, but nothing is copied.
    MissionResult* result = nullptr;
    if (IsMissionResultInUse(g, m.ResultIndex))
        result = &g.MissionResults[static_cast<std::size_t>(m.ResultIndex)];
    const float rate = LossRate(m, result);
    ClearNegativeTallies(m);

    const std::string stars(30, '*');
    const std::string targetName =
        g.Targets.IsValid(m.Target) ? g.Targets[m.Target].Name.Text() : FixedText<20>{}.Text();
    const int germanLost = m.GerLostNf + m.GerLostGuns + m.GerLost3;
    const int germanDamaged = m.GerDamNf + m.GerDamGuns + m.GerDam3;

    ReportWriter w(g);
    w.Line("");
    w.Line(stars + "Raid " + Trim(m.Name) + stars);
    w.Line("Target Name: " + targetName);
    w.Line("Time Over Target: " + m.TimeOverTarget);
    w.Line("Target Damage: " + Str(m.BombResult) + (m.MissionType == TypeCode::Intruder ? "%" : " acres"));
    w.Line(rate > 0.0f ? "Raid Loss Rate:  " + FormatTenths(rate) + "%" : "Raid Loss Rate:  0%");
    w.Line("");
    w.Figure("RAF Aircraft Destroyed: ", m.RafLost);
    w.Figure("    Flak:            ", m.LostFlak);
    w.Figure("    Nightfighter: ", m.LostNf + m.LostNf2);
    w.Figure("    Day Fighter: ", m.LostDay);
    w.Figure("    Landing:      ", m.LostLanding);
    w.Line("");
    w.Figure("RAF Aircraft Damaged: ", m.RafDamaged);
    w.Figure("    Flak:            ", m.DamFlak);
    w.Figure("    Nightfighter: ", m.DamNf + m.DamNf2);
    w.Figure("    Day Fighter: ", m.DamDay);
    w.Figure("    Landing:      ", m.DamLanding);
    w.Line("");
    w.Figure("German Aircraft Destroyed: ", germanLost);
    w.Figure("    Bomber Fire:  ", m.GerLostGuns);
    w.Figure("    Nightfighters: ", m.GerLostNf);
    w.Line("");
    w.Figure("German Aircraft Damaged: ", germanDamaged);
    w.Figure("    Bomber Fire:  ", m.GerDamGuns);
    w.Figure("    Nightfighters: ", m.GerDamNf);
    w.Line("");
    w.Figure("Nachtjagd Interceptions: ", g.NachtjagdInterceptions);
    w.Figure("Nachtjagd Attacks:         ", g.NachtjagdAttacks);
    w.Line(std::string(70, '*'));
    w.Line("");

    if (result == nullptr) return;
    result->Damage = m.BombResult;
    result->RafLost = m.RafLost;
    result->RafDamaged = m.RafDamaged;
    result->GermanLost = Store16(germanLost);
    result->GermanDamaged = Store16(germanDamaged);
}

}  // namespace kav
