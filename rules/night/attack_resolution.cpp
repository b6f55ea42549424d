// Attack resolution: the chance of one attack run built from its modifiers, the roll, the grade
// of a hit by the weapon's firepower, and the bomber gunners' answer.
#include "rules/night/attack_resolution.h"

#include <algorithm>
#include <array>
#include <string>

#include "ports/controls/sounds.h"
#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/mission.h"
#include "ports/records/unit.h"
#include "rules/night/loss_assessment.h"
#include "rules/reports/messages.h"
#include "rules/reports/sounds_and_clips.h"

namespace kav {

namespace {

constexpr int16_t kActivityTakingOff = 2;
constexpr int16_t kActivityReturning = 17;
constexpr int16_t kActivityLanding = 19;
constexpr int kForwardGuns = 1;
constexpr int kSmallRaid = 25;  // aircraft
const std::string kRunIndent(5, ' ');
const std::string kOutcomeIndent(11, ' ');

// The target slots whose raids the special night-fighter types were formed against.
constexpr std::array<int, 6> kSpecialTypeTargets{5, 13, 17, 20, 25, 40};

enum class Grade { Nothing, Damaged, Destroyed };

// A grade table row: rolls 1..destroyedTo destroy, up to damagedTo damage.
struct GradeBand {
    int low, high;  // the firepower (or defensive armament) the row is for
    int destroyedTo, damagedTo;
};

constexpr std::array<GradeBand, 8> kFirepowerBands{{
    {1, 2, 4, 12},
    {3, 6, 6, 18},
    {7, 8, 10, 20},
    {9, 10, 11, 22},
    {11, 12, 14, 28},
    {13, 16, 16, 32},
    {17, 20, 24, 46},
    {21, 30, 32, 70},
}};

constexpr std::array<GradeBand, 3> kReturnFireBands{{
    {4, 4, 4, 12},
    {6, 6, 5, 18},
    {8, 8, 7, 25},
}};

// Grades a d100 by the row of `power`; a value with no row never hits.
template <std::size_t N>
Grade GradeRoll(const std::array<GradeBand, N>& bands, int power, int roll)
{
    for (const GradeBand& band : bands) {
        if (power < band.low || power > band.high) continue;
        if (roll <= band.destroyedTo) return Grade::Destroyed;
        if (roll <= band.damagedTo) return Grade::Damaged;
        return Grade::Nothing;
    }
    return Grade::Nothing;
}

// The chance a run starts from: the German night fighters gain by the airborne-radar balance,
// the RAF night fighters lose by it; the other German fighters have a flat 60.
int BaseChance(const Game& g, int attackClass)
{
    const int balance = g.AirborneRadarBalance;
    const bool known = balance >= -2 && balance <= 2;
    switch (attackClass) {
        case kAttackClassNachtjagd:
            return known ? 9 + 3 * balance : 0;
        case kAttackClassGermanOther:
            return 60;
        case kAttackClassRafNightfighter: {
            constexpr std::array<int, 5> kRafShift{5, 3, 0, -3, -5};  // balance -2..2
            return known ? g.RafNightfighterAttackBase + kRafShift[balance + 2] : 0;
        }
        default:
            return 0;
    }
}

int IlluminationChange(int illumination)
{
    if (illumination < 0 || illumination > 80) return 10;
    if (illumination <= 20) return -10;
    if (illumination <= 40) return -5;
    if (illumination <= 60) return 0;
    return 5;
}

// A fighter no faster than its target has a hard time; a few miles an hour help a little,
// five or more a great deal.
int SpeedMarginChange(int margin)
{
    constexpr std::array<int, 7> kSmallMargins{-10, 1, 1, 2, 3, 10, 11};  // margins 0..6
    margin = std::max(margin, 0);
    if (margin <= 6) return kSmallMargins[margin];
    return margin <= 30 ? 15 : 25;
}

// A whole-number product divided by 100 and rounded half to even.
int Percent(int chance, int percent)
{
    return static_cast<int>(RoundHalfEven((chance * percent) / 100.0));
}

// The scenario's handicaps for German attackers, and the special types' bonus against the
// targets they were formed against.
int GermanBonuses(const Game& g, const Mission& target)
{
    int bonus = g.GermanAttackBonus + g.InterceptionHandicap;
    if (std::find(kSpecialTypeTargets.begin(), kSpecialTypeTargets.end(), target.Target) !=
        kSpecialTypeTargets.end())
        bonus += g.SpecialTypeAttackBonus;
    if (g.ComputerSide == ComputerSideCode::German || g.ComputerSide == ComputerSideCode::Both)
        bonus += g.AiFighterFactor;
    return bonus;
}

// The chance of the run, steps 3 to 13; `ace` is set when an ace flies it.
int AttackChance(const Game& g, int T, int tt, int A, int U, int b, int c, int at, int attackClass, bool& ace)
{
    const Mission& target = g.Missions[T];
    const AircraftType& attacker = g.AircraftTypes[at];
    int chance = BaseChance(g, attackClass);
    chance += IlluminationChange(g.Illumination);
    chance += SpeedMarginChange(attacker.SPEED - g.AircraftTypes[tt].SPEED);
    if (IsTakingOffOrReturning(target)) chance += 40;
    chance += attacker.EW1 > 0 ? attacker.EW1 : -5;
    // The first Aces aircraft of Staffel 1 are flown by the unit's aces.
    ace = b == 1 && c <= g.Units[U].Aces;
    if (ace) chance += 30;
    // A chance of exactly 0 stays 0 here; only the floor below lifts it.
    if (chance < 0) chance = 1;
    if (chance > 100) chance = 100;
    chance = Percent(chance, g.Units[U].Morale);
    chance = Percent(chance, g.Units[U].Experience);
    if (target.Side == SideCode::British && target.Aircraft < kSmallRaid) chance -= 10;
    if (g.Missions[A].Side == SideCode::German) chance += GermanBonuses(g, target);
    // No ceiling: the bonuses may make a sure hit.
    return std::max(chance, 1);
}

std::string TypeName(const Game& g, int type)
{
    return g.AircraftTypes.IsValid(type) ? g.AircraftTypes[type].NAME.Trimmed() : std::string{};
}

// Books a graded hit on Staffel S of unit V in formation M through the loss rules, or writes
// `missLine` when the grade is nothing or there is no aircraft left to hit.
void BookHit(Game& g, Grade grade, int M, int V, int S, int cause, int v, int M2, int V2, int S2, int w,
             bool ace, const std::string& missLine)
{
    int pool = kPoolNone;
    if (grade != Grade::Nothing)
        pool = Pick_Casualty_Pool(g, V, S, grade == Grade::Destroyed ? kHitDestroy : kHitDamage);
    if (pool > kPoolNone)
        Assess_Loss(g, M, V, S, cause, pool, v, M2, V2, S2, w, ace);
    else
        War_Diary_Line(g, missLine);
}

// The bomber's gunners answer a forward-gun attack. A German doctrine lead makes them miss more
// often: the roll is raised by 2 or 3.
void ReturnFire(Game& g, int T, int tu, int ts, int tt, int A, int U, int b, int c, bool ace)
{
    War_Diary_Line(g, kOutcomeIndent + "Air crew returns fire!");
    int roll = g.dice.Roll(100);
    if (g.DoctrineBalance == 1) roll += 2;
    if (g.DoctrineBalance == 2) roll += 3;
    g.dice.DieRoll = static_cast<int16_t>(roll);
    const Grade grade = GradeRoll(kReturnFireBands, g.AircraftTypes[tt].GUN3, roll);
    BookHit(g, grade, A, U, b, kCauseReturnFire, c, T, tu, ts, kForwardGuns, ace,
            kOutcomeIndent + "Air crew misses nightfighter!");
}

}  // namespace

bool IsTakingOffOrReturning(const Mission& m)
{
    return m.Activity == kActivityTakingOff ||
           (m.Activity >= kActivityReturning && m.Activity <= kActivityLanding);
}

void Resolve_Attack(Game& g, int T, int tu, int ts, int tt, int A, int U, int b, int c, int at,
                    int attackClass)
{
    const int noise = g.dice.Roll(20);
    if (noise <= 2)
        Play_Sound(g, Sound::Cannon);
    else if (noise <= 4)
        Play_Sound(g, Sound::MachineGuns);

    // Which aircraft of the target's first Staffel is hit; its first Aces aircraft are aces.
    const int v = ts == 1 ? static_cast<int>(Int(g.dice.Rnd() * g.Units[tu].Ready1) + 1) : 0;

    bool ace = false;
    const int chance = AttackChance(g, T, tt, A, U, b, c, at, attackClass, ace);
    const int roll = g.dice.Roll(100);
    War_Diary_Line(g, kRunIndent + TypeName(g, at) + " attempts to attack " + TypeName(g, tt) + " from " +
                          g.Units[tu].Name.Trimmed());
    War_Diary_Line(g, kOutcomeIndent + "% Chance of Attack: " + Str(chance) + "   Result: " + Str(roll));
    if (roll > chance) return;

    if (g.Units[U].Side == SideCode::German) ++g.NachtjagdAttacks;
    const AircraftType& weapon = g.AircraftTypes[at];
    int firepower = weapon.GUN1;
    int w = kForwardGuns;
    if (weapon.GUN2 > 0 && g.dice.Roll(10) <= 4) {
        firepower = weapon.GUN2 + 5;
        w = kWeaponUpwardGuns;
    }
    const Grade grade = GradeRoll(kFirepowerBands, firepower, g.dice.Roll(100));
    BookHit(g, grade, T, tu, ts, kCauseNightFighter, v, A, U, b, w, ace, kOutcomeIndent + "Attack fails!");

    // Upward-firing guns attack from below, unseen; a bomber destroyed fires no more, even when
    // there was no aircraft left to destroy.
    const bool answered = w == kForwardGuns && grade != Grade::Destroyed &&
                          g.Missions[T].Side == SideCode::British && g.AircraftTypes[tt].GUN3 > 0;
    if (answered) ReturnFire(g, T, tu, ts, tt, A, U, b, c, ace);
}

}  // namespace kav
