// The British computer's raid planning (see raid_planning.h): the night's verdict, the number
// and kinds of raids, and each raid's making, timing, route and squadrons.
#include "opponent/raid_planning.h"

#include <algorithm>
#include <array>
#include <optional>

#include "opponent/raid_routes.h"
#include "ports/game.h"
#include "ports/numbers/fixed_text.h"
#include "ports/numbers/numeric.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/campaign/unit_rules.h"
#include "rules/night/raid_planning.h"
#include "rules/night/raid_route.h"
#include "rules/night/raid_timing.h"
#include "rules/protocol/dispatcher.h"
#include "rules/protocol/local_changes.h"
#include "rules/protocol/message_codec.h"

namespace kav {
namespace {

// The aircraft type of the Mosquito bomber squadrons that fly the spoof and intruder raids and
// stay out of the main force.
constexpr int16_t MosquitoBomberType = 5;
// A main force against this city stops taking squadrons once it carries more than this.
constexpr int CappedCity = 31;
constexpr int CappedCityAircraft = 300;
// Passes over the squadrons in search of one for a spoof or intruder raid.
constexpr int SmallRaidPasses = 100;
// Draws of a raid letter before the last one drawn stands, taken or not.
constexpr int LetterDraws = 10;

enum class Verdict { Normal, Reduced, Cancel };

// The d8 is rolled whatever the cloud: overcast reduces the night on an 8, and a cloud value
// outside clear..overcast cancels it.
Verdict WeatherVerdict(Game& g)
{
    const int d8 = g.dice.Roll(8);
    switch (g.LowCloud) {
    case 1:
    case 2:
    case 3: return Verdict::Normal;
    case 4: return d8 == 8 ? Verdict::Reduced : Verdict::Normal;
    default: return Verdict::Cancel;
    }
}

// A cancelled night stands down every unit in play, German Gruppen included.
void RestEveryUnit(Game& g)
{
    for (int u : g.Units.Indices())
        if (Unit_Is_Available(g, u, ComputerSideCode::Both))
            Carry_Local_Change(g, Outgoing<MessageCode::UnitStatus>().Unit(u).Status(StatusCode::Rest), kLiveMessage);
}

// A raid's command points make a raid; an odd half goes to the even number (3 points 2 raids,
// 5 points 2 raids, 7 points 4 raids).
int NumberOfRaids(const Game& g)
{
    return static_cast<int>(RoundHalfEven(g.RaidPoints / static_cast<double>(RaidCommandPoints)));
}

struct Counts {
    int main = 0, spoof = 0, intruder = 0, nightfighter = 0;
};

// The kinds of the night's raids by their number, the d10 and the verdict. "Nightfighter or
// intruder" gives a night-fighter raid only when there are night-fighter squadrons.
Counts Split(int raids, int d10, Verdict verdict, bool nightfighters)
{
    const Counts nightfighterOrIntruder = nightfighters ? Counts{0, 0, 0, 1} : Counts{0, 0, 1, 0};
    auto plus = [](Counts a, Counts b) {
        return Counts{a.main + b.main, a.spoof + b.spoof, a.intruder + b.intruder, a.nightfighter + b.nightfighter};
    };
    if (verdict == Verdict::Normal) {
        switch (raids) {
        case 1: return {1, 0, 0, 0};
        case 2: return d10 <= 8 ? Counts{1, 1, 0, 0} : d10 == 9 ? Counts{1, 0, 1, 0} : Counts{2, 0, 0, 0};
        case 3: return d10 <= 6 ? Counts{1, 2, 0, 0} : d10 <= 8 ? Counts{1, 1, 1, 0} : Counts{2, 1, 0, 0};
        case 4:
            if (d10 <= 3) return {1, 2, 1, 0};
            if (d10 <= 7) return {1, 3, 0, 0};
            if (d10 == 8) return {2, 2, 0, 0};
            if (d10 == 9) return nightfighters ? Counts{2, 0, 1, 1} : Counts{2, 0, 2, 0};
            return {2, 1, 1, 0};
        default: return {};
        }
    }
    switch (raids) {
    case 1: return {0, 1, 0, 0};
    case 2:
        if (d10 <= 4) return {0, 1, 1, 0};
        if (d10 <= 8) return plus({0, 1, 0, 0}, nightfighterOrIntruder);
        return {0, 0, 2, 0};
    case 3:
        if (d10 <= 4) return {0, 2, 1, 0};
        if (d10 <= 8) return plus({0, 2, 0, 0}, nightfighterOrIntruder);
        return {0, 1, 2, 0};
    case 4:
        if (d10 <= 7) return {0, 2, 2, 0};
        return nightfighters ? Counts{0, 2, 1, 1} : Counts{0, 2, 0, 0};
    default: return {};
    }
}

void SetCounts(Game& g, const Counts& c)
{
    g.MainRaidsLeft = static_cast<int16_t>(c.main);
    g.SpoofRaidsLeft = static_cast<int16_t>(c.spoof);
    g.IntruderRaidsLeft = static_cast<int16_t>(c.intruder);
    g.NightfighterRaidsLeft = static_cast<int16_t>(c.nightfighter);
}

// A demanded city gets one main force only, and the raid given up becomes a spoof or an
// intruder raid. An important primary always gets a main force, even on a reduced night, with
// one more spoof to cover it.
void AdjustForDemandAndPrimary(Game& g)
{
    if (g.DemandedTarget > 0 && g.MainRaidsLeft > 1) {
        g.MainRaidsLeft = 1;
        if (g.SpoofRaidsLeft < 2)
            ++g.SpoofRaidsLeft;
        else if (g.IntruderRaidsLeft < 2)
            ++g.IntruderRaidsLeft;
    }
    if (g.PrimaryTargetClass > 0) {
        g.MainRaidsLeft = 1;
        if (g.SpoofRaidsLeft < 3) ++g.SpoofRaidsLeft;
    }
}

// The kind of the next raid to make: the first whose count is above 0; None when all are 0.
int16_t NextKind(const Game& g)
{
    if (g.MainRaidsLeft > 0) return TypeCode::MainForce;
    if (g.SpoofRaidsLeft > 0) return TypeCode::Spoof;
    if (g.IntruderRaidsLeft > 0) return TypeCode::Intruder;
    if (g.NightfighterRaidsLeft > 0) return TypeCode::RafNightfighter;
    return TypeCode::None;
}

int16_t& CountOf(Game& g, int16_t kind)
{
    switch (kind) {
    case TypeCode::MainForce: return g.MainRaidsLeft;
    case TypeCode::Spoof: return g.SpoofRaidsLeft;
    case TypeCode::Intruder: return g.IntruderRaidsLeft;
    default: return g.NightfighterRaidsLeft;
    }
}

// A target's record, or an empty one for an index that names none.
Target TargetAt(const Game& g, int t) { return g.Targets.IsValid(t) ? g.Targets[t] : Target{}; }

int16_t PulseOf(double v) { return Saturate16(static_cast<int64_t>(RoundHalfEven(v))); }
int16_t WholePulse(double v) { return Saturate16(Int(v)); }

// What one planning remembers from raid to raid beyond the module's counts.
struct Night {
    int sunset = 0;
    int length = 0;
    std::optional<int> firstMainTakeoff;
};

int16_t ChooseTarget(const Game& g, int16_t kind)
{
    switch (kind) {
    case TypeCode::MainForce: return g.RaidOrdinal == 1 ? g.PrimaryTarget : g.SecondaryTarget;
    case TypeCode::Spoof:
        // The night's first raid, when it is a spoof, pretends to be the main force.
        if (g.RaidOrdinal == 1) return g.PrimaryTarget;
        // The count counts down, so the spoofs take the third, second, first target in turn.
        switch (g.SpoofRaidsLeft) {
        case 1: return g.SpoofTarget1;
        case 2: return g.SpoofTarget2;
        case 3: return g.SpoofTarget3;
        default: return 0;
        }
    case TypeCode::Intruder:
        switch (g.IntruderRaidsLeft) {
        case 1: return g.IntruderTarget1;
        case 2: return g.IntruderTarget2;
        default: return 0;
        }
    case TypeCode::RafNightfighter: return g.IntruderTarget2;
    default: return 0;
    }
}

int16_t MainForceTakeoff(Game& g, Night& night, int target)
{
    const int sunset = night.sunset;
    if (g.RaidOrdinal == 1) {
        const int16_t takeoff = PulseOf(sunset + 4 + 8 * g.dice.Rnd());
        g.PrimaryTimeOverTarget = Saturate16(takeoff + g.PrimaryFlightPulses);
        night.firstMainTakeoff = takeoff;
        return takeoff;
    }
    // The second main force aims to be over its target just before the first.
    const Target t = TargetAt(g, target);
    const int aim = g.PrimaryTimeOverTarget - t.FlightPulses - 2;
    int takeoff = aim >= sunset ? aim + WholePulse(5 * g.dice.Rnd()) : PulseOf(sunset + 5 * g.dice.Rnd());
    // Two main forces on one route do not leave together.
    if (t.RouteGroup == TargetAt(g, g.PrimaryTarget).RouteGroup && night.firstMainTakeoff == takeoff)
        takeoff -= WholePulse(4 * g.dice.Rnd()) + 1;
    // A raid that would still be out at dawn leaves at dusk.
    if (t.PulsesToTarget + takeoff > night.length) takeoff = sunset;
    return Saturate16(takeoff < sunset ? sunset : takeoff);
}

int16_t SpoofTakeoff(Game& g, const Night& night, int target)
{
    const int sunset = night.sunset;
    if (g.RaidOrdinal == 1) {
        const int16_t takeoff = PulseOf(sunset + 5 * g.dice.Rnd());
        g.PrimaryTimeOverTarget = Saturate16(takeoff + g.PrimaryFlightPulses);
        return takeoff;
    }
    const int flight = TargetAt(g, target).FlightPulses;
    int takeoff = 0;
    if (g.dice.Roll(2) == 1) {
        // Over its target together with the night's first raid.
        takeoff = g.PrimaryTimeOverTarget - flight;
    } else {
        const int aim = g.PrimaryTimeOverTarget - flight - 2;
        takeoff = aim >= sunset ? aim + WholePulse(4 * g.dice.Rnd()) : sunset;
    }
    return Saturate16(takeoff < sunset ? sunset : takeoff);
}

int16_t Takeoff(Game& g, Night& night, int16_t kind, int target)
{
    switch (kind) {
    case TypeCode::MainForce: return MainForceTakeoff(g, night, target);
    case TypeCode::Spoof: return SpoofTakeoff(g, night, target);
    default: return PulseOf(night.sunset + 5 * g.dice.Rnd());
    }
}

// A spoof flies the main force's kind of route shifted off it, so that it seems to threaten
// other cities: one direction for the whole route, a fresh amount for each coordinate, the last
// return point kept so that it still comes home the usual way.
void DisplaceSpoofRoute(Game& g, int slot)
{
    const double direction = g.dice.Roll(2) == 1 ? 1.0 : -1.0;
    using namespace RoutePoint;
    std::array<Waypoint, R2 + 1> moved{};
    for (int w = W1; w <= R2; ++w) {
        const Waypoint& p = g.Missions[slot].Waypoints[w];
        const double dx = direction * (50 + 20 * g.dice.Rnd());
        const double dy = direction * (50 + 20 * g.dice.Rnd());
        moved[static_cast<std::size_t>(w)] = Waypoint{static_cast<float>(p.X + dx), static_cast<float>(p.Y + dy)};
    }
    for (int w = W1; w <= R2; ++w) {
        const Waypoint& p = moved[static_cast<std::size_t>(w)];
        Set_Waypoint(g, slot, FirstWaypointNumber + w - W1, p.X, p.Y);
    }
}

// One raid of `kind`; false when no raid slot is free.
bool MakeRaid(Game& g, Night& night, int16_t kind)
{
    if (!New_AI_Raid(g)) return false;
    const int slot = g.SelectedMission;
    Set_Raid_Kind(g, slot, kind, Trim(g.Missions[slot].Name));
    const int16_t target = ChooseTarget(g, kind);
    // The take-off reads the target's flight time as it stood before this raid is timed.
    const int16_t takeoff = Takeoff(g, night, kind, target);
    Aim_Raid_At(g, slot, target);
    Set_Raid_Takeoff(g, slot, takeoff);
    // A raid without a target (an intruder with no airfield to go to) stays as made: no route,
    // times or squadrons, and the night engine ends it for want of aircraft. Its kind is still
    // owed, so the next pass makes another.
    if (g.Missions[slot].Target <= 0) return true;
    AI_Route_Planning(g, slot, target);
    if (kind == TypeCode::Spoof) DisplaceSpoofRoute(g, slot);
    Assign_Raid_Units(g, slot);
    --CountOf(g, kind);
    return true;
}

// The raid routines move waypoints only in the planner's phase; the planning holds it there and
// gives the caller's phase back however it ends.
class PlannerPhase {
public:
    explicit PlannerPhase(Game& g) : g_(g), before_(g.GamePhase) { g.GamePhase = GamePhaseCode::RaidPlanner; }
    ~PlannerPhase() { g_.GamePhase = before_; }
    PlannerPhase(const PlannerPhase&) = delete;
    PlannerPhase& operator=(const PlannerPhase&) = delete;

private:
    Game& g_;
    int16_t before_;
};

bool InPlayOnAlert(const Game& g, int u)
{
    return Unit_Is_Available(g, u, SideCode::British) && g.Units[u].Status == StatusCode::Alert;
}

// The first squadron in play on Alert whose slot-1 type carries forward guns; 0 for none.
int NightfighterToHoldBack(const Game& g)
{
    for (int u = FirstBritishUnit; u <= LastBritishUnit; ++u) {
        const int type = g.Units[u].SlotType1;
        const int guns = g.AircraftTypes.InStorage(type) ? g.AircraftTypes[type].GUN1 : 0;
        if (Unit_Is_Available(g, u, SideCode::British) && guns > 0 && g.Units[u].Status == StatusCode::Alert)
            return u;
    }
    return 0;
}

void Join(Game& g, int slot, int u) { Add_Raid_Squadron(g, slot, u); }

// Every bomber squadron on Alert, or for the first of two main forces each on a die, so that
// the second finds the rest.
void ManMainForce(Game& g, int slot, int heldBack, std::optional<int> coin)
{
    for (int u : g.Units.Indices()) {
        if (InPlayOnAlert(g, u) && g.Units[u].SlotType1 != MosquitoBomberType && u != heldBack) {
            const bool joins = !coin || (*coin == 1 ? g.dice.Roll(4) >= 3 : g.dice.Roll(5) >= 3);
            if (joins) Join(g, slot, u);
        }
        if (g.Missions[slot].Target == CappedCity && g.Missions[slot].Aircraft > CappedCityAircraft) return;
    }
}

// One Mosquito squadron, drawn by a d5 of 1 as the passes meet the candidates in turn.
void ManSmallRaid(Game& g, int slot)
{
    for (int pass = 1; pass <= SmallRaidPasses; ++pass) {
        bool anyCandidate = false;
        for (int u : g.Units.Indices()) {
            if (!InPlayOnAlert(g, u) || g.Units[u].SlotType1 != MosquitoBomberType) continue;
            anyCandidate = true;
            if (g.dice.Roll(5) == 1) {
                Join(g, slot, u);
                return;
            }
        }
        // Later passes would meet no candidate either.
        if (!anyCandidate) return;
    }
}

bool NameTakenByAnotherRaid(const Game& g, int slot, const std::string& name)
{
    for (int s = FirstRaidSlot; s <= LastRaidSlot; ++s)
        if (s != slot && Trim(g.Missions[s].Name) == name) return true;
    return false;
}

}  // namespace

void AI_Mission_Planning(Game& g)
{
    PlannerPhase phase(g);
    SetCounts(g, {});
    Verdict verdict = WeatherVerdict(g);
    if (g.BForces < 25) verdict = Verdict::Cancel;
    if (verdict == Verdict::Cancel) {
        RestEveryUnit(g);
        return;
    }

    const int raids = NumberOfRaids(g);
    const int d10 = g.dice.Roll(10);
    SetCounts(g, Split(raids, d10, verdict, g.RafNightfighterSquadrons > 0));
    AdjustForDemandAndPrimary(g);

    // No raid takes off before pulse 1, the night's first, however early the sun sets: a raid
    // given pulse 0 would never leave the ground (the player's planner stops at pulse 1 too).
    Night night{std::max<int>(g.SunsetPulse, 1), g.NightLength, std::nullopt};
    g.RaidOrdinal = 0;
    for (int pass = 1; pass <= raids; ++pass) {
        ++g.RaidOrdinal;
        const int16_t kind = NextKind(g);
        if (kind == TypeCode::None) continue;
        // With every raid slot taken no later raid can be made either.
        if (!MakeRaid(g, night, kind)) return;
    }
}

bool New_AI_Raid(Game& g)
{
    int slot = 0;
    for (int s = FirstRaidSlot; s <= LastRaidSlot && slot == 0; ++s)
        if (g.Missions[s].MissionType == TypeCode::None) slot = s;
    if (slot == 0) return false;

    g.SelectedMission = static_cast<int16_t>(slot);
    std::string letter;
    for (int draw = 1; draw <= LetterDraws; ++draw) {
        letter = std::string(1, static_cast<char>('@' + g.dice.Roll(26)));
        if (!NameTakenByAnotherRaid(g, slot, letter)) break;
    }
    Set_Raid_Kind(g, slot, TypeCode::None, letter);
    return true;
}

void Assign_Raid_Units(Game& g, int slot)
{
    if (!IsRaidSlot(slot)) return;
    // A night-fighter raid still to come keeps its squadron out of the raids made before it.
    int heldBack = 0;
    g.RafNightfighterSquadrons = 0;
    if (g.NightfighterRaidsLeft > 0) {
        heldBack = NightfighterToHoldBack(g);
        if (heldBack > 0) g.RafNightfighterSquadrons = 1;
    }
    // The first of two main forces takes about half the squadrons, by one of two dice.
    std::optional<int> coin;
    if (g.MainRaidsLeft > 1) coin = g.dice.Roll(2);

    switch (g.Missions[slot].MissionType) {
    case TypeCode::MainForce: ManMainForce(g, slot, heldBack, coin); break;
    case TypeCode::Spoof:
    case TypeCode::Intruder: ManSmallRaid(g, slot); break;
    case TypeCode::RafNightfighter:
        if (heldBack > 0) Join(g, slot, heldBack);
        break;
    default: break;
    }
}

}  // namespace kav
