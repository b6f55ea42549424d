// The route of the selected British raid on the large map and at half scale on the overview
// map.
#include "engine/night/raid_route_display.h"

#include <array>

#include "engine/core/numeric.h"
#include "engine/display/window_layout.h"
#include "engine/game.h"
#include "engine/night/raid_route.h"
#include "engine/services/main_window_service.h"

namespace kav {

namespace {

constexpr int kShow = -1;
constexpr int kHide = 0;

// One map's set of route controls, and how a large-map coordinate is placed on that map. The
// marker offsets are in large-map units: a marker is centred on its point.
struct RouteControls {
    const char* legs;
    const char* waypointMarkers;
    const char* targetMarker;
    const char* baseIcon;
    const char* raidIcon;
    int (*place)(float);
    float waypointOffset;
    float targetOffset;
};

int Large_Map(float v) { return Store16(v); }
int Overview_Map(float v) { return Half_Scale(v); }

constexpr std::array<RouteControls, 2> kMaps = {{
    {"linRaid", "imgCP", "imgTargetM", "imgUKBase", "imgMission", Large_Map, 5.0f, 7.0f},
    {"linRaid2", "imgCP2", "imgTargetM2", "imgUKBase2", "imgMission2", Overview_Map, 10.0f, 14.0f},
}};

constexpr int kLegs = 8;
constexpr int kWaypointMarkers = 6;

void Hide_Route(MainWindowService& window, const RouteControls& map)
{
    for (int k = 1; k <= kLegs; ++k) window.SetLine(map.legs, k, kParked, kParked, kParked, kParked);
    for (int k = 1; k <= kWaypointMarkers; ++k) window.Move(map.waypointMarkers, k, kParked, kParked);
    window.Move(map.targetMarker, kNoIndex, kParked, kParked);
}

void Bring_Out(MainWindowService& window, const char* control, int index)
{
    window.SetVisible(control, index, true);
    window.BringToFront(control, index);
}

void Show_Route(MainWindowService& window, const RouteControls& map, const RaidRoute& route,
                const Mission& m, int slot)
{
    for (int k = 1; k <= kLegs; ++k) {
        const Waypoint& from = route[static_cast<std::size_t>(k - 1)];
        const Waypoint& to = route[static_cast<std::size_t>(k)];
        window.SetLine(map.legs, k, map.place(from.X), map.place(from.Y), map.place(to.X), map.place(to.Y));
    }
    for (int k = 1; k <= kWaypointMarkers; ++k) {
        const Waypoint& w = m.Waypoints[k];
        window.Move(map.waypointMarkers, k, map.place(w.X - map.waypointOffset),
                    map.place(w.Y - map.waypointOffset));
        Bring_Out(window, map.waypointMarkers, k);
    }
    window.Move(map.targetMarker, kNoIndex, map.place(m.TargetX - map.targetOffset),
                map.place(m.TargetY - map.targetOffset));
    Bring_Out(window, map.targetMarker, kNoIndex);
    // Brought forward in this order, the raid's icon ends above the base icon, which ends above
    // the route's markers.
    Bring_Out(window, map.baseIcon, kNoIndex);
    Bring_Out(window, map.raidIcon, slot);
}

}  // namespace

void Draw_Raid_Route(Game& g, int slot, int mode)
{
    if (!IsRaidSlot(slot)) return;
    if (g.PlayerSide == 2) mode = kHide;
    MainWindowService& window = *g.services.mainWindow;
    if (mode == kHide) {
        for (const RouteControls& map : kMaps) Hide_Route(window, map);
        return;
    }
    if (mode != kShow) return;
    const Mission& m = g.Missions[slot];
    // A raid without a target point has no route to show; the route on display stays.
    if (m.TargetX <= 0 || m.TargetY <= 0) return;
    const RaidRoute route = Raid_Route_Points(g, slot);
    for (const RouteControls& map : kMaps) Show_Route(window, map, route, m, slot);
}

}  // namespace kav
