// Interception contact: one d100 against a chance that fighter control sets and identification,
// airborne jamming, the ground-radar track and the base airfield cut in turn.
#include "rules/night/interception_contact.h"

#include <algorithm>
#include <string>

#include "ports/controls/sounds.h"
#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/campaign/unit_rules.h"
#include "rules/night/geometry.h"
#include "rules/reports/messages.h"
#include "rules/reports/sounds_and_clips.h"

namespace kav {

namespace {

constexpr int16_t kActivityBombing = 7;
constexpr int16_t kJammingAircraft = 9;  // AircraftType.TYPE of an airborne-jamming type
constexpr double kContactRange = 60;     // map units
constexpr int kMostJammingPoints = 5;
constexpr int kAirfieldIntact = 100;

// Why a check failed: the first factor that pushed the chance below the roll, or the better
// fighter control that a contact is credited to.
enum class Cause {
    None,
    FighterControlProblems,
    PlainMiss,
    AirborneJamming,
    GroundRadar,
    AirfieldDamage,
    SuperiorFighterControl,
};

struct ContactCheck {
    int r = 0;  // the d100; 101 when a Wilde Sau flight is barred this pulse
    int c = 0;  // the chance
    Cause k = Cause::None;

    // Names the cause once: the first factor after which the roll no longer passes.
    void Blame(Cause cause)
    {
        if (k == Cause::None && r > c) k = cause;
    }
};

// The chance of the German-minus-British doctrine balance. Under a poorer doctrine a roll that
// the neutral 90 would have passed is the controllers' fault; under a better one a roll that
// only the better doctrine passes is their credit, and at +2 every check is.
void FighterControl(const Game& g, ContactCheck& check)
{
    const int r = check.r;
    switch (g.DoctrineBalance) {
        case -2:
            check.c = 80;
            if (r >= 81 && r <= 90) check.k = Cause::FighterControlProblems;
            break;
        case -1:
            check.c = 85;
            if (r >= 86 && r <= 90) check.k = Cause::FighterControlProblems;
            break;
        case 0:
            check.c = 90;
            break;
        case 1:
            check.c = 95;
            if (r >= 91 && r <= 95) check.k = Cause::SuperiorFighterControl;
            break;
        case 2:
            check.c = 100;
            check.k = Cause::SuperiorFighterControl;
            break;
        default:
            check.c = 70;
            break;
    }
}

// Single-engine fighters hunt without ground control: sure of a raid lit up over its target
// or of the raid they were sent to, blind to any other.
void WildeSauSight(Game& g, int A, int T, ContactCheck& check)
{
    if (!Has_Wilde_Sau_Aircraft(g, A)) return;
    if (g.Missions[T].Activity == kActivityBombing || g.Missions[A].TargetRaid == T) {
        check.c = 100;
    } else {
        check.r = 101;
        g.dice.DieRoll = 101;
    }
}

// At most one jamming squadron of the raid takes effect, each one examined on its own even
// chance, for at most five points. Its draws are not left in DieRoll.
void AirborneJamming(Game& g, int T, ContactCheck& check)
{
    for (int u = FirstBritishUnit; u <= LastBritishUnit; ++u) {
        const Unit& squadron = g.Units[u];
        if (squadron.Mission != T || g.AircraftTypes[squadron.SlotType1].TYPE != kJammingAircraft) continue;
        if (Int(g.dice.Rnd() * 2) + 1 != 1) continue;
        const int j = std::min<int>(squadron.Ready1, kMostJammingPoints);
        if (j <= 0) continue;
        check.c -= j;
        check.Blame(Cause::AirborneJamming);
        return;
    }
}

// The chance times a percentage, the factor formed as a double and the product rounded half
// to even.
int Scaled(int chance, int percent)
{
    const double factor = percent / 100.0;
    return static_cast<int>(RoundHalfEven(factor * chance));
}

// A unit without an airfield is not held back by one: its factor is the intact 100 %.
int BaseAirfieldCondition(const Game& g, int A)
{
    const int base = g.Units[A].BaseAirfield;
    return g.Targets.IsValid(base) ? g.Targets[base].Condition : kAirfieldIntact;
}

// A contact is heard or seen now and then: the fighter-attack clips, captioned with the unit.
void ContactSoundAndClip(Game& g, int A)
{
    const int roll = g.dice.Roll(15);
    if (roll <= 2) {
        Play_Sound(g, Sound::FighterContact);
        Play_Video(g, 35, 0, 0, A);
    } else if (roll <= 4) {
        Play_Video(g, 36, 0, 0, A);
    } else if (roll <= 6) {
        Play_Video(g, 37, 0, 0, A);
    }
}

// The message of a failed check; a plain miss, or a ground-radar cause at any other track
// quality, passes in silence.
std::string FailureMessage(Cause k, int radarQuality)
{
    switch (k) {
        case Cause::FighterControlProblems:
            return "German fighter control problems prevent interception.";
        case Cause::AirborneJamming:
            return "Airborne jamming prevents interception.";
        case Cause::GroundRadar:
            if (radarQuality == 50) return "Raid is beyond range of ground radar.";
            if (radarQuality == 80 || radarQuality == 85)
                return "Jamming of German ground radar prevents interception.";
            return {};
        case Cause::AirfieldDamage:
            return "Damage to fighter airfield disrupts interception.";
        default:
            return {};
    }
}

// The raid a flight is committed to; a value that names no raid slot counts as none.
int CommittedRaid(const Mission& flight)
{
    const int raid = flight.TargetRaid;
    return raid >= FirstRaidSlot && raid <= LastRaidSlot ? raid : 0;
}

}  // namespace

bool Check_Contact(Game& g, int A, int T)
{
    if (A < FirstGermanSlot || A > LastGermanSlot || T < FirstRaidSlot || T > LastRaidSlot) return false;
    Mission& flight = g.Missions[A];
    Mission& raid = g.Missions[T];

    ContactCheck check;
    check.r = g.dice.Roll(100);

    const int committed = CommittedRaid(flight);
    if (committed != 0 && committed != T) return false;
    if (RoundHalfEven(Get_Distance(flight.X, flight.Y, raid.X, raid.Y)) >= kContactRange) return false;
    ++raid.ContactAttempts;

    FighterControl(g, check);
    WildeSauSight(g, A, T, check);
    if (raid.Identified == 0) check.c -= 20;
    check.Blame(Cause::PlainMiss);
    AirborneJamming(g, T, check);
    check.c = Scaled(check.c, raid.RadarQuality);
    check.Blame(Cause::GroundRadar);
    check.c = Scaled(check.c, BaseAirfieldCondition(g, A));
    check.Blame(Cause::AirfieldDamage);

    if (check.r <= check.c) {
        ContactSoundAndClip(g, A);
        if (check.k == Cause::SuperiorFighterControl)
            Post_Message(g, "Superior German fighter control methods ensure interception.");
        return true;
    }
    const std::string message = FailureMessage(check.k, raid.RadarQuality);
    if (!message.empty()) Post_Message(g, message);
    return false;
}

}  // namespace kav
