// RAF night fighters and escorts attacking German fighters, and German day fighters attacking
// raids in daylight.
#include "rules/night/raf_fighters.h"

#include <string>
#include <vector>

#include "ports/controls/sounds.h"
#include "ports/game.h"
#include "ports/numbers/fixed_text.h"
#include "ports/numbers/numeric.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/unit.h"
#include "rules/night/air_combat.h"
#include "rules/night/geometry.h"
#include "rules/night/loss_assessment.h"
#include "rules/night/raid_route.h"
#include "rules/reports/messages.h"
#include "rules/reports/sounds_and_clips.h"

namespace kav {

namespace {

constexpr double kStrikeRange = 60;  // map units
constexpr int kStrikeRollBelow = 90;
constexpr int kHe219Family = FamilyCode::He219;
constexpr int kDayFighterReach = 180;  // map units from the RAF base point
constexpr int kDayFighterDestroysUpTo = 12;
constexpr int kDayFighterDamagesUpTo = 24;
constexpr int kBritishSlot = 1;  // a British squadron flies slot 1 only

bool IsGermanSlot(int slot) { return slot >= FirstGermanSlot && slot <= LastGermanSlot; }

// A squadron with forward guns in its slot-1 type can attack.
bool IsArmed(const Game& g, const Unit& u)
{
    return g.AircraftTypes.IsValid(u.SlotType1) && g.AircraftTypes[u.SlotType1].GUN1 > 0;
}

bool FliesHe219(const Game& g, const Unit& u)
{
    for (int type : {u.SlotType1, u.SlotType2})
        if (g.AircraftTypes.IsValid(type) && g.AircraftTypes[type].BTYPE == kHe219Family) return true;
    return false;
}

// The armed squadrons flying with the raid, in unit order.
std::vector<int> ArmedSquadrons(const Game& g, int raid)
{
    std::vector<int> squadrons;
    for (int u = FirstBritishUnit; u <= LastBritishUnit; ++u)
        if (g.Units[u].Mission == raid && IsArmed(g, g.Units[u])) squadrons.push_back(u);
    return squadrons;
}

// Squadron u of the raid sees German formation `german` and, unless it has used up its attacks
// for the night, goes in: its sighting line, then the combat with the roles reversed.
void SightAndAttack(Game& g, int raid, int u, int german)
{
    if (g.dice.Roll(30) <= 2) Play_Sound(g, Sound::RafCannon);
    if (g.Units[u].AttacksTonight >= g.NightfighterAttackLimit) return;
    if (g.dice.Roll(10) <= 2) Play_Sound(g, Sound::BritishFanfare);
    // The name keeps its stored width; only the ends of the whole line are trimmed.
    Post_Message(g, Trim(g.Units[u].Name.Text() + " has spotted the enemy and is now attacking!"));
    Air_Combat(g, german, raid, u);
}

bool InStrikeRange(const Mission& a, const Mission& b)
{
    return Get_Distance(a.X, a.Y, b.X, b.Y) < kStrikeRange;
}

// The German fighters hunting the raid that its escorts can catch.
std::vector<int> Hunters(const Game& g, int raid)
{
    std::vector<int> hunters;
    for (int n = FirstGermanSlot; n <= LastGermanSlot; ++n) {
        const Mission& m = g.Missions[n];
        const bool fighter = m.MissionType == TypeCode::GermanNightfighter || m.MissionType == TypeCode::WildeSau;
        if (!fighter || m.Activity < 1 || m.Activity > 19 || m.TargetRaid != raid) continue;
        if (FliesHe219(g, g.Units[n])) continue;
        hunters.push_back(n);
    }
    return hunters;
}

}  // namespace

void RAF_Nightfighter_Check(Game& g, int raid, int german)
{
    if (!IsRaidSlot(raid) || !IsGermanSlot(german)) return;
    const int roll = g.dice.Roll(100);
    if (!InStrikeRange(g.Missions[raid], g.Missions[german]) || roll >= kStrikeRollBelow) return;
    for (int u : ArmedSquadrons(g, raid)) SightAndAttack(g, raid, u, german);
}

void RAF_Escort_Defence(Game& g, int raid)
{
    if (!IsRaidSlot(raid)) return;
    const std::vector<int> hunters = Hunters(g, raid);
    if (hunters.empty()) return;
    const int count = static_cast<int>(hunters.size());
    for (int u : ArmedSquadrons(g, raid)) {
        const int pick = g.dice.Roll(count);
        const int hunter = hunters[static_cast<std::size_t>(pick - 1)];
        bool engages;
        if (g.Missions[hunter].Activity == ActivityCode::Attacking) {
            // A fighter already in among the bombers gives itself away, however far the escort.
            engages = g.dice.Roll(3) == 1;
        } else {
            const int roll = g.dice.Roll(100);
            engages = InStrikeRange(g.Missions[hunter], g.Missions[raid]) && roll < kStrikeRollBelow;
        }
        if (engages) SightAndAttack(g, raid, u, hunter);
    }
}

void Day_Fighter_Attacks(Game& g, int raid)
{
    if (!IsRaidSlot(raid)) return;
    Mission& m = g.Missions[raid];
    const double d = RoundHalfEven(Get_Distance(m.X, m.Y, g.RafBaseX, g.RafBaseY));
    // Seen in daylight, the raid is identified even where the day fighters leave it alone.
    m.Identified = 1;
    if (m.Side != SideCode::British || m.Detected <= 0 || d <= kDayFighterReach) return;
    for (int u = FirstBritishUnit; u <= LastBritishUnit; ++u) {
        if (g.Units[u].Mission != raid) continue;
        const int roll = g.dice.Roll(100);
        if (roll > kDayFighterDamagesUpTo) continue;
        const int kind = roll <= kDayFighterDestroysUpTo ? kHitDestroy : kHitDamage;
        const int pool = Pick_Casualty_Pool(g, u, kBritishSlot, kind);
        if (pool > kPoolNone) Assess_Loss(g, raid, u, kBritishSlot, kCauseDayFighters, pool, 0, 0, 0, 0, 0, false);
    }
}

}  // namespace kav
