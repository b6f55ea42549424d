// The German computer's fighter control of the night (see fighter_control.h).
#include "opponent/fighter_control.h"

#include <array>
#include <cstdint>

#include "opponent/interception_estimate.h"
#include "opponent/raid_estimate.h"
#include "opponent/wilde_sau_patrols.h"
#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/campaign/target_destroyed.h"
#include "rules/campaign/unit_rules.h"
#include "rules/night/fighter_orders.h"
#include "rules/night/geometry.h"

namespace kav {
namespace {

// Mission.PerceivedType: what the German side believes a raid is. 2..5 are the kinds other than
// the main force, by Mission.MissionType code; 2 is also a main force Is_Fake_Raid calls a fake.
namespace Perceived {
constexpr int16_t Unidentified = 0;
constexpr int16_t MainForce = 1;
constexpr int16_t FakeRaid = 2;
constexpr int16_t MayBeMainForce = 10;
}  // namespace Perceived

constexpr double BreakOffRadius = 400.0;      // a broken-off hunter joins a main force this near
constexpr double KnownTargetDistance = 120.0;  // this near its target, a raid gives it away
constexpr double GuessRadius = 100.0;          // a city is guessed only this near the raid's next point
constexpr double RuinedCityPercent = 80.0;     // cities this far destroyed are no longer guessed
constexpr double PulseDivisor = 170.0;         // map units a raid is reckoned to fly in a pulse
constexpr int16_t ThreatConfidence = 50;
constexpr int16_t FewPulsesLeft = 4;            // a raid this near its turn for home may be a threat
constexpr int16_t ContactAttemptsBeforeDoubt = 3;
constexpr int16_t ContactAttemptLimit = 4;      // modes 0 and 1 give up a raid after this many
constexpr int16_t InTheAirAbove = 2;            // a flight of a higher activity has taken off

// The raids judged this pulse, in the order they are given fighters; rebuilt at every call.
struct AiRaidList {
    std::array<int16_t, LastControlledRaidSlot - FirstRaidSlot + 2> entries{};
    int count = 0;
};

// Flight `flight` leaves the raid it hunts: it joins the first main force within 400 in slot
// order (not the nearest), or else patrols where it is.
void BreakOff(Game& g, int flight)
{
    Mission& f = g.Missions[flight];
    for (int s = FirstRaidSlot; s <= LastControlledRaidSlot; ++s) {
        const Mission& other = g.Missions[s];
        if (other.PerceivedType == Perceived::MainForce && Get_Distance(other.X, other.Y, f.X, f.Y) < BreakOffRadius) {
            Order_Intercept(g, flight, s);
            return;
        }
    }
    f.TargetRaid = 0;
    f.Activity = ActivityCode::Patrolling;
    f.Order = OrderCode::Patrol;
    f.DestX = f.X;
    f.DestY = f.Y;
}

// Hunters of the raid in the air (activity above 2) break off, in slot order; the first `keep`
// of its hunters (counted whatever they are doing) stay on it.
void BreakOffHunters(Game& g, int raid, int keep)
{
    int hunters = 0;
    for (int s = FirstGermanSlot; s <= LastGermanSlot; ++s) {
        if (g.Missions[s].TargetRaid != raid) continue;
        ++hunters;
        if (hunters > keep && g.Missions[s].Activity > InTheAirAbove) BreakOff(g, s);
    }
}

// What the German side makes of a raid radar sees this pulse: its kind once identified (a main
// force put to the spoof test afresh every pulse), hunters pulled off a raid that is no main
// force, its target guessed while it may be the main force and has not bombed, and its hunters
// counted.
void JudgeRaid(Game& g, int raid)
{
    Mission& m = g.Missions[raid];
    if (m.Identified > 0) {
        if (m.MissionType == TypeCode::MainForce)
            m.PerceivedType = Is_Fake_Raid(g, raid) ? Perceived::FakeRaid : Perceived::MainForce;
        else
            m.PerceivedType = m.MissionType;
    }
    const int16_t type = m.PerceivedType;
    if (type != Perceived::Unidentified && type != Perceived::MainForce && type != Perceived::MayBeMainForce)
        BreakOffHunters(g, raid, 0);
    if (m.PerceivedType < Perceived::FakeRaid && m.HasBombed == 0) Predict_Raid_Target(g, raid);

    int16_t hunters = 0;
    for (int s = FirstGermanSlot; s <= LastGermanSlot; ++s) hunters += g.Missions[s].TargetRaid == raid;
    m.FightersAssigned = hunters;
}

void Assign(Game& g, int raid, int mode) { Assign_Fighters_To_Raid(g, raid, mode); }

// An unidentified raid: one Gruppe at most unless it threatens a city, and then more, with
// Wilde Sau, on a d5 of 1..4, or only on a d3 of 3 when the spoof test calls it a spoof. After
// four attempts to find it, it may be the main force and keeps only its first hunter.
void OrderAgainstUnidentified(Game& g, int raid)
{
    Mission& m = g.Missions[raid];
    if (m.Threat == 0) {
        Assign(g, raid, 0);
    } else if (m.Threat == 1) {
        const bool fullEffort = Is_Fake_Raid(g, raid) ? g.dice.Roll(3) == 3 : g.dice.Roll(5) <= 4;
        if (fullEffort) {
            Assign(g, raid, 1);
            Direct_Wilde_Sau(g, raid, 2);
        } else {
            Assign(g, raid, 0);
        }
    }
    if (m.ContactAttempts > ContactAttemptsBeforeDoubt && m.PerceivedType == Perceived::Unidentified) {
        m.PerceivedType = Perceived::MayBeMainForce;
        BreakOffHunters(g, raid, 1);
    }
}

void OrderAgainstMainForce(Game& g, int raid)
{
    const int mode = g.Missions[raid].Threat == 1 ? 3 : 2;
    Assign(g, raid, mode);
    Direct_Wilde_Sau(g, raid, mode);
}

// The size class 1..3 of the raid by its aircraft, 0 for none.
int SizeClass(int16_t aircraft)
{
    if (aircraft >= 1 && aircraft <= 150) return 1;
    if (aircraft >= 151 && aircraft <= 400) return 2;
    if (aircraft >= 401 && aircraft <= 3000) return 3;
    return 0;
}

// Modes 1..3: how many hunters the raid may have in all by the d10 (1-4, 5-8, 9-10), whether the
// raid is given up after four attempts to find it, and how far short of half its range a Gruppe
// must be able to reach it.
struct AssignMode {
    std::array<int16_t, 3> limits;
    bool givesUpAfterContacts;
    double reachMargin;
};
constexpr std::array<AssignMode, 4> AssignModes{{
    {{1, 1, 1}, true, 4.0},   // 0: one Gruppe, only while the raid has none
    {{1, 2, 3}, true, 4.0},
    {{4, 5, 6}, false, 4.0},
    {{8, 9, 7}, false, 2.0},
}};

}  // namespace

void AI_Control_Fighters(Game& g)
{
    AiRaidList list;
    Launch_Patrol(g);
    for (int r = FirstRaidSlot; r <= LastControlledRaidSlot; ++r) {
        if (g.Missions[r].Detected <= 0) continue;
        list.entries[static_cast<std::size_t>(++list.count)] = static_cast<int16_t>(r);
        JudgeRaid(g, r);
    }
    // Unidentified raids first, then main forces, then the rest, 10 last.
    ExchangeSort(
        1, list.count, [&list](int p) -> int16_t& { return list.entries[static_cast<std::size_t>(p)]; },
        [&g](int16_t a, int16_t b) { return g.Missions[a].PerceivedType < g.Missions[b].PerceivedType; });

    for (int p = 1; p <= list.count; ++p) {
        const int r = list.entries[static_cast<std::size_t>(p)];
        const int16_t type = g.Missions[r].PerceivedType;
        if (type == Perceived::Unidentified) OrderAgainstUnidentified(g, r);
        else if (type == Perceived::MainForce) OrderAgainstMainForce(g, r);
    }
}

void Predict_Raid_Target(Game& g, int raid)
{
    if (!IsControlledRaid(raid)) return;
    Mission& m = g.Missions[raid];
    const Waypoint turn = m.Waypoints[RoutePoint::R1];
    const double remaining = RoundHalfEven(Get_Distance(m.X, m.Y, turn.X, turn.Y) / PulseDivisor);

    double best = GuessRadius;
    int16_t guess = 0;
    for (int c = FirstTarget; c <= LastTarget; ++c) {
        const Target& city = g.Targets[c];
        if (city.Kind != KindCode::City) continue;
        const double distance = RoundHalfEven(Get_Distance(m.DestX, m.DestY, city.X, city.Y));
        if (Target_Percent_Destroyed(g, c) < RuinedCityPercent && distance < best) {
            best = distance;
            guess = static_cast<int16_t>(c);
        }
        // Close to its own target the raid gives it away, whatever nearer city was found.
        if (c == m.Target && RoundHalfEven(Get_Distance(m.X, m.Y, city.X, city.Y)) < KnownTargetDistance) {
            best = 0;
            guess = static_cast<int16_t>(c);
            break;
        }
    }
    m.PerceivedTarget = guess;
    m.TargetConfidence = Store16(GuessRadius - best);

    m.Threat = m.PerceivedTarget > 0 && m.TargetConfidence >= ThreatConfidence ? 1 : 0;
    if (g.dice.Roll(10) <= 3 && remaining < FewPulsesLeft) m.Threat = 1;
    if (m.PerceivedType > Perceived::MainForce) m.Threat = 0;
}

void Assign_Fighters_To_Raid(Game& g, int raid, int& mode)
{
    if (!IsControlledRaid(raid)) return;
    const int16_t d10 = g.dice.Roll(10);
    const Mission& m = g.Missions[raid];
    if (m.PerceivedType == Perceived::MainForce && SizeClass(m.Aircraft) == 3) mode = 3;

    const int count = List_Available_Gruppen(g, raid);
    if (mode < 0 || mode >= static_cast<int>(AssignModes.size())) return;
    const AssignMode& row = AssignModes[static_cast<std::size_t>(mode)];
    const int16_t limit = row.limits[d10 <= 4 ? 0 : d10 <= 8 ? 1 : 2];
    const bool contactsAllow = !row.givesUpAfterContacts || m.ContactAttempts < ContactAttemptLimit;

    for (int p = 1; p <= count; ++p) {
        const int u = g.UnitListMap.At(p);
        if (u < FirstGermanUnit || u > LastGermanUnit || Has_Wilde_Sau_Aircraft(g, u) ||
            g.Missions[u].InterceptPulses == NoInterception)
            continue;
        const double reach = 0.5 * Unit_Range(g, u) - row.reachMargin;
        if (m.FightersAssigned < limit && contactsAllow && g.Missions[u].InterceptPulses < reach)
            Order_Intercept(g, u, raid);
        // Mode 0 looks at the nearest Gruppe only.
        if (mode == 0) return;
    }
}

void Order_Intercept(Game& g, int gruppe, int raid)
{
    if (gruppe < FirstGermanSlot || gruppe > LastGermanSlot || !IsControlledRaid(raid)) return;
    Mission& f = g.Missions[gruppe];
    Mission& r = g.Missions[raid];
    if (f.Order == OrderCode::None) {
        Scramble_Fighters(g, gruppe, raid);
    } else if (f.Order == OrderCode::Hunt || f.Order == OrderCode::Patrol) {
        f.Activity = ActivityCode::Flying;
        f.TargetRaid = static_cast<int16_t>(raid);
        f.DestX = r.X;
        f.DestY = r.Y;
        f.Order = OrderCode::Hunt;
        g.Units[gruppe].Status = StatusCode::Committed;
    } else {
        return;  // a returning Gruppe is left to go home
    }
    r.FightersAssigned = Saturate16(int64_t{r.FightersAssigned} + 1);
}

}  // namespace kav
