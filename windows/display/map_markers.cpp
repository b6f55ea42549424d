// The cities' damage pictures, the world map's markers and the range ring (see map_markers.h).
#include "windows/display/map_markers.h"

#include "ports/controls/colours.h"
#include "ports/controls/main_window.h"
#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/campaign/target_destroyed.h"
#include "rules/campaign/unit_rules.h"
#include "windows/display/map_views.h"

namespace kav {

namespace {

// Markers on the world map are red for British missions and green for German ones; a Gruppe on
// alert gets a green ring and one in the air a yellow ring.
constexpr uint32_t kBritishMarker = Rgb(255, 0, 0);
constexpr uint32_t kGermanMarker = Rgb(0, 255, 0);
constexpr uint32_t kAlertRing = Rgb(0, 255, 0);
constexpr uint32_t kAirborneRing = Rgb(255, 255, 0);

// The distance flown in `pulses` ten-minute pulses at `mph`, in large-map pixels (60 pixels
// are 25 miles).
double PulsesAt(double pulses, double mph) { return pulses * mph / 6.0 * 60.0 / 25.0; }

// The radius is rounded half to even before drawing, so a radius under 0.5 pixel draws nothing.
// The overview gets the same ring at half the place and half the radius.
void DrawRing(WindowControls& window, float x, float y, double radius, uint32_t colour)
{
    const auto r = static_cast<float>(RoundHalfEven(radius));
    if (r <= 0.0f) return;
    window.Draw(frmKAV::picMap, Circle{x, y, r, colour, kLargeMapPen, std::nullopt});
    window.Draw(frmKAV::picMap2, Circle{x / 2.0f, y / 2.0f, r / 2.0f, colour, kOverviewPen, std::nullopt});
}

}  // namespace

// Mode 0 knows only two pictures: 91 percent or more gives the destroyed city, anything less the
// plain one. Other modes choose by band, for example 25 percent gives picture 2.
int CityPicture(double percent, int mode)
{
    if (mode == 0) return percent >= 91 ? kDestroyedCity : kPlainCity;
    if (percent >= 0 && percent <= 10) return 1;
    if (percent >= 11 && percent <= 40) return 2;
    if (percent >= 41 && percent <= 90) return 3;
    if (percent >= 91 && percent <= 100) return kDestroyedCity;
    return 1;
}

void LoadCityPicture(WindowControls& window, int n, int picture)
{
    // The plain city's file carries no number; every other picture appends its number to the file
    // name.
    const std::string number = picture == kPlainCity ? "" : std::to_string(picture);
    window.LoadPicture(frmKAV::imgTarget[n], "\\icons\\city" + number + ".bmp");
    window.LoadPicture(frmKAV::imgTarget2[n], "\\icons\\smallcity" + number + ".bmp");
}

void Show_City_Damage(Game& g, int n)
{
    WindowControls window = MainWindow(g);
    LoadCityPicture(window, n, CityPicture(Target_Percent_Destroyed(g, n), 0));
}

// Slot 0 is skipped. For the British player the demanded target is loaded after its city picture,
// so the demanded picture is the one left showing.
void Show_Cities(Game& g, int mode)
{
    if (mode != 0 && mode != 1) return;
    WindowControls window = MainWindow(g);
    for (int n : g.Targets.Indices()) {
        if (n == 0) continue;
        if (g.Targets[n].Kind == KindCode::City) LoadCityPicture(window, n, CityPicture(Target_Percent_Destroyed(g, n), mode));
        if (n == g.DemandedTarget && g.PlayerSide == SideCode::British) LoadCityPicture(window, n, kDemandedCity);
    }
}

void Draw_SUnits(Game& g)
{
    WindowControls window = MainWindow(g);
    window.ClearDrawing(frmKAV::picWorld);
    const int worldWidth = window.Width(frmKAV::picWorld);
    // A world map with no width yet has no scale: nothing is drawn rather than dividing by it.
    if (worldWidth <= 0) return;
    // For example, a map 1600 pixels wide over a world map 200 wide gives k = 8, so a mission at
    // (800, 400) is marked at (100, 50).
    const float k = static_cast<float>(window.Width(frmKAV::picMap)) / static_cast<float>(worldWidth);
    for (int m : g.Missions.Indices()) {
        if (m == 0) continue;
        const Mission& mission = g.Missions[m];
        // German missions are always marked; British ones only for the British player or once
        // detected. Only activities 1 to 19 are marked.
        const bool seen = mission.Side == g.PlayerSide || mission.Detected > 0 || mission.Side == SideCode::German;
        if (!seen || mission.Activity < 1 || mission.Activity > 19) continue;
        if (mission.X <= 0 || mission.Y <= 0) continue;
        const float x = mission.X / k;
        const float y = mission.Y / k;
        const uint32_t fill = mission.Side == SideCode::British ? kBritishMarker : kGermanMarker;
        window.Draw(frmKAV::picWorld, Box{x - 2, y - 2, x + 2, y + 2, kBlack, 1, fill});
    }
}

void Draw_RangeRing(Game& g, int unit)
{
    // For the British player the call returns before clearing, so whatever was drawn stays.
    if (g.PlayerSide == SideCode::British) return;
    // Clearing first means an old ring disappears even when the checks below draw no new one.
    Clear_RangeRing(g);
    WindowControls window = MainWindow(g);

    // Only a Gruppe has a ring (and its flight flies in the mission slot of its own number).
    if (unit < FirstGermanUnit || unit > LastGermanUnit) return;
    const Unit& u = g.Units[unit];
    const int airfield = u.BaseAirfield;
    // A Gruppe without an airfield (or with one the records do not hold) has no ring.
    if (airfield <= 0 || !g.Targets.IsValid(airfield)) return;
    if (!Unit_Is_Available(g, unit, SideCode::German) || g.ShowRanges == 0) return;

    if (u.Status == StatusCode::Alert) {
        const Target& base = g.Targets[airfield];
        // The radius is half the range less 3 pulses at 250 mph. For example, a range of 9 gives 3
        // pulses, which is 300 pixels.
        DrawRing(window, base.X, base.Y, PulsesAt((Unit_Range(g, unit) - 3) / 2.0, 250.0), kAlertRing);
    } else if (u.Status == StatusCode::Committed) {
        const Mission& flight = g.Missions[unit];
        if (flight.Activity >= ActivityCode::Returning) return;
        // The radius is the endurance left at 270 mph. A flight that is returning, or in a later
        // activity, gets no ring.
        DrawRing(window, flight.X, flight.Y, PulsesAt(flight.Endurance, 270.0) - PulsesAt(flight.PulsesFlown, 270.0),
                 kAirborneRing);
    }
}

void Clear_RangeRing(Game& g)
{
    WindowControls window = MainWindow(g);
    // Clearing wipes all drawing on both maps, so the range circles are redrawn straight after.
    window.ClearDrawing(frmKAV::picMap);
    window.ClearDrawing(frmKAV::picMap2);
    Draw_Range_Circles(g);
}

}  // namespace kav
