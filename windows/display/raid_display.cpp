// What the maps and panels show of raids and sorties as the night's rules change them.
#include "windows/display/raid_display.h"

#include "ports/controls/main_window.h"
#include "ports/controls/pictures.h"
#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/mission.h"
#include "ports/services/panels_service.h"
#include "windows/display/raid_route_display.h"

namespace kav {

namespace {

// Every new raid gets this one icon file on both maps, whatever its kind.
constexpr const char* kRaidIcon = "\\icons\\rafraid1.ico";

// A route point's marker is centred on the point.
constexpr int kMarkerOffset = 7;

// Icon pictures of a German sortie on the large map and the overview map.
struct SortiePictures {
    // The pictures are picture numbers set with SetPicture, unlike raid icons, which are loaded
    // from files.
    int large;
    int overview;
};
constexpr SortiePictures kNightfighterPictures{Picture::NightfighterIcon, Picture::NightfighterIcon2};
constexpr SortiePictures kWildeSauPictures{Picture::WildeSauIcon, Picture::WildeSauIcon2};

// The four labels of a panel that show a raid's times.
using LabelControl = Control<ControlKind::Label>;
// The raid planner and the raid panel each have these four labels, so one ShowTimes call writes
// either set.
struct TimeLabels {
    LabelControl takeoff;
    LabelControl overTarget;
    LabelControl landing;
    LabelControl distance;
};
constexpr TimeLabels kPlannerLabels{frmKAV::lblTakeOffP, frmKAV::lblTOTP, frmKAV::lblLandingP, frmKAV::lblTDistanceP};
constexpr TimeLabels kRaidInfoLabels{frmKAV::lblTakeoff, frmKAV::lblTOT, frmKAV::lblLanding, frmKAV::lblTDistance};

// Each of the three times gets " hrs" appended; the distance is written as the caller worded it.
void ShowTimes(WindowControls& window, const TimeLabels& labels, const std::string& takeoff,
               const std::string& overTarget, const std::string& landing, const std::string& distance)
{
    window.SetCaption(labels.takeoff, takeoff + " hrs");
    window.SetCaption(labels.overTarget, overTarget + " hrs");
    window.SetCaption(labels.landing, landing + " hrs");
    window.SetCaption(labels.distance, distance);
}

// A target number outside the target table does nothing; otherwise the large-map picture is loaded
// first, then the overview picture.
void ShowTargetIcons(Game& g, int target, const std::string& large, const std::string& overview)
{
    if (!g.Targets.IsValid(target)) return;
    WindowControls window = MainWindow(g);
    window.LoadPicture(frmKAV::imgTarget[target], large);
    window.LoadPicture(frmKAV::imgTarget2[target], overview);
}

}  // namespace

void Show_New_Raid(Game& g, int slot)
{
    // An invalid slot changes neither map.
    if (!g.Missions.IsValid(slot)) return;
    WindowControls window = MainWindow(g);
    window.LoadPicture(frmKAV::imgMission[slot], kRaidIcon);
    window.LoadPicture(frmKAV::imgMission2[slot], kRaidIcon);
}

void Show_Route_Point(Game& g, int slot, int point)
{
    // A point that names no waypoint comes back as 0 and shows nothing. The validity checks come
    // before the slot's waypoints are read.
    const int w = WaypointIndex(point);
    if (!g.Missions.IsValid(slot) || w == 0) return;
    if (g.PlayerSide == SideCode::German) return;
    const Waypoint& at = g.Missions[slot].Waypoints[w];
    WindowControls window = MainWindow(g);
    // The waypoint's float coordinates are truncated to whole pixels before the offset. For
    // example, a waypoint at (200.6, 150.2) puts the marker's corner at (193, 143).
    window.Move(frmKAV::imgCP[w], static_cast<int>(at.X) - kMarkerOffset, static_cast<int>(at.Y) - kMarkerOffset);
    window.SetVisible(frmKAV::imgCP[w], true);
}

void Show_Raid_Times_On_Panels(Game& g, int slot, const std::string& takeoff, const std::string& overTarget,
                               const std::string& landing, int64_t miles)
{
    const std::string distance = "Distance: " + Str(miles) + " miles";
    WindowControls window = MainWindow(g);
    // The planner's labels are written only while the British player is in the raid planner; the
    // raid panel's labels are written in every case.
    const bool britishPlanning = g.PlayerSide == SideCode::British && g.GamePhase == GamePhaseCode::RaidPlanner;
    if (britishPlanning) ShowTimes(window, kPlannerLabels, takeoff, overTarget, landing, distance);
    ShowTimes(window, kRaidInfoLabels, takeoff, overTarget, landing, distance);
    // For the German player, Draw_Route_On_Maps turns this into hiding the route.
    Draw_Route_On_Maps(g, slot, kShowRoute);
    // A longer route can drop squadrons whose aircraft cannot fly it.
    if (britishPlanning) g.services.panels->Get_Available_Units(g, slot);
}

void Show_Sortie_Icons(Game& g, int unit)
{
    if (!g.Missions.IsValid(unit)) return;
    // Any mission type other than Wilde Sau gets the night-fighter pictures.
    const SortiePictures pictures =
        g.Missions[unit].MissionType == TypeCode::WildeSau ? kWildeSauPictures : kNightfighterPictures;
    WindowControls window = MainWindow(g);
    window.SetPicture(frmKAV::imgMission[unit], pictures.large);
    window.SetPicture(frmKAV::imgMission2[unit], pictures.overview);
    g.services.display->Update_Airfield_Icons(g);
}

void Show_Sortie_Fuel(Game& g, int slot)
{
    // Only the selected Gruppe's fuel is written, because the unit panel shows no other Gruppe.
    if (slot != g.SelectedUnit || !g.Missions.IsValid(slot)) return;
    // Endurance counts pulses of ten minutes.
    const int64_t minutes = static_cast<int64_t>(g.Missions[slot].Endurance) * 10;
    MainWindow(g).SetCaption(frmKAV::lblFuel, "Fuel: " + Str(minutes) + " min");
}

void Bring_Detected_Raids_Forward(Game& g)
{
    WindowControls window = MainWindow(g);
    for (int slot = FirstGermanSlot; slot <= LastRaidSlot; ++slot) {
        const Mission& m = g.Missions[slot];
        // Only British missions whose Detected is exactly 1 are raised. Higher slots are raised
        // later, so they end above lower ones.
        if (m.Side != SideCode::British || m.Detected != 1) continue;
        window.BringToFront(frmKAV::imgMission[slot]);
        window.BringToFront(frmKAV::imgMission2[slot]);
    }
}

void Show_Bombed_City(Game& g, int target) { ShowTargetIcons(g, target, "\\icons\\city5.bmp", "\\icons\\smallcity5.bmp"); }

void Show_Bombed_Airfield(Game& g, int target)
{
    // The airfield uses the same icon file on both maps.
    ShowTargetIcons(g, target, "\\icons\\airfield4.ico", "\\icons\\airfield4.ico");
}

}  // namespace kav
