// A British raid's record-level planning: creation, default route, moving a waypoint, and
// emptying a mission slot.
#include "engine/night/raid_planning.h"

#include <string>

#include "engine/core/numeric.h"
#include "engine/game.h"
#include "engine/net/send.h"
#include "engine/night/raid_route_display.h"
#include "engine/night/raid_timing.h"
#include "engine/services/main_window_service.h"

namespace kav {

namespace {

// The return track runs this many map units east of the outbound one.
constexpr float kReturnTrackOffset = 21.0f;

constexpr const char* kRaidIcon = "\\icons\\rafraid1.ico";

bool IsNetworkGame(const Game& g) { return g.GameType == 2 || g.GameType == 3; }

}  // namespace

RaidRoute Raid_Route_Points(const Game& g, int slot)
{
    const Mission& m = g.Missions[slot];
    const Waypoint base{g.RafBaseX, g.RafBaseY};
    using namespace RoutePoint;
    return {base,
            m.Waypoints[W1],
            m.Waypoints[W2],
            m.Waypoints[W3],
            Waypoint{m.TargetX, m.TargetY},
            m.Waypoints[R1],
            m.Waypoints[R2],
            m.Waypoints[R3],
            base};
}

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
    m.Side = 1;
    m.TakeoffPulse = 1;
    m.Speed = kRaidSpeed;
    m.Aircraft = 0;
    MainWindowService& window = *g.services.mainWindow;
    window.LoadPicture("imgMission", slot, kRaidIcon);
    window.LoadPicture("imgMission2", slot, kRaidIcon);
}

void Plot_Initial_Route(Game& g, int slot, int target)
{
    if (!IsRaidSlot(slot)) return;
    if (target < 1 || target > 100) return;
    Mission& m = g.Missions[slot];
    m.TargetX = g.Targets[target].X;
    m.TargetY = g.Targets[target].Y;
    m.Side = 1;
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

    Draw_Raid_Route(g, slot, -1);
}

void Set_Waypoint(Game& g, int slot, int point, float x, float y)
{
    if (g.GamePhase == kRaidPlannerPhase && IsRaidSlot(slot)) {
        // A point number outside 10..15 stores nothing, but the peer is still told and the
        // raid still re-timed, as for any placed point.
        if (const int w = WaypointIndex(point); w != 0) g.Missions[slot].Waypoints[w] = Waypoint{x, y};
        if (IsNetworkGame(g)) {
            const std::string bar = "\xA6";
            g.NetOutText = "43" + bar + Str(point) + bar + Str(x) + bar + Str(y) + bar + Str(slot) + bar;
            Send_Net_Message(g, kLiveMessage, g.NetOutText);
        }
        Calculate_Raid_Times(g, slot);
    }
    g.MapClickMode = 0;
}

void Clear_Mission(Game& g, int slot)
{
    if (!g.Missions.IsValid(slot)) return;
    for (int n = FirstGermanUnit; n <= LastBritishUnit; ++n) {
        Unit& u = g.Units[n];
        if (u.Mission != slot) continue;
        u.Mission = 0;
        u.AttacksTonight = 0;
    }
    g.Missions[slot] = Mission{};
    g.Missions[slot].Name.clear();
    g.Missions[slot].TimeOverTarget = "0";

    ParkMissionIcons(g, slot);
}

void ParkMissionIcons(Game& g, int slot)
{
    MainWindowService& window = *g.services.mainWindow;
    for (const char* icon : {"imgMission", "imgMission2"}) window.Move(icon, slot, kParked, kParked);
    for (const char* line : {"linFacing", "linFacing2"})
        window.SetLine(line, slot, kParked, kParked, kParked, kParked);
}

}  // namespace kav
