// The raid panel (see mission_panels.h).
#include <string>

#include "ports/controls/main_window.h"
#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "windows/display/raid_route_display.h"
#include "windows/display/map_views.h"
#include "windows/display/mission_panels.h"
#include "windows/display/window_state.h"

namespace kav {

namespace {

using namespace frmKAV;


// What the German player learns of a raid's strength once it is identified; never the number.
std::string StrengthClass(int aircraft)
{
    // Counts of 0 or less, or above 3000, give an empty class, so the label reads "Strength: "
    // with nothing after it. For example, 400 aircraft give "Large".
    if (aircraft >= 1 && aircraft <= 150) return "Small";
    if (aircraft >= 151 && aircraft <= 600) return "Large";
    if (aircraft >= 601 && aircraft <= 3000) return "Very Large";
    return "";
}

// The raid's own picture in the panel: its selected icon on the maps.
std::string SelectedRaidPicture(const Mission& m)
{
    // For example, a main-force raid with no fighter contact gives \icons\raf4e2.ico, and any
    // other type in contact gives \icons\raf2e4.ico.
    const char* group = m.MissionType == TypeCode::MainForce ? "raf4e" : "raf2e";
    return std::string("\\icons\\") + group + (m.ContactCount > 0 ? "4" : "2") + ".ico";
}

void ShowBritishView(Game& g, WindowControls& window, int n)
{
    const int previous = g.PreviousMission;
    // A raid that was selected before gets its unselected icon back. Its route is hidden only when
    // it is a raid slot holding a mission. The hiding must come before the new route is drawn,
    // since both maps share one set of route controls and hiding parks all of them.
    if (previous != n && previous >= FirstRaidSlot) {
        Set_Mission_Icon(g, previous);
        if (previous <= LastRaidSlot && g.Missions[previous].Side > SideCode::None)
            Draw_Route_On_Maps(g, previous, kHideRoute);
    }
    Draw_Route_On_Maps(g, n, kShowRoute);
    const Mission& m = g.Missions[n];
    window.SetCaption(lblRaidNumber, "Raid " + m.Name);
    window.SetCaption(lblMType, "Raid Type: " + std::string(Mission_Type_Text(m.MissionType)));
    window.SetCaption(lblMHeading, "Heading: " + Str(m.Heading));
    // A raid whose target is not chosen yet names none rather than an empty slot.
    const bool hasTarget = g.Targets.IsValid(m.Target);
    window.SetCaption(lblMTarget, "Target: " + (hasTarget ? g.Targets[m.Target].Name.Text() : std::string("None")));
    window.SetCaption(lblMAircraftN, "Number of Bombers: " + Str(m.Aircraft));
    // The British view has no interceptor list.
    window.SetVisible(picInterceptors, false);
    window.LoadPicture(imgRaid, SelectedRaidPicture(m));
}

void ShowGermanView(Game& g, WindowControls& window, int n)
{
    const int previous = g.PreviousMission;
    // No route is drawn here, because Draw_Route_On_Maps hides routes for the German player
    // anyway.
    if (previous != n && previous >= FirstRaidSlot) Set_Mission_Icon(g, previous);
    const Mission& m = g.Missions[n];
    // There are three levels of knowledge. An identified raid shows its type, heading and strength
    // class; a detected one shows its name and heading; any other raid shows "Unknown". The target
    // is never written in this view.
    if (m.Identified == 1) {
        window.SetCaption(lblRaidNumber, "Raid " + m.Name);
        window.SetCaption(lblMType, "Raid Type: " + std::string(Mission_Type_Text(m.MissionType)));
        window.SetCaption(lblMHeading, "Heading: " + Str(m.Heading));
        window.SetCaption(lblMAircraftN, "Strength: " + StrengthClass(m.Aircraft));
        window.LoadPicture(imgRaid, SelectedRaidPicture(m));
    } else if (m.Detected > 0) {
        window.SetCaption(lblRaidNumber, "Raid " + m.Name);
        window.SetCaption(lblMType, "Raid Type: Unknown");
        window.SetCaption(lblMHeading, "Heading: " + Str(m.Heading));
        window.SetCaption(lblMAircraftN, "Strength: Unknown");
        window.LoadPicture(imgRaid, "\\icons\\rafraid5.ico");
    } else {
        window.SetCaption(lblRaidNumber, "Unknown");
        window.SetCaption(lblMAircraftN, "Strength: Unknown");
        window.LoadPicture(imgRaid, "\\icons\\rafraid5.ico");
    }

    // The Gruppen sent against the raid, whatever they are doing now; a German sortie's slot is
    // its Gruppe's unit number.
    window.ListClear(lstInterceptors);
    window.SetSize(lstInterceptors, 140, 28);
    // The hunters are counted in a first pass so the caption and the list's enabled state are set
    // before any item is added.
    int hunters = 0;
    for (int j : g.Missions.Indices())
        if (g.Missions[j].TargetRaid == n) ++hunters;
    window.SetVisible(lstInterceptors, true);
    window.SetCaption(lblInterceptors, hunters == 0 ? "Intercepting Units: 0" : "Intercepting Units:");
    window.SetEnabled(lstInterceptors, hunters > 0);
    for (int j : g.Missions.Indices())
        if (g.Missions[j].TargetRaid == n) window.ListAddItem(lstInterceptors, g.Units[j].Name.Text());
}

}  // namespace

void Get_Raid(Game& g, int n)
{
    // Slots outside the raid range return before anything on the panel or map changes.
    if (n < FirstRaidSlot || n > LastRaidSlot) return;
    WindowControls window = MainWindow(g);
    if (g.PlayerSide == SideCode::British) ShowBritishView(g, window, n);
    else if (g.PlayerSide == SideCode::German) ShowGermanView(g, window, n);
    const Mission& m = g.Missions[n];
    // For the German player, an undetected raid's map icon is left as it is.
    if (g.PlayerSide == SideCode::British || (g.PlayerSide == SideCode::German && m.Detected > 0)) Set_Mission_Icon(g, n);
    // The map is centred only when MapShown is 1. For example, a raid at (300, 200) is centred on
    // (283, 183).
    if (Windows(g).MapShown == 1) Center_Object(g, m.X - 17.0f, m.Y - 17.0f);
}

}  // namespace kav
