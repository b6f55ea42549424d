// Air combat: the attack runs of one pulse, aircraft by aircraft, and the German side's reports
// on Mosquito and night-fighter raids drawn from its encounters.
#include "rules/night/air_combat.h"

#include <optional>
#include <string>
#include <vector>

#include "ports/game.h"
#include "ports/numbers/fixed_text.h"
#include "ports/numbers/numeric.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/mission.h"
#include "ports/records/unit.h"
#include "rules/night/attack_resolution.h"
#include "rules/reports/messages.h"

namespace kav {

namespace {

constexpr int kLastNachtjagdUnit = 23;  // units 1..23 fly night fighters in the ground-controlled system
constexpr int kMostSlotDraws = 100;
const std::string kRunIndent(5, ' ');

// The calls to neighbouring services, kept here so that their signatures change in one place.
std::optional<int> EstimateRaidSize(Game& g, int raid)
{
    return g.services.opponent->Estimate_Raid_Size(g, raid);
}

void RefreshMissionIcons(Game& g, int mission) { g.services.notifications->MissionIconChanged(g, mission); }

std::string TypeName(const Game& g, int type)
{
    return g.AircraftTypes.IsValid(type) ? g.AircraftTypes[type].NAME.Trimmed() : std::string{};
}

// The target aircraft of one run: unit, Staffel slot, type, and how many aircraft (serviceable
// or damaged) the slot holds. All 0 when nothing was found.
struct RunTarget {
    int tu = 0;
    int ts = 0;
    int tt = 0;
    int h = 0;
};

// The squadrons flying with the raid, in unit order. The list has no limit: any number of the
// British squadrons may fly one raid.
std::vector<int> SquadronsWith(const Game& g, int T)
{
    std::vector<int> squadrons;
    for (int u = 1; u <= LastBritishUnit; ++u)
        if (g.Units[u].Mission == T) squadrons.push_back(u);
    return squadrons;
}

// One of the raid's squadrons at random. A raid without squadrons still rolls its die, so the
// night's dice keep their order, and gives no target.
RunTarget DrawSquadron(Game& g, const std::vector<int>& squadrons)
{
    const int count = static_cast<int>(squadrons.size());
    const int roll = g.dice.Roll(count);
    if (roll < 1 || roll > count) return {};
    const int tu = squadrons[static_cast<std::size_t>(roll - 1)];
    const Unit& u = g.Units[tu];
    return {tu, 1, u.SlotType1, u.Damaged1 + u.Ready1};
}

// One Staffel of the German flight's own unit, drawn until one holds a type, at most 100 times.
RunTarget DrawStaffel(Game& g, int T)
{
    RunTarget target{T, 0, 0, 0};
    const Unit& u = g.Units[T];
    for (int draws = 0; draws < kMostSlotDraws && target.tt == 0; ++draws) {
        target.ts = g.dice.Roll(4);
        target.tt = u.SlotType(target.ts);
        target.h = u.Damaged(target.ts) + u.Ready(target.ts);
    }
    return target;
}

int AttackClass(int A)
{
    if (A >= FirstGermanSlot && A <= kLastNachtjagdUnit) return kAttackClassNachtjagd;
    if (A > kLastNachtjagdUnit && A <= LastGermanSlot) return kAttackClassGermanOther;
    return kAttackClassRafNightfighter;
}

// What German fighters outpaced by a raid tell of it.
void MosquitoReport(Game& g, const Mission& raid)
{
    const std::string X = Trim(raid.Name);
    switch (raid.NfEncounters) {
        case 20:
            Post_Message(g, "RAID " + X + " HAS MOSQUITOS!");
            break;
        case 40:
            Post_Message(g, "RAID " + X + " HAS NUMEROUS MOSQUITOS!");
            break;
        case 60:
        case 80:
        case 100:
            Post_Message(g, "RAID " + X + " HAS MANY MOSQUITOS!");
            break;
        default:
            break;
    }
}

// Fighter Command's guess at what a raid full of night fighters is, from its size class.
void FighterCommandEstimate(Game& g, int A)
{
    const std::optional<int> size = EstimateRaidSize(g, A);
    Mission& raid = g.Missions[A];
    const std::string X = Trim(raid.Name);
    if (size == 1) {
        Post_Message(g, "FIGHTER COMMAND BELIEVES RAID " + X + " IS NOT MAIN FORCE!");
        raid.PerceivedType = 3;
    } else if (size == 2 || size == 3) {
        Post_Message(g, "FIGHTER COMMAND BELIEVES RAID " + X + " MAY BE MAIN FORCE!");
        raid.PerceivedType = 10;
    } else if (size == 4) {
        raid.PerceivedType = 1;
    }
}

// What the German side learns from the attacks of an RAF night-fighter raid. "NIGHFIGHTERS" is
// the game's own spelling of that report and stays.
void NightfighterReport(Game& g, int A)
{
    const std::string X = Trim(g.Missions[A].Name);
    switch (g.Missions[A].NfEncounters) {
        case 1:
            Post_Message(g, "RAID " + X + " CONTAINS NIGHTFIGHTERS!");
            break;
        case 40:
            Post_Message(g, "RAID " + X + " HAS NUMEROUS NIGHFIGHTERS!");
            break;
        case 60:
        case 80:
        case 100:
            Post_Message(g, "RAID " + X + " HAS MANY NIGHTFIGHTERS!");
            FighterCommandEstimate(g, A);
            break;
        default:
            break;
    }
}

void Opening(Game& g, int T, int A, int U)
{
    Mission& target = g.Missions[T];
    Mission& attacker = g.Missions[A];
    Post_Message(g, g.Units[U].Name.Trimmed() + (attacker.Side == SideCode::German ? " attacks Raid " : " attacks ") +
                        Trim(target.Name));
    if (attacker.Side != SideCode::German) return;
    // The flight turns onto the raid's course, and the engagement costs a pulse of fuel.
    attacker.Heading = target.Heading;
    --attacker.Endurance;
}

// "1. Staffel attacks with  4 x " and the type's full stored name, trailing blanks included;
// two blanks stand after "with" since Str puts one before the number.
void Announce(Game& g, int U, int b, int n, int type)
{
    const Unit& unit = g.Units[U];
    const std::string who = unit.Side == SideCode::British ? unit.Name.Trimmed() : Trim(Str(b) + ". Staffel");
    Post_Message(g, who + " attacks with " + Str(n) + " x " + g.AircraftTypes[type].NAME.Text());
}

struct Engagement {
    int T, A, U;
    std::vector<int> squadrons;  // the raid's squadrons, when a German flight attacks
};

// One attacking aircraft: the tally, the target drawn, the speed test and the attack.
void AttackRun(Game& g, const Engagement& e, int b, int c, int type)
{
    Mission& target = g.Missions[e.T];
    Mission& attacker = g.Missions[e.A];
    if (g.Units[e.U].Side == SideCode::German) ++g.NachtjagdInterceptions;

    const RunTarget t = target.Side == SideCode::British ? DrawSquadron(g, e.squadrons) : DrawStaffel(g, e.T);
    if (t.tt < 1 || t.h < 1) {
        War_Diary_Line(g, kRunIndent + TypeName(g, type) + " fails to intercept " + TypeName(g, t.tt));
        return;
    }

    const bool caught =
        g.AircraftTypes[type].SPEED >= g.AircraftTypes[t.tt].SPEED || IsTakingOffOrReturning(target);
    if (!caught) {
        if (target.Side == SideCode::British) {
            ++target.NfEncounters;
            MosquitoReport(g, target);
        }
        War_Diary_Line(
            g, kRunIndent + TypeName(g, type) + " fails to intercept the faster " + TypeName(g, t.tt));
        return;
    }

    target.Identified = 1;
    const int attackClass = AttackClass(e.A);
    Resolve_Attack(g, e.T, t.tu, t.ts, t.tt, e.A, e.U, b, c, type, attackClass);
    // A flight whose last aircraft fell to return fire has been wound up and stays so.
    if (attackClass == kAttackClassNachtjagd && attacker.Activity != ActivityCode::Landed)
        attacker.Activity = ActivityCode::Attacking;
    if (attackClass == kAttackClassRafNightfighter) {
        ++attacker.NfAttacks;
        ++g.Units[e.U].AttacksTonight;
        if (attacker.Side == SideCode::British) {
            ++attacker.NfEncounters;
            NightfighterReport(g, e.A);
        }
    }
}

// Every serviceable aircraft of a gun-armed Staffel makes one run; the number is fixed when
// the Staffel's turn starts, even if return fire takes some of them.
void StaffelAttacks(Game& g, const Engagement& e, int b)
{
    const int type = g.Units[e.U].SlotType(b);
    const int n = g.AircraftTypes[type].GUN1 > 0 ? g.Units[e.U].Ready(b) : 0;
    if (n <= 0) return;
    Announce(g, e.U, b, n, type);
    for (int c = 1; c <= n; ++c) AttackRun(g, e, b, c, type);
}

}  // namespace

void Air_Combat(Game& g, int T, int A, int U)
{
    if (!g.Missions.IsValid(T) || !g.Missions.IsValid(A)) return;
    const bool germanAttacker = g.Missions[A].Side == SideCode::German;
    if (germanAttacker) U = A;  // unit n flies mission n
    if (!g.Units.IsValid(U)) return;

    Opening(g, T, A, U);
    Engagement e{T, A, U, {}};
    if (germanAttacker) e.squadrons = SquadronsWith(g, T);
    for (int b : StaffelSlots) StaffelAttacks(g, e, b);
    RefreshMissionIcons(g, T);
}

}  // namespace kav
