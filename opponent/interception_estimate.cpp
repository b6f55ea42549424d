// The German computer's interception forecast and its list of free Gruppen (see
// interception_estimate.h).
#include "opponent/interception_estimate.h"

#include <cmath>
#include <optional>

#include "opponent/map_regions.h"
#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/unit.h"
#include "rules/campaign/unit_rules.h"
#include "rules/night/fighter_orders.h"
#include "rules/night/geometry.h"

namespace kav {
namespace {

// The forecast flies every fighter at 270 mph and every raid at 170 mph, whatever they really
// fly: map units covered in one pulse.
constexpr float FighterStep = 108.0f;
constexpr float RaidStep = 68.0f;

// The two no-pursuit zones off England.
constexpr int NoPursuitZone = 8;
constexpr int DeepNoPursuitZone = 9;
constexpr int16_t InboundHeadingLimit = 70;
constexpr int16_t VeryPoorLandingEffectiveness = 65;

struct MapPoint {
    float x;
    float y;
};

bool InRegion(int region, MapPoint p)
{
    const std::optional<PixelPoint> pixel = WholePixel(p.x, p.y);
    return pixel && InMapRegion(region, *pixel);
}

// Zone 8 stops the chase of a raid that has bombed, or of one that has not and heads below 70
// degrees; zone 9 stops every chase.
bool OutOfPursuit(const Mission& raid, MapPoint p)
{
    const bool chaseEnds = (raid.HasBombed == 0 && raid.Heading < InboundHeadingLimit) || raid.HasBombed == 1;
    if (chaseEnds && InRegion(NoPursuitZone, p)) return true;
    return InRegion(DeepNoPursuitZone, p);
}

bool OnTheGround(const Mission& flight)
{
    return flight.Activity < 2 || flight.Activity > ActivityCode::Landing;
}

// The whole-number distance the forecast works with; kept in double precision so that a wild
// position cannot overflow a whole-number field.
double WholeDistance(MapPoint a, MapPoint b) { return RoundHalfEven(Get_Distance(a.x, a.y, b.x, b.y)); }

}  // namespace

int16_t Pulses_To_Intercept(Game& g, int gruppe, int raid)
{
    if (gruppe < FirstGermanSlot || gruppe > LastGermanSlot || !IsControlledRaid(raid)) return NoInterception;
    const Mission& target = g.Missions[raid];
    Mission& flight = g.Missions[gruppe];

    const float theta = static_cast<float>(target.Heading) / 180.0f * 3.14159f;
    const float dx = RaidStep * std::sin(theta);
    const float dy = -RaidStep * std::cos(theta);

    const bool grounded = OnTheGround(flight);
    MapPoint f{flight.X, flight.Y};
    if (grounded) {
        flight.Name = g.Units[gruppe].Name.Text();
        // A Gruppe with no airfield has nowhere to take off from.
        const std::optional<Waypoint> airfield = UnitAirfield(g, gruppe);
        if (!airfield) return NoInterception;
        f = {airfield->X, airfield->Y};
    }

    const MapPoint start{target.X, target.Y};
    double d = WholeDistance(f, start);
    if (d <= FighterStep) return 1;

    for (int16_t i = 1; i <= InterceptHorizon; ++i) {
        const MapPoint p{start.x + static_cast<float>(i) * dx, start.y + static_cast<float>(i) * dy};
        if (OutOfPursuit(target, p)) return NoInterception;
        double ex = RoundHalfEven(static_cast<double>(p.x - f.x));
        double ey = RoundHalfEven(static_cast<double>(p.y - f.y));
        if (grounded && i == 1) ex = ey = 0;  // the first pulse is spent taking off
        // Each leg of the step is taken to whole map units before the fighter moves by it.
        f.x = static_cast<float>(f.x + RoundHalfEven(FighterStep / d * ex));
        f.y = static_cast<float>(f.y + RoundHalfEven(FighterStep / d * ey));
        d = WholeDistance(f, p);
        if (d <= FighterStep) return i;
    }
    return NoInterception;
}

int List_Available_Gruppen(Game& g, int raid)
{
    if (!IsControlledRaid(raid)) return 0;
    const bool veryPoorLanding = g.LandingWeather == "Very Poor";
    int count = 0;
    for (int u = FirstGermanUnit; u <= LastGermanUnit; ++u) {
        const Unit& unit = g.Units[u];
        const int16_t activity = g.Missions[u].Activity;
        if (!Unit_Is_Available(g, u, SideCode::German) || unit.Status != StatusCode::Alert) continue;
        if (activity != ActivityCode::None && activity != ActivityCode::Patrolling) continue;
        if (veryPoorLanding && unit.Effectiveness < VeryPoorLandingEffectiveness) continue;
        g.UnitListMap.At(++count) = static_cast<int16_t>(u);
        g.Missions[u].InterceptPulses = Pulses_To_Intercept(g, u, raid);
    }
    ExchangeSort(g.UnitListMap, 1, count, [&g](int16_t a, int16_t b) {
        return g.Missions[a].InterceptPulses < g.Missions[b].InterceptPulses;
    });
    return count;
}

}  // namespace kav
