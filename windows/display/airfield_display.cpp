// Airfields and cities on the maps and in their panel (see airfield_display.h).
#include "windows/display/airfield_display.h"

#include <optional>
#include <string>

#include "ports/controls/main_window.h"
#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/campaign/target_destroyed.h"
#include "rules/campaign/unit_rules.h"
#include "windows/display/map_views.h"
#include "windows/display/mission_panels.h"
#include "windows/display/target_icons.h"

namespace kav {

namespace {

using namespace frmKAV;

// The airfield icons, in the icons folder of the installation.
namespace Icon {
constexpr const char* Empty = "\\icons\\airfield.ico";
constexpr const char* Occupied = "\\icons\\airfield2.ico";
constexpr const char* Alert = "\\icons\\airfield3.ico";
constexpr const char* Readying = "\\icons\\airfield6.ico";
constexpr const char* AlertWildeSau = "\\icons\\airfield7.ico";
constexpr const char* Selected = "\\icons\\airfield12.ico";
constexpr const char* SelectedAlert = "\\icons\\airfield13.ico";
constexpr const char* SelectedReadying = "\\icons\\airfield16.ico";
constexpr const char* SelectedAlertWildeSau = "\\icons\\airfield17.ico";
}  // namespace Icon

constexpr int kMarkerSize = 27;
constexpr int kOverviewMarkerSize = 23;
constexpr int kBurstHalf = 16;  // the burst picture is 32 x 32

bool InPlanning(const Game& g) { return g.GamePhase <= GamePhaseCode::LastPlanning; }

void SetAirfieldIcon(WindowControls& window, int t, const char* file)
{
    window.LoadPicture(imgTarget[t], file);
    window.LoadPicture(imgTarget2[t], file);
}

// The target's icons and labels over everything else on both maps.
void TargetToFront(WindowControls& window, int t)
{
    window.BringToFront(imgTarget[t]);
    window.BringToFront(imgTarget2[t]);
    window.BringToFront(lblTarget[t]);
    window.BringToFront(lblTarget2[t]);
}

// A German Gruppe on alert and on the ground: ready to be sent up.
bool OnAlertOnGround(const Game& g, int u)
{
    return g.Missions[u].Activity == 0 && g.Units[u].Status == StatusCode::Alert;
}

// The icon a German player sees for an airfield with Gruppe u.
const char* GermanAirfieldIcon(const Game& g, int u)
{
    const Unit& unit = g.Units[u];
    if (!OnAlertOnGround(g, u)) {
        if (unit.Status == StatusCode::ReadyingAircraft) return Icon::Readying;
        // While planning, a Gruppe that cannot be sent up tonight looks like one being readied.
        return g.GamePhase == GamePhaseCode::Planning ? Icon::Readying : Icon::Occupied;
    }
    if (g.Week < unit.ArrivalTurn || g.Week > unit.DepartureTurn) return Icon::Empty;
    return Has_Wilde_Sau_Aircraft(g, u) ? Icon::AlertWildeSau : Icon::Alert;
}

// The selected airfield's icon at night; its Gruppe's weeks are not looked at.
const char* SelectedAirfieldIcon(const Game& g, int u)
{
    if (OnAlertOnGround(g, u)) return Has_Wilde_Sau_Aircraft(g, u) ? Icon::SelectedAlertWildeSau : Icon::SelectedAlert;
    return g.Units[u].Status == StatusCode::ReadyingAircraft ? Icon::SelectedReadying : Icon::Selected;
}

// A marker of the given size centred on a point; fractions of a pixel round.
void CentreMarker(WindowControls& window, Control<ControlKind::Shape> marker, int size, double x, double y)
{
    window.SetSize(marker, size, size);
    window.Move(marker, Store32(x - size / 2.0), Store32(y - size / 2.0));
}

}  // namespace

void Show_Airfield(Game& g, int t)
{
    Update_Airfield_Icons(g);
    WindowControls window = MainWindow(g);
    TargetToFront(window, t);
    const Target& target = g.Targets[t];
    window.SetCaption(lblTName, target.Name.Trimmed());
    window.SetCaption(lblTStatus, "Status: " + Str(target.Condition) + "%");
    window.SetCaption(lblTFlak, "Flak: 1");
    window.SetCaption(lblMenu[4], " Airfield");
    if (InPlanning(g)) {
        Highlight_Target(g, t);
        return;
    }
    if (g.PlayerSide != SideCode::German) return;
    const int u = target.StationedUnit;
    if (u < 1) return;
    SetAirfieldIcon(window, t, SelectedAirfieldIcon(g, u));
}

void Show_City(Game& g, int t)
{
    WindowControls window = MainWindow(g);
    TargetToFront(window, t);
    Stack_Close_Icons(g);
    const Target& target = g.Targets[t];
    window.SetCaption(lblTName, target.Name.Trimmed());
    window.SetCaption(lblTStatus, "Damage: " + Str(Target_Percent_Destroyed(g, t)) + "%");
    window.SetCaption(lblTFlak, "Flak: " + Str(target.Flak));
    window.SetCaption(lblMenu[4], " City");
    Highlight_Target(g, t);
}

void Highlight_Target(Game& g, int t)
{
    WindowControls window = MainWindow(g);
    const float x = g.Targets[t].X;
    const float y = g.Targets[t].Y;
    if (InPlanning(g)) {
        CentreMarker(window, shpID, kMarkerSize, x, y);
        window.BringToFront(shpID);
    }
    Center_Object(g, x - 17.0f, y - 17.0f);
    if (InPlanning(g)) {
        // Exact halves here, not Half_Scale: the marker sits a pixel low on the overview.
        CentreMarker(window, shpID2, kOverviewMarkerSize, x / 2.0, y / 2.0 + 1.0);
        window.BringOut(shpID2);
    }
    if (g.Targets[t].Kind == KindCode::Airfield) window.LoadPicture(imgTData, Icon::Occupied);
}

void Update_Airfield_Icons(Game& g)
{
    WindowControls window = MainWindow(g);
    for (int t : g.Targets.Indices()) {
        if (g.Targets[t].Kind != KindCode::Airfield) continue;
        const int u = g.Targets[t].StationedUnit;
        if (u == 0) {
            SetAirfieldIcon(window, t, Icon::Empty);
            // An empty airfield takes the selection away; Show_Airfield puts it back.
            window.Park(shpID);
            window.Park(shpID2);
        } else if (g.PlayerSide != SideCode::German) {
            // The British player sees only that an airfield is occupied.
            if (u >= 1) SetAirfieldIcon(window, t, Icon::Occupied);
        } else {
            SetAirfieldIcon(window, t, GermanAirfieldIcon(g, u));
        }
    }
}

void Update_Alert_Counts(Game& g)
{
    int ground = 0;
    int onMission = 0;
    int other = 0;
    for (int u = FirstGermanUnit; u <= LastGermanUnit; ++u) {
        if (!Unit_Is_Available(g, u, SideCode::German)) continue;
        // Gruppen in training, at rest or in recovery cannot fly tonight and are not counted.
        const std::optional<int> sortieClass = Sortie_Class(g, u);
        if (!sortieClass) continue;
        if (*sortieClass == 0) ++ground;
        else if (*sortieClass == 1) ++onMission;
        else ++other;  // returning, landing, landed, refuelling
    }
    WindowControls window = MainWindow(g);
    window.SetCaption(lblAlert[0], std::to_string(ground));
    window.SetCaption(lblAlert[1], std::to_string(onMission));
    window.SetCaption(lblAlert[2], std::to_string(other));
    for (int i = 0; i <= 2; ++i) window.BringToFront(lblAlert[i]);
}

void Show_Bomb_Burst(Game& g, float x, float y)
{
    WindowControls window = MainWindow(g);
    window.Move(imgBombing, Store32(x - kBurstHalf), Store32(y - kBurstHalf));
    window.BringToFront(imgBombing);
    window.Move(imgBombing2, Store32(x / 2.0 - kBurstHalf), Store32(y / 2.0 - kBurstHalf));
    window.BringToFront(imgBombing2);
    window.SetTimerEnabled(tmrBomb, true);
}

}  // namespace kav
