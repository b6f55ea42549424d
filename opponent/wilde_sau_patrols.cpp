// Wilde Sau direction and standing patrols (see wilde_sau_patrols.h).
#include "opponent/wilde_sau_patrols.h"

#include <array>
#include <optional>

#include "opponent/interception_estimate.h"
#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/campaign/unit_rules.h"
#include "rules/night/fighter_orders.h"
#include "rules/night/geometry.h"

namespace kav {
namespace {

constexpr double WildeSauStep = 108.0;  // map units a pulse at 270 mph
constexpr double RaidStep = 68.0;       // at 170 mph
constexpr int16_t WildeSauConfidence = 50;  // the target must be held with more than this

constexpr Waypoint PatrolReference{850.0f, 330.0f};
constexpr double PatrolBaseRadius = 350.0;
// The patrol points by the d6; 5 and 6 fly no patrol.
constexpr std::array<Waypoint, 4> PatrolPoints{{{848, 212}, {866, 324}, {786, 356}, {724, 370}}};
constexpr int LastPatrolEndingRoll = 3;  // a patrol to points 1..3 is the night's last

bool LandingTooPoorForWildeSau(const Game& g)
{
    return g.LandingWeather == "Poor" || g.LandingWeather == "Very Poor";
}

// A Gruppe the controller may send: available, on Alert, and on the ground or patrolling.
bool FreeGruppe(const Game& g, int u, int16_t activityAllowed)
{
    const int16_t activity = g.Missions[u].Activity;
    return Unit_Is_Available(g, u, SideCode::German) && g.Units[u].Status == StatusCode::Alert &&
           (activity == ActivityCode::None || activity == activityAllowed);
}

// Where a free Gruppe would start from: its airfield on the ground, where it is on patrol. No
// value for a Gruppe on the ground without an airfield.
std::optional<Waypoint> StartOf(const Game& g, int u)
{
    const Mission& m = g.Missions[u];
    if (m.Activity == ActivityCode::Patrolling) return Waypoint{m.X, m.Y};
    return UnitAirfield(g, u);
}

// Whether the Wilde Sau Gruppe starting at `start` should fly to the city: within half its range,
// and over the city in one or two pulses or no later than the raid.
bool WorthSending(const Game& g, int u, Waypoint start, Waypoint city, const Mission& raid)
{
    const int64_t travel = Int(Get_Distance(start.X, start.Y, city.X, city.Y) / WildeSauStep) + 1;
    const int64_t raidTime = Int(Get_Distance(raid.X, raid.Y, city.X, city.Y) / RaidStep);
    if (travel > raidTime && travel >= 3) return false;
    return static_cast<double>(travel) < 0.5 * Unit_Range(g, u);
}

// The ordinary Gruppen that may fly a standing patrol, into UnitListMap from position 1.
int ListPatrolCandidates(Game& g)
{
    int count = 0;
    for (int u = FirstGermanUnit; u <= LastGermanUnit; ++u) {
        const int16_t area = g.Units[u].MapArea;
        if (!FreeGruppe(g, u, ActivityCode::None) || Has_Wilde_Sau_Aircraft(g, u) || (area != 2 && area != 3))
            continue;
        const std::optional<Waypoint> base = UnitAirfield(g, u);
        if (!base) continue;
        const double distance = RoundHalfEven(Get_Distance(base->X, base->Y, PatrolReference.X, PatrolReference.Y));
        if (distance < PatrolBaseRadius) g.UnitListMap.At(++count) = static_cast<int16_t>(u);
    }
    return count;
}

}  // namespace

void Direct_Wilde_Sau(Game& g, int raid, int mode)
{
    if (!IsControlledRaid(raid)) return;
    const Mission& r = g.Missions[raid];
    if (r.PerceivedTarget == 0 || r.HasBombed == 1 || LandingTooPoorForWildeSau(g)) return;
    if (!g.Targets.IsValid(r.PerceivedTarget) || r.TargetConfidence <= WildeSauConfidence) return;
    const Waypoint city{g.Targets[r.PerceivedTarget].X, g.Targets[r.PerceivedTarget].Y};

    for (int u = FirstGermanUnit; u <= LastGermanUnit; ++u) {
        if (!FreeGruppe(g, u, ActivityCode::Patrolling) || !Has_Wilde_Sau_Aircraft(g, u)) continue;
        const std::optional<Waypoint> start = StartOf(g, u);
        if (!start || start->X <= 0 || start->Y <= 0) continue;
        if (!WorthSending(g, u, *start, city, r)) continue;
        if (mode != 0 && mode != 10) Order_Air_Unit(g, u, city.X, city.Y, SortieMode::WildeSauPatrol);
    }
}

void Launch_Patrol(Game& g)
{
    // The delay is drawn at every call, also once the patrols are over for the night.
    const int64_t delay = Int(g.dice.Rnd() * 4);
    if (g.PatrolStartPulse == 0 || delay + g.PatrolStartPulse > g.Pulse) return;

    const int count = ListPatrolCandidates(g);
    const int16_t d6 = g.dice.Roll(6);
    if (d6 > static_cast<int16_t>(PatrolPoints.size())) return;
    // With no candidate there is no one to pick: nothing flies, and the patrols stay possible.
    if (count == 0) return;
    const int picked = g.UnitListMap.At(Int(count * g.dice.Rnd()) + 1);
    // Gruppe 1 is kept back from standing patrols; the pulse's chance is spent.
    if (picked == 1) return;

    const Waypoint point = PatrolPoints[static_cast<std::size_t>(d6 - 1)];
    Order_Air_Unit(g, picked, point.X, point.Y, SortieMode::Nightfighter);
    if (d6 <= LastPatrolEndingRoll) g.PatrolStartPulse = 0;
}

}  // namespace kav
