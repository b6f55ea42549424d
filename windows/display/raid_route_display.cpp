// The route of the selected British raid on the large map and at half scale on the overview
// map, and the raid panel's texts with no raid shown.
#include "windows/display/raid_route_display.h"

#include <array>

#include "ports/controls/main_window.h"
#include "ports/controls/window_layout.h"
#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "rules/night/raid_route.h"

namespace kav {

namespace {

// One map's set of route controls, and how a large-map coordinate is placed on that map. The
// marker offsets are in large-map units: a marker is centred on its point.
struct RouteControls {
    decltype(frmKAV::linRaid) legs;
    decltype(frmKAV::imgCP) waypointMarkers;
    decltype(frmKAV::imgTargetM) targetMarker;
    decltype(frmKAV::imgUKBase) baseIcon;
    decltype(frmKAV::imgMission) raidIcon;
    int (*place)(float);
    float waypointOffset;
    float targetOffset;
};

int LargeMapPixel(float v) { return Store16(v); }
int OverviewMapPixel(float v) { return Half_Scale(v); }

constexpr std::array<RouteControls, 2> kRouteMaps = {{
    {frmKAV::linRaid, frmKAV::imgCP, frmKAV::imgTargetM, frmKAV::imgUKBase, frmKAV::imgMission, LargeMapPixel, 5.0f, 7.0f},
    {frmKAV::linRaid2, frmKAV::imgCP2, frmKAV::imgTargetM2, frmKAV::imgUKBase2, frmKAV::imgMission2, OverviewMapPixel,
     10.0f, 14.0f},
}};

void HideRoute(WindowControls& window, const RouteControls& map)
{
    for (int k : map.legs.Indices()) window.ParkLine(map.legs[k]);
    for (int k : map.waypointMarkers.Indices()) window.Park(map.waypointMarkers[k]);
    window.Park(map.targetMarker);
}

void ShowRoute(WindowControls& window, const RouteControls& map, const RaidRoute& route,
               const Mission& m, int slot)
{
    for (int k : map.legs.Indices()) {
        const Waypoint& from = route[static_cast<std::size_t>(k - 1)];
        const Waypoint& to = route[static_cast<std::size_t>(k)];
        window.SetLine(map.legs[k], map.place(from.X), map.place(from.Y), map.place(to.X), map.place(to.Y));
    }
    for (int k : map.waypointMarkers.Indices()) {
        const Waypoint& w = m.Waypoints[k];
        window.Move(map.waypointMarkers[k], map.place(w.X - map.waypointOffset), map.place(w.Y - map.waypointOffset));
        window.BringOut(map.waypointMarkers[k]);
    }
    window.Move(map.targetMarker, map.place(m.TargetX - map.targetOffset), map.place(m.TargetY - map.targetOffset));
    window.BringOut(map.targetMarker);
    // Brought forward in this order, the raid's icon ends above the base icon, which ends above
    // the route's markers.
    window.BringOut(map.baseIcon);
    window.BringOut(map.raidIcon[slot]);
}

}  // namespace

void Draw_Route_On_Maps(Game& g, int slot, int mode)
{
    if (!IsRaidSlot(slot)) return;
    if (g.PlayerSide == SideCode::German) mode = kHideRoute;
    WindowControls window = MainWindow(g);
    if (mode == kHideRoute) {
        for (const RouteControls& map : kRouteMaps) HideRoute(window, map);
        return;
    }
    if (mode != kShowRoute) return;
    const Mission& m = g.Missions[slot];
    // A raid without a target point has no route to show; the route on display stays.
    if (m.TargetX <= 0 || m.TargetY <= 0) return;
    const RaidRoute route = RaidRoutePoints(g, slot);
    for (const RouteControls& map : kRouteMaps) ShowRoute(window, map, route, m, slot);
}

void Show_No_Raid(Game& g)
{
    using namespace frmKAV;
    WindowControls window = MainWindow(g);
    window.SetCaption(lblRaidNumber, "Unknown");
    window.SetCaption(lblMType, "Raid Type:");
    window.SetCaption(lblMAircraftN, "Number of Bombers:");
    window.SetCaption(lblMHeading, "Heading:");
    window.SetCaption(lblMTarget, "Target:");
    // The times and distance too: the raid planner writes those of the raid it times into this
    // panel as well, and they belong to no raid of the game now shown.
    for (auto time : {lblTakeoff, lblTOT, lblLanding}) window.SetCaption(time, "TBD");
    window.SetCaption(lblTDistance, "Total Distance: 0 miles ");
    window.SetCaption(lblInterceptors, "Intercepting Air Units:");
    window.ListClear(lstInterceptors);
}

}  // namespace kav
