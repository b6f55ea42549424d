// Raid timing: the clock text of a pulse, the timing of a whole raid, and the time at which a
// raid reaches one point of its route (shown when the mouse rests on a route marker).
#include "rules/night/raid_timing.h"

#include <array>
#include <cmath>

#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/target.h"
#include "rules/night/geometry.h"
#include "rules/night/raid_route.h"

namespace kav {

namespace {

// Every raid spends this many pulses taking off and assembling before it flies its route.
constexpr int kAssemblyPulses = 3;
// A British night-fighter raid patrols over its target for this many pulses.
constexpr int kNightfighterPatrolPulses = 12;

using LegLengths = std::array<double, 8>;
using RunningTotals = std::array<int, 8>;

LegLengths LegLengthsOf(const RaidRoute& route)
{
    LegLengths legs{};
    for (std::size_t k = 0; k < legs.size(); ++k)
        legs[k] = Get_Distance(route[k].X, route[k].Y, route[k + 1].X, route[k + 1].Y);
    return legs;
}

LegLengths RouteLegLengths(const Game& g, int slot) { return LegLengthsOf(RaidRoutePoints(g, slot)); }

// The route summed as a running whole-number total: each leg is added exactly and the sum
// rounded again. No value when a total leaves the 16-bit range the raid's times are kept in.
std::optional<RunningTotals> RouteTotals(const RaidRoute& route)
{
    const LegLengths legs = LegLengthsOf(route);
    RunningTotals total{};
    double sum = 0;
    for (std::size_t k = 0; k < legs.size(); ++k) {
        sum += legs[k];
        const std::optional<int16_t> stored = TryStore16(sum);
        if (!stored) return std::nullopt;
        total[k] = *stored;
        sum = *stored;
    }
    return total;
}

// Pulses to fly a distance at the raid's step: a started pulse counts as a whole one.
int PulsesFor(int distance, float step)
{
    return static_cast<int>(std::ceil(distance / static_cast<double>(step)));
}

struct RaidTimes {
    int outboundDistance = 0;
    int routeDistance = 0;
    int overTargetPulse = 0;
    int landingPulse = 0;
    int flightPulses = 0;
};

RaidTimes TimeRaid(const Game& g, Mission& m, int slot)
{
    const std::optional<RunningTotals> totals = RouteTotals(RaidRoutePoints(g, slot));
    if (!totals) throw NumericOverflow("Overflow");
    const RunningTotals& total = *totals;

    m.Speed = kRaidSpeed;
    const float step = FormationStep(m.Speed);

    RaidTimes t;
    t.outboundDistance = total[3];
    t.routeDistance = total[7];
    // The assembly pulses are counted once, on the way out.
    const int outboundPulses = PulsesFor(t.outboundDistance, step) + kAssemblyPulses;
    const int returnPulses = PulsesFor(t.routeDistance - t.outboundDistance, step);
    t.overTargetPulse = m.TakeoffPulse + outboundPulses;
    t.flightPulses = outboundPulses + returnPulses;
    t.landingPulse = m.TakeoffPulse + t.flightPulses;
    if (m.MissionType == TypeCode::RafNightfighter) t.landingPulse += kNightfighterPatrolPulses;
    return t;
}

}  // namespace

std::string Pulse_To_Clock(int pulse)
{
    int minutes = pulse * 10;
    int hours = 0;
    if (minutes >= 60) {
        hours = minutes / 60;
        minutes -= 60 * hours;
    }
    const int clockHour = hours + 16;
    std::string hourText;
    if (clockHour == 24)
        hourText = minutes > 0 ? "00" : "24";
    else if (clockHour > 24)
        hourText = "0" + std::to_string(clockHour - 24);
    else
        hourText = std::to_string(clockHour);
    return hourText + (minutes > 0 ? std::to_string(minutes) : "00");
}

namespace {

// The raid keeps its time over the target as a clock text, and the windows are told its times.
void ShowRaidTimes(Game& g, int slot, const std::string& takeoff, const RaidTimes& t)
{
    const std::string overTarget = Pulse_To_Clock(t.overTargetPulse);
    const int64_t miles = Int(t.routeDistance / 60.0 * 25.0);
    g.Missions[slot].TimeOverTarget = overTarget + " hrs";
    g.services.notifications->RaidTimed(g, slot, takeoff, overTarget, Pulse_To_Clock(t.landingPulse), miles);
}

// How a raid's times are worked out: for its plan, which the raid and its target keep, or only
// to be shown, which leaves the campaign as it is.
enum class RaidTimesUse { Plan, ShowOnly };

void WorkOutRaidTimes(Game& g, int slot, RaidTimesUse use)
{
    if (!IsRaidSlot(slot)) return;
    Mission& m = g.Missions[slot];
    if (m.Side != SideCode::British) return;

    const std::string takeoff = Pulse_To_Clock(m.TakeoffPulse);
    if (use == RaidTimesUse::ShowOnly) {
        // Worked out on a copy: looking at a raid changes neither its speed nor its endurance, nor
        // the flight time its target keeps (another raid's plan may have set it).
        Mission shown = m;
        const RaidTimes t = TimeRaid(g, shown, slot);
        ShowRaidTimes(g, slot, takeoff, t);
        return;
    }
    const RaidTimes t = TimeRaid(g, m, slot);
    // The patrol of a night-fighter raid is not part of its planned flight.
    m.Endurance = Store16(t.flightPulses);
    // The computer opponent can leave a raid on its route without a target; there is then no
    // target to note the flight time against.
    if (g.Targets.IsValid(m.Target)) g.Targets[m.Target].PulsesToTarget = m.Endurance;
    ShowRaidTimes(g, slot, takeoff, t);
}

}  // namespace

void Calculate_Raid_Times(Game& g, int slot) { WorkOutRaidTimes(g, slot, RaidTimesUse::Plan); }

void Show_Raid_Times(Game& g, int slot) { WorkOutRaidTimes(g, slot, RaidTimesUse::ShowOnly); }
bool Raid_Route_Fits(const Game& g, int slot, int point, float x, float y)
{
    if (!IsRaidSlot(slot)) return true;
    RaidRoute route = RaidRoutePoints(g, slot);
    // The route runs base, W1..W3, the target, R1..R3, base.
    constexpr std::array<std::size_t, 6> kRouteIndex = {1, 2, 3, 5, 6, 7};
    if (const int w = WaypointIndex(point); w != 0)
        route[kRouteIndex[static_cast<std::size_t>(w - 1)]] = Waypoint{x, y};
    return RouteTotals(route).has_value();
}

std::optional<float> Raid_Time_At_Point(Game& g, int slot, int point)
{
    if (!IsRaidSlot(slot)) return std::nullopt;
    Mission& m = g.Missions[slot];
    // Here each leg is rounded on its own and the distance divided once, so a marker's time can
    // differ by a pulse from the planner's running-total times. The difference is intended.
    const LegLengths legs = RouteLegLengths(g, slot);
    // How many legs lie behind each point number: W1..W3, R1..R3, the target, home.
    constexpr std::array<int, 9> kLegsFlown = {0, 1, 2, 3, 5, 6, 7, 4, 8};
    const int flown = point >= 1 && point <= 8 ? kLegsFlown[static_cast<std::size_t>(point)] : 0;
    int16_t distance = 0;
    for (int k = 0; k < flown; ++k) distance = Store16(distance + Store16(legs[static_cast<std::size_t>(k)]));
    m.Speed = kRaidSpeed;
    return static_cast<float>(m.TakeoffPulse + PulsesFor(distance, FormationStep(m.Speed)) +
                              kAssemblyPulses);
}

}  // namespace kav
