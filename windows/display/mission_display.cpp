// After every move: the formation's heading lines and icons on both maps, and what this player
// is allowed to see of it.
#include "windows/display/mission_display.h"

#include <cmath>
#include <cstdint>

#include "ports/controls/main_window.h"
#include "ports/controls/window_layout.h"
#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/mission.h"

namespace kav {

namespace {

constexpr int kHeadingLineLength = 30;

constexpr uint32_t kRafHeadingColour = 0x00FF00;     // green
constexpr uint32_t kGermanHeadingColour = 0x00FFFF;  // yellow
constexpr uint32_t kReturningColour = 0x0000FF;      // red

// The two maps: the icon and heading line of a formation on each.
struct MapControls {
    decltype(frmKAV::imgMission) icon;
    decltype(frmKAV::linFacing) line;
};
constexpr MapControls kLargeMap{frmKAV::imgMission, frmKAV::linFacing};
constexpr MapControls kOverviewMap{frmKAV::imgMission2, frmKAV::linFacing2};
constexpr MapControls kMissionMaps[] = {kLargeMap, kOverviewMap};

// The heading line from (x, y) and the icon centred on it.
void PlaceOnMap(Game& g, int slot, MapControls map, double x, double y, uint32_t colour)
{
    WindowControls window = MainWindow(g);
    const Mission& m = g.Missions[slot];
    const double h = m.Heading / 180.0 * 3.14159;
    window.SetBorderColour(map.line[slot], colour);
    window.SetLine(map.line[slot], Store32(x), Store32(y), Store32(x + std::sin(h) * kHeadingLineLength),
                   Store32(y - std::cos(h) * kHeadingLineLength));
    window.Move(map.icon[slot], Store32(x - window.Width(map.icon[slot]) / 2.0),
                Store32(y - window.Height(map.icon[slot]) / 2.0));
}

// An RAF raid that German radar has not found is hidden from a player who is not British.
int DisplayCodeOf(const Game& g, const Mission& m)
{
    if (m.Side == g.PlayerSide || m.Detected == 1 || m.Side == SideCode::German) return DisplayCode::Shown;
    return DisplayCode::Hidden;
}

bool ShowsNoHeading(int activity)
{
    return (activity >= 0 && activity <= 5) || activity == 10 || activity == ActivityCode::Landing ||
           activity == ActivityCode::Landing + 1;
}

}  // namespace

void Show_Mission_On_Maps(Game& g, int slot)
{
    if (!g.Missions.IsValid(slot)) return;
    const Mission& m = g.Missions[slot];
    int code = DisplayCode::Parked;
    if (m.Activity > 1 && m.Activity < ActivityCode::Landed) {
        const uint32_t colour = m.Side == SideCode::British ? kRafHeadingColour : kGermanHeadingColour;
        PlaceOnMap(g, slot, kLargeMap, m.X, m.Y, colour);
        PlaceOnMap(g, slot, kOverviewMap, Half_Scale(m.X), Half_Scale(m.Y), colour);
        code = DisplayCodeOf(g, m);
    }
    Set_Mission_Visibility(g, slot, code);
    if (m.Side == SideCode::German && m.Activity == ActivityCode::Returning) {
        for (const MapControls& map : kMissionMaps) MainWindow(g).SetBorderColour(map.line[slot], kReturningColour);
    }
    g.services.display->Set_Mission_Icon(g, slot);
}

void Set_Mission_Visibility(Game& g, int slot, int code)
{
    if (!g.Missions.IsValid(slot)) return;
    WindowControls window = MainWindow(g);
    const Mission& m = g.Missions[slot];
    if (code == DisplayCode::Shown) {
        for (const MapControls& map : kMissionMaps) {
            window.SetVisible(map.line[slot], true);
            window.SetVisible(map.icon[slot], true);
            window.BringToFront(map.icon[slot]);
        }
        // A formation standing on the point it was sent to has no heading to show.
        const bool onPoint = m.X == m.DestX && m.Y == m.DestY;
        if ((m.Order == OrderCode::Hunt || m.Order == OrderCode::Patrol) && onPoint) {
            for (const MapControls& map : kMissionMaps) window.SetVisible(map.line[slot], false);
        }
    } else if (code == DisplayCode::Hidden) {
        for (const MapControls& map : kMissionMaps) {
            window.SetVisible(map.icon[slot], false);
            window.SetVisible(map.line[slot], false);
        }
    } else if (code == DisplayCode::Parked) {
        Park_Mission_On_Maps(g, slot);
    }
    if (ShowsNoHeading(m.Activity)) {
        for (const MapControls& map : kMissionMaps) window.SetVisible(map.line[slot], false);
    }
}

void Park_Mission_On_Maps(Game& g, int slot)
{
    if (!g.Missions.IsValid(slot)) return;
    Park_Mission_Icons_Only(g, slot);
    WindowControls window = MainWindow(g);
    window.ParkLine(frmKAV::linFacing[slot]);
    window.ParkLine(frmKAV::linFacing2[slot]);
}

void Park_Mission_Icons_Only(Game& g, int slot)
{
    if (!g.Missions.IsValid(slot)) return;
    WindowControls window = MainWindow(g);
    window.Park(frmKAV::imgMission[slot]);
    window.Park(frmKAV::imgMission2[slot]);
}

}  // namespace kav
