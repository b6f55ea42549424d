// Loss assessment: where a hit falls, and the booking of an aircraft damaged or destroyed on
// its unit, its formation and the night's and campaign's tallies.
#include "rules/night/loss_assessment.h"

#include <string>

#include "ports/controls/sounds.h"
#include "ports/game.h"
#include "ports/numbers/fixed_text.h"
#include "ports/numbers/numeric.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/unit.h"
#include "rules/campaign/unit_rules.h"
#include "rules/night/raid_report.h"
#include "rules/night/raid_planning.h"
#include "rules/protocol/send.h"
#include "rules/reports/messages.h"
#include "rules/reports/sounds_and_clips.h"

namespace kav {

namespace {

constexpr int16_t kActivityPatrolling = 11;
const std::string kOutcomeIndent(11, ' ');
const std::string kAceLine(46, '+');

// One hit being booked, with the records it concerns: Assess_Loss's arguments under names that
// say what they hold.
struct Hit {
    int victimFormation;  // M, a Missions index
    int victimUnit;       // V
    int victimStaffel;    // S, 1..4
    int cause;
    int pool;
    int victimAircraft;     // v, the aircraft's number in its Staffel; 0 when none is named
    int attackerFormation;  // M2; 0 when none
    int attackerUnit;       // V2; 0 when none
    int attackerStaffel;    // S2; 0 when none
    int weapon;             // w
    bool ace;
    bool Destroyed() const { return pool == kPoolReadyDestroyed || pool == kPoolDamagedDestroyed; }
};

// A raid slot that a German flight's TargetRaid names, or nothing: a flight released from its
// raid (or a value that names no raid) has no raid to book on, and slot 0 is never touched.
Mission* RaidOf(Game& g, int slot)
{
    return slot >= FirstRaidSlot && slot <= LastRaidSlot ? &g.Missions[slot] : nullptr;
}

// A formation named by the caller as the other side (0 when none).
Mission* FormationOf(Game& g, int slot)
{
    return g.Missions.IsValid(slot) ? &g.Missions[slot] : nullptr;
}

std::string TypeName(const Game& g, int type)
{
    return g.AircraftTypes.IsValid(type) ? g.AircraftTypes[type].NAME.Trimmed() : std::string{};
}

// A unit with nothing left leaves its raid and goes to recovery at fixed values.
void StandDown(Unit& u)
{
    u.Mission = 0;
    u.TotalAircraft = 0;
    for (int k : StaffelSlots) {
        u.Ready(k) = 0;
        u.Damaged(k) = 0;
    }
    u.Effectiveness = 53;
    u.Status = StatusCode::Recovery;
    u.Experience = 75;
    u.Morale = 70;
}

// Step 2 for a damaged aircraft now destroyed: one earlier damage tally is taken back. The
// night-fighter damage goes first whenever there is any tonight, even when this raid's damage
// came from flak, so a raid's tally may go below 0; the raid report shows such a tally as 0.
void TakeBackDamage(Game& g, const Hit& h)
{
    Mission& m = g.Missions[h.victimFormation];
    const Unit& victim = g.Units[h.victimUnit];
    if (victim.Side == SideCode::German && m.TargetRaid > 0) {
        Mission* raid = RaidOf(g, m.TargetRaid);
        if (g.LwDamagedNightfighters > 0) {
            --g.LwDamagedNightfighters;
            if (raid) --raid->GerDamNf;
        } else if (g.LwDamagedBomberFire > 0) {
            --g.LwDamagedBomberFire;
            if (raid) --raid->GerDamGuns;
        }
    } else if (victim.Side == SideCode::British) {
        if (g.RafNfDamagedTonight > 0) {
            --g.RafNfDamagedTonight;
            --m.DamNf;
        } else if (m.DamFlak > 0) {
            --g.RafFlakDamagedTonight;
            --m.DamFlak;
        }
    }
}

void MoveBetweenCounts(Game& g, const Hit& h)
{
    Unit& u = g.Units[h.victimUnit];
    switch (h.pool) {
        case kPoolReadyDamaged:
            ++u.Damaged(h.victimStaffel);
            --u.Ready(h.victimStaffel);
            break;
        case kPoolReadyDestroyed:
            --u.Ready(h.victimStaffel);
            break;
        case kPoolDamagedDestroyed:
            --u.Damaged(h.victimStaffel);
            TakeBackDamage(g, h);
            break;
        default:
            break;
    }
}

// The event clip of an RAF loss, by a d100: flak, night fighters and day fighters each have
// their clips in the lower rolls; 41..100 show none.
void RafLossClip(Game& g, const Hit& h)
{
    if (h.cause != kCauseFlak && h.cause != kCauseNightFighter && h.cause != kCauseDayFighters) return;
    const int roll = g.dice.Roll(100);
    const int band = (roll - 1) / 10;  // 0 for 1..10, 1 for 11..20, ...
    struct ClipChoice {
        int clip;
        bool namesAttacker;
    };
    ClipChoice choice{0, false};
    if (h.cause == kCauseFlak) {
        if (band == 3) choice = {45, false};
    } else if (h.cause == kCauseNightFighter) {
        if (band == 0) choice = {40, true};
        if (band == 1) choice = {41, true};
        if (band == 2) choice = {45, false};
    } else {
        if (band == 0) choice = {42, false};
        if (band == 1) choice = {45, false};
    }
    if (choice.clip != 0)
        Play_Video(g, choice.clip, 0, 0, choice.namesAttacker ? h.attackerUnit : h.victimFormation);
}

void BookDestroyed(Game& g, const Hit& h)
{
    Unit& u = g.Units[h.victimUnit];
    Mission& m = g.Missions[h.victimFormation];
    --u.TotalAircraft;
    ++u.LossesTonight;
    u.TotalLosses += 1.0f;
    if (u.Side == SideCode::British) {
        u.Morale -= 5;
        u.Experience -= 2;
    } else if (u.Side == SideCode::German) {
        u.Morale -= 2;
        u.Experience -= 1;
    }
    u.Effectiveness = Unit_Effectiveness(g, h.victimUnit);
    --m.Aircraft;

    if (m.Side == SideCode::British) {
        ++g.BritishLosses;
        ++g.RafLossesToday;
        ++m.RafLost;
        // The one-in-five draw is made for every cause; only the fighters' kills are heard.
        const bool heard = Int(g.dice.Rnd() * 5) + 1 == 1;
        if (heard && (h.cause == kCauseNightFighter || h.cause == kCauseDayFighters))
            Play_Sound(g, Sound::FarBlast);
        RafLossClip(g, h);
    } else if (m.Side == SideCode::German) {
        if (h.cause == kCauseNightFighter) Play_Video(g, 8, 0, 0, h.attackerUnit);
        if (h.cause == kCauseReturnFire) Play_Video(g, 7, 0, 0, h.attackerUnit);
        ++g.GermanLosses;
        ++g.GermanLossesToday;
    }

    if ((h.cause == kCauseNightFighter || h.cause == kCauseReturnFire) && g.Units.IsValid(h.attackerUnit)) {
        ++g.Units[h.attackerUnit].KillsTonight;
        ++g.Units[h.attackerUnit].TotalKills;
    }
}

void BookDamaged(Game& g, const Hit& h)
{
    g.Units[h.victimUnit].Effectiveness = Unit_Effectiveness(g, h.victimUnit);
    if (g.Missions[h.victimFormation].Side == SideCode::British && h.cause == kCauseNightFighter) {
        const int roll = g.dice.Roll(100);
        if (roll <= 3)
            Play_Sound(g, Sound::Blast);
        else if (roll <= 6)
            Play_Sound(g, Sound::SecondFarBlast);
    }
}

// The tallies by cause and the loss message.
void TallyAndReport(Game& g, const Hit& h)
{
    Mission& m = g.Missions[h.victimFormation];
    const Unit& victim = g.Units[h.victimUnit];
    const bool destroyed = h.Destroyed();
    const bool german = victim.Side == SideCode::German;
    const std::string N = victim.Name.Trimmed();
    const std::string VT = TypeName(g, victim.SlotType(h.victimStaffel));
    const int ot = h.attackerStaffel != 0 && g.Units.IsValid(h.attackerUnit)
                       ? g.Units[h.attackerUnit].SlotType(h.attackerStaffel)
                       : 0;
    const std::string OT = TypeName(g, ot);
    // "schräge", its umlaut as the game's texts hold it (Windows-1252).
    const std::string X = h.weapon == kWeaponUpwardGuns ? " using schr\xE4"
                                                          "ge musik!"
                                                        : "";

    switch (h.cause) {
        case kCauseFlak:
            // Flak posts its own summary.
            if (destroyed) {
                ++m.LostFlak;
            } else {
                ++m.DamFlak;
                ++g.RafFlakDamagedTonight;
            }
            return;
        case kCauseNightFighter: {
            Mission* attacker = FormationOf(g, h.attackerFormation);
            if (destroyed) {
                if (!german)
                    ++m.LostNf;
                else {
                    ++g.LwLossesNightfighters;
                    if (attacker) ++attacker->GerLostNf;
                }
                const std::string who = h.ace ? "An ace shoots down a " : OT + " destroys a ";
                Post_Message(g, kOutcomeIndent + who + VT + " from " + N + X);
            } else {
                if (!german) {
                    ++g.RafNfDamagedTonight;
                    ++m.DamNf;
                } else {
                    ++g.LwDamagedNightfighters;
                    if (attacker) ++attacker->GerDamNf;
                }
                const std::string who = h.ace ? "An ace damages a " : OT + " damages a ";
                Post_Message(g, kOutcomeIndent + who + VT + " from " + N + X);
            }
            return;
        }
        case kCauseReturnFire: {
            Mission* raid = RaidOf(g, m.TargetRaid);
            if (destroyed) {
                ++g.LwLossesBomberFire;
                if (raid) ++raid->GerLostGuns;
            } else {
                ++g.LwDamagedBomberFire;
                if (raid) ++raid->GerDamGuns;
            }
            Post_Message(g, kOutcomeIndent + OT + (destroyed ? " destroys a " : " damages a ") + VT +
                                " from " + N + "!");
            return;
        }
        case kCauseLanding:
            if (destroyed) {
                if (german) {
                    ++g.LwLossesLanding;
                    ++m.GerLost3;
                } else {
                    ++m.LostLanding;
                }
            } else {
                if (german) {
                    ++g.LwDamagedLanding;
                    ++m.GerDam3;
                } else {
                    ++m.DamLanding;
                }
            }
            Post_Message(g, N + " " + VT + " crashes during landing and is " +
                                (destroyed ? "destroyed!" : "damaged!"));
            return;
        case kCauseDayFighters:
            if (destroyed)
                ++m.LostDay;
            else
                ++m.DamDay;
            Post_Message(g, std::string("Day fighter ") + (destroyed ? "destroys a " : "damages a ") + VT +
                                " from " + N);
            return;
        default:
            return;
    }
}

// One of the first Aces aircraft of Staffel 1 destroyed: the ace dies with it. A hit that
// names no aircraft (flak, landing, day fighters) never kills an ace.
void KillAce(Game& g, const Hit& h)
{
    Unit& u = g.Units[h.victimUnit];
    if (!h.Destroyed() || h.victimStaffel != 1 || u.Side != SideCode::German || h.victimAircraft < 1 ||
        h.victimAircraft > u.Aces)
        return;
    --u.Aces;
    War_Diary_Line(g, kAceLine);
    Post_Message(g, kOutcomeIndent + u.Name.Trimmed() + " ace has been killed!");
    War_Diary_Line(g, kAceLine);
}

void StandDownWhenEmpty(Game& g, int unit)
{
    Unit& u = g.Units[unit];
    int left = 0;
    for (int k : StaffelSlots) left += u.Ready(k) + u.Damaged(k);
    if (left != 0) return;
    Post_Message(g, "All " + u.Name.Trimmed() + " planes have been destroyed!");
    StandDown(u);
}

void SendMissionStrength(Game& g, int slot)
{
    SendToPeer(g, kLiveMessage,
               Outgoing<MessageCode::MissionStrength>().Mission(slot).Aircraft(g.Missions[slot].Aircraft));
}

// A raid is not finished while one of its squadrons still has aircraft, serviceable or in
// repair.
bool RaidHasAircraftLeft(const Game& g, int raid)
{
    for (int u = FirstBritishUnit; u <= LastBritishUnit; ++u) {
        const Unit& unit = g.Units[u];
        if (unit.Mission == raid && unit.Ready1 + unit.Repair1 > 0) return true;
    }
    return false;
}

// A formation left without aircraft: an RAF raid writes its report, its squadrons are stood
// down and the fighters hunting it patrol where they are; either side's formation is landed
// and taken off the maps.
void WindUp(Game& g, int M)
{
    Mission& m = g.Missions[M];
    const bool raid = m.Side == SideCode::British;
    if (raid && RaidHasAircraftLeft(g, M)) return;
    if (raid) Raid_Report(g, M);
    Post_Message(g, raid ? "Raid " + Trim(m.Name) + " has been destroyed!"
                         : "All " + Trim(m.Name) + " planes have been destroyed!");
    if (raid) {
        for (int u = FirstBritishUnit; u <= LastBritishUnit; ++u) {
            if (!Unit_Is_Available(g, u, SideCode::British) || g.Units[u].Mission != M) continue;
            Post_Message(
                g, "All planes from " + g.Units[u].Name.Trimmed() + " in this raid have been destroyed!");
            StandDown(g.Units[u]);
        }
        for (int f = FirstGermanSlot; f <= LastGermanSlot; ++f) {
            Mission& flight = g.Missions[f];
            if (flight.TargetRaid != M) continue;
            Post_Message(g, g.Units[f].Name.Trimmed() + " is now patrolling!");
            flight.TargetRaid = 0;
            flight.Activity = kActivityPatrolling;
            flight.Order = OrderCode::Patrol;
            flight.DestX = flight.X;
            flight.DestY = flight.Y;
        }
    }
    m.Activity = ActivityCode::Landed;
    m.Aircraft = 0;
    g.services.notifications->MissionLeftMaps(g, M);
}

}  // namespace

int Pick_Casualty_Pool(Game& g, int unit, int slot, int kind)
{
    const int roll = g.dice.Roll(10);
    if (slot < 1 || slot > 4) return kPoolNone;
    const Unit& u = g.Units[unit];
    const bool ready = u.Ready(slot) > 0;
    const bool damaged = u.Damaged(slot) > 0;
    if (kind == kHitDamage) {
        // A damaged aircraft hit again is destroyed.
        if (ready) return kPoolReadyDamaged;
        return damaged ? kPoolDamagedDestroyed : kPoolNone;
    }
    if (ready && damaged) return roll <= 5 ? kPoolDamagedDestroyed : kPoolReadyDestroyed;
    if (ready) return kPoolReadyDestroyed;
    return damaged ? kPoolDamagedDestroyed : kPoolNone;
}

void Assess_Loss(Game& g, int M, int V, int S, int cause, int pool, int v, int M2, int V2, int S2, int w,
                 bool ace)
{
    const Hit h{M, V, S, cause, pool, v, M2, V2, S2, w, ace};
    MoveBetweenCounts(g, h);
    if (h.Destroyed())
        BookDestroyed(g, h);
    else if (pool == kPoolReadyDamaged)
        BookDamaged(g, h);
    TallyAndReport(g, h);
    KillAce(g, h);
    Check_Unit_Limits(g, V);
    StandDownWhenEmpty(g, V);

    // The client follows the strength down to the last aircraft: a raid left with none may fly
    // on, not wound up, while a squadron of it still has aircraft in repair.
    if (g.GameType == GameTypeCode::NetworkHost) SendMissionStrength(g, M);
    if (g.Missions[M].Aircraft > 0) return;
    WindUp(g, M);
}

}  // namespace kav
