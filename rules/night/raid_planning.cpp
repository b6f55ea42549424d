// A British raid's record-level planning: creation, default route, moving a waypoint, and
// emptying a mission slot.
#include "rules/night/raid_planning.h"

#include <algorithm>
#include <string>

#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "ports/controls/sounds.h"
#include "rules/night/raid_timing.h"
#include "rules/protocol/dispatcher.h"
#include "rules/protocol/local_changes.h"
#include "rules/protocol/message_codec.h"
#include "rules/reports/sounds_and_clips.h"

namespace kav {

namespace {

// The return track runs this many map units east of the outbound one.
constexpr float kReturnTrackOffset = 21.0f;
// A raid's flight must end before this pulse: a later take-off that would not is refused.
constexpr int kLastLandingPulse = 95;

}  // namespace

void New_Raid(Game& g, int slot)
{
    if (!IsRaidSlot(slot)) return;
    Mission& m = g.Missions[slot];
    m.Activity = 1;  // planned, still on the ground
    m.Leg = 0;
    m.BaseX = g.RafBaseX;
    m.BaseY = g.RafBaseY;
    // W2 and the return points keep whatever they held; the default route overwrites all six.
    m.Waypoints[RoutePoint::W1] = Waypoint{g.RafBaseX, g.RafBaseY};
    m.Waypoints[RoutePoint::W3] = Waypoint{g.RafBaseX, g.RafBaseY};
    m.Side = SideCode::British;
    m.TakeoffPulse = 1;
    m.Speed = kRaidSpeed;
    m.Aircraft = 0;
    g.services.notifications->RaidCreated(g, slot);
}

void Plot_Initial_Route(Game& g, int slot, int target)
{
    if (!IsRaidSlot(slot)) return;
    if (!g.Targets.IsValid(target)) return;
    Mission& m = g.Missions[slot];
    m.TargetX = g.Targets[target].X;
    m.TargetY = g.Targets[target].Y;
    m.Side = SideCode::British;
    m.Target = static_cast<int16_t>(target);

    // The outbound waypoints stand at about 1/7, 3/7 and 5/7 of the straight line to the
    // target, on whole-unit steps from the base point.
    const int dx = Store16((static_cast<double>(m.TargetX) - g.RafBaseX) / 7.0);
    const int dy = Store16((static_cast<double>(m.TargetY) - g.RafBaseY) / 7.0);
    auto outbound = [&](int multiple) {
        return Waypoint{g.RafBaseX + static_cast<float>(multiple * dx),
                        g.RafBaseY + static_cast<float>(multiple * dy)};
    };
    using namespace RoutePoint;
    m.Waypoints[W1] = outbound(1);
    m.Waypoints[W2] = outbound(3);
    m.Waypoints[W3] = outbound(5);
    // The raid comes home on a parallel track, taking the outbound points in reverse.
    auto returning = [&](int outboundPoint) {
        const Waypoint& w = m.Waypoints[outboundPoint];
        return Waypoint{w.X + kReturnTrackOffset, w.Y};
    };
    m.Waypoints[R1] = returning(W3);
    m.Waypoints[R2] = returning(W2);
    m.Waypoints[R3] = returning(W1);

    g.services.notifications->RaidRouteChanged(g, slot);
}

void Set_Waypoint(Game& g, int slot, int point, float x, float y)
{
    if (g.GamePhase == GamePhaseCode::RaidPlanner && IsRaidSlot(slot)) {
        if (g.IsNetworkGame()) {
            // The point is placed by the steps that place it on the peer, at the whole map
            // pixels the message carries, so that both computers hold the same route.
            Carry_Local_Change(g, Outgoing<MessageCode::RaidWaypoint>().Point(point).X(x).Y(y).Raid(slot),
                               kLiveMessage);
        } else if (WaypointIndex(point) != 0 && Raid_Route_Fits(g, slot, point, x, y)) {
            // With no peer the point keeps its exact place; the steps are the message's.
            Place_Route_Point(g, slot, point, x, y);
        }
    }
    g.services.notifications->MapOrderEnded(g);
}

void Step_Raid_Takeoff(Game& g, int raid, TakeoffStep step)
{
    if (!IsRaidSlot(raid)) return;
    const Mission& m = g.Missions[raid];
    int pulse = m.TakeoffPulse;
    if (step == TakeoffStep::Earlier) {
        if (pulse <= 1) {
            Play_Sound(g, Sound::Teleprinter);
        } else if (pulse - 1 < g.SunsetPulse) {
            Play_Sound(g, Sound::Teleprinter);
            return;
        } else {
            --pulse;
        }
    } else {
        if (pulse + m.Endurance >= kLastLandingPulse) Play_Sound(g, Sound::Teleprinter);
        else ++pulse;
    }
    // A refused step at pulse 1 or at the last landing still re-times the raid and tells the
    // peer its take-off.
    Set_Raid_Takeoff(g, raid, pulse);
}

bool Aim_Raid(Game& g, int raid, int t)
{
    if (!IsRaidSlot(raid) || !g.Targets.IsValid(t) || !Aim_Raid_At(g, raid, t)) return false;
    Set_Raid_Takeoff(g, raid, std::max(0, g.SunsetPulse + 1));
    // The step earlier puts it at sunset, refused at pulse 1, and tells the peer either way.
    Step_Raid_Takeoff(g, raid, TakeoffStep::Earlier);
    return true;
}

void Place_Route_Point(Game& g, int slot, int point, float x, float y)
{
    const int w = WaypointIndex(point);
    if (!IsRaidSlot(slot) || w == 0) return;
    g.Missions[slot].Waypoints[w] = Waypoint{x, y};
    g.services.notifications->RoutePointPlaced(g, slot, point);
    Calculate_Raid_Times(g, slot);
    Drop_Squadrons_Out_Of_Range(g, slot);
}

RaidStrength Count_Raid(const Game& g, int slot)
{
    RaidStrength s;
    for (int n : g.Units.Indices()) {
        const Unit& u = g.Units[n];
        if (u.Mission != slot) continue;
        s.aircraft += u.Ready1;
        ++s.squadrons;
    }
    return s;
}

void Recount_Raid(Game& g, int slot)
{
    if (!IsRaidSlot(slot)) return;
    const RaidStrength s = Count_Raid(g, slot);
    g.Missions[slot].Aircraft = Saturate16(s.aircraft);
    g.Missions[slot].Squadrons = Saturate16(s.squadrons);
}

bool Drop_Squadrons_Out_Of_Range(Game& g, int slot)
{
    if (!IsRaidSlot(slot)) return false;
    bool dropped = false;
    for (int n = FirstBritishUnit; n <= LastBritishUnit; ++n) {
        Unit& u = g.Units[n];
        if (u.Mission != slot || u.Active <= 0) continue;
        const int type = u.SlotType1;
        const int range = g.AircraftTypes.IsValid(type) ? g.AircraftTypes[type].RANGE : 0;
        if (range >= g.Missions[slot].Endurance) continue;
        u.Mission = 0;
        u.Status = StatusCode::Alert;
        dropped = true;
    }
    if (!dropped) return false;
    Recount_Raid(g, slot);
    // Shown again without them.
    Calculate_Raid_Times(g, slot);
    return true;
}

void Clear_Mission(Game& g, int slot)
{
    if (!g.Missions.IsValid(slot)) return;
    for (int n : g.Units.Indices()) {
        Unit& u = g.Units[n];
        if (u.Mission != slot) continue;
        u.Mission = 0;
        u.AttacksTonight = 0;
    }
    g.Missions[slot] = Mission{};
    g.Missions[slot].Name.clear();
    g.Missions[slot].TimeOverTarget = "0";

    g.services.notifications->MissionLeftMaps(g, slot);
}

}  // namespace kav
