// Flak zones along a raid's route and the fire of one site's guns at one raid.
#include "rules/night/flak.h"

#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/night/geometry.h"
#include "rules/night/loss_assessment.h"
#include "rules/reports/messages.h"
#include "rules/reports/sounds_and_clips.h"

namespace kav {

namespace {

constexpr int kClipAirfieldFlak = 55;
constexpr int kClipCityFlak = 60;
constexpr int kFlakSlot = 1;  // a British squadron flies slot 1 only

// What one roll of the guns does.
enum class FlakOutcome { Miss, Damage, Destroy };

// The rolls are out of 1000; overcast low cloud spoils the gunners' aim, so out of 1500.
int FlakDie(const Game& g)
{
    constexpr int16_t Overcast = 4;
    return g.LowCloud == Overcast ? 1500 : 1000;
}

// The guns over an airfield hit any raid alike. Elsewhere bombers, spoofs and intruders are
// hit more often than RAF night fighters; Pathfinder raids (and any other kind) draw their
// rolls like the rest but take neither loss nor damage, as the game intends.
FlakOutcome Outcome(bool airfield, int missionType, int roll)
{
    auto band = [roll](int destroyedUpTo, int damagedFrom, int damagedUpTo) {
        if (roll >= 1 && roll <= destroyedUpTo) return FlakOutcome::Destroy;
        if (roll >= damagedFrom && roll <= damagedUpTo) return FlakOutcome::Damage;
        return FlakOutcome::Miss;
    };
    if (airfield) return band(30, 101, 200);
    switch (missionType) {
    case TypeCode::MainForce:
    case TypeCode::Spoof:
    case TypeCode::Intruder: return band(3, 4, 15);
    case TypeCode::RafNightfighter: return band(2, 3, 10);
    default: return FlakOutcome::Miss;
    }
}

struct FlakTally {
    int shotDown = 0;
    int damaged = 0;
};

void PostSummary(Game& g, const std::string& site, const std::string& verb, int count)
{
    Post_Message(g, "Flak at " + site + " " + verb + " " + Str(count) + " aircraft!");
}

}  // namespace

void Check_Flak_Zones(Game& g, int raid)
{
    const Mission& m = g.Missions[raid];
    for (int i : g.Targets.Indices()) {
        const Target& t = g.Targets[i];
        if (t.Kind != KindCode::City || t.Flak <= 0 || i == m.Target) continue;
        double d = RoundHalfEven(Get_Distance(m.X, m.Y, t.X, t.Y));
        if (d <= kFlakZoneReach) Flak_Results(g, raid, i);
    }
}

void Flak_Results(Game& g, int raid, int site)
{
    // Raids the computer left without a target carry 0 here: there are no guns to fire.
    if (!g.Targets.IsValid(site)) return;
    const Target& t = g.Targets[site];
    const bool airfield = t.Kind == KindCode::Airfield;

    if (airfield) {
        Play_Video(g, kClipAirfieldFlak, 0, 0, site);
    } else if (t.Flak > 0) {
        Play_Video(g, kClipCityFlak, 0, 0, site);
    }

    FlakTally tally;
    for (int u : g.Units.Indices()) {
        if (g.Units[u].Mission != raid) continue;
        // Fixed now: aircraft lost during this squadron's turn still draw their rolls, which then
        // find nothing to hit.
        int aircraft = g.Units[u].Ready1 + g.Units[u].Damaged1;
        int rolls = airfield ? aircraft : aircraft * t.Flak;
        for (int n = 0; n < rolls; ++n) {
            int roll = g.dice.Roll(FlakDie(g));
            FlakOutcome outcome = Outcome(airfield, g.Missions[raid].MissionType, roll);
            if (outcome == FlakOutcome::Miss) continue;
            int pool = Pick_Casualty_Pool(g, u, kFlakSlot, outcome == FlakOutcome::Destroy ? kHitDestroy : kHitDamage);
            if (pool <= kPoolNone) continue;
            Assess_Loss(g, raid, u, kFlakSlot, kCauseFlak, pool, 0, 0, 0, 0, 0, false);
            if (pool == kPoolReadyDamaged) {
                ++tally.damaged;
            } else {
                ++tally.shotDown;
            }
        }
    }

    const std::string name = t.Name.Trimmed();
    if (tally.shotDown > 0) PostSummary(g, name, "shoots down", tally.shotDown);
    if (tally.damaged > 0) PostSummary(g, name, "damages", tally.damaged);
}

}  // namespace kav
