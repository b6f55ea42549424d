// The loader's rebuild after a game file has been read (see game_file_rebuild.h).
#include "engine/files/game_file_rebuild.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "engine/campaign/target_destroyed.h"
#include "engine/campaign/victory_status.h"
#include "engine/core/numeric.h"
#include "engine/display/window_layout.h"
#include "engine/game.h"
#include "engine/night/messages.h"
#include "engine/night/clock.h"

namespace kav::game_file {

namespace {

bool Outside(int value, int last)
{
    return value < 0 || value > last;
}

std::string Bad(std::string_view record, int index)
{
    return std::string(record) + " " + std::to_string(index) + " names a record that does not exist";
}

// A position in whole pixels of the maps. A position no map could show (only a damaged
// campaign holds one) is not placed: the control stays where it was.
std::optional<int> Pixel(double v)
{
    auto stored = TryStore16(v);
    return stored ? std::optional<int>(*stored) : std::nullopt;
}

std::optional<int> OverviewPixel(float v)
{
    if (!(std::fabs(v) < 65534.0f)) return std::nullopt;
    return Half_Scale(v);
}

std::optional<int> Plus(std::optional<int> v, int d)
{
    return v ? std::optional<int>(*v + d) : std::nullopt;
}

void MoveTo(MainWindowService& w, std::string_view control, int i, std::optional<int> left,
            std::optional<int> top)
{
    if (left && top) w.Move(control, i, *left, *top);
}

void Show(MainWindowService& w, std::string_view control, int i)
{
    w.SetVisible(control, i, true);
    w.BringToFront(control, i);
}

// The airfield's unit: the last unit based there wins; with none the stored value stays.
void FindStationedUnit(Game& g, int i)
{
    for (int j = 1; j <= 200; ++j) {
        if (g.Units[j].BaseAirfield == i) g.Targets[i].StationedUnit = static_cast<int16_t>(j);
    }
}

void LoadPictures(Game& g, int i)
{
    MainWindowService& w = *g.services.mainWindow;
    Target& t = g.Targets[i];
    if (t.Kind == KindCode::Airfield) {
        t.Flak = 0;  // airfields have no flak of their own
        std::string icon = t.StationedUnit != 0 ? "\\icons\\airfield2.ico" : "\\icons\\airfield.ico";
        w.LoadPicture("imgTarget", i, icon);
        w.LoadPicture("imgTarget2", i, icon);
    } else if (t.Kind == KindCode::City) {
        t.FlakMax = t.Flak;
        bool ruined = Target_Percent_Destroyed(g, i) >= 91;
        w.LoadPicture("imgTarget", i, ruined ? "\\icons\\city4.bmp" : "\\icons\\city.bmp");
        w.LoadPicture("imgTarget2", i, ruined ? "\\icons\\smallcity4.bmp" : "\\icons\\smallcity.bmp");
    }
    // A flak site keeps whatever picture its icon has.
}

// An airfield, city or flak site on the large map (label, city circle, icon) and on the
// overview map (label, icon), in that order, each brought to the front.
void RebuildTargetOnMaps(Game& g, int i)
{
    MainWindowService& w = *g.services.mainWindow;
    FindStationedUnit(g, i);
    LoadPictures(g, i);

    const Target& t = g.Targets[i];
    std::string name = t.Name.RTrimmed();
    MoveTo(w, "lblTarget", i, Pixel(t.X + 12.0f), Pixel(t.Y - 6.0f));
    w.SetVisible("lblTarget", i, true);
    w.SetCaption("lblTarget", i, name);
    w.BringToFront("lblTarget", i);

    if (t.Kind == KindCode::City) {
        w.SetSize("shpRCircle", i, 30, 30);
        MoveTo(w, "shpRCircle", i, Pixel(t.X - 15.0f), Pixel(t.Y - 15.0f));
        Show(w, "shpRCircle", i);
    }

    MoveTo(w, "imgTarget", i, Pixel(t.X - 8.0f), Pixel(t.Y - 8.0f));
    Show(w, "imgTarget", i);
    w.SetToolTip("imgTarget", i, name);

    MoveTo(w, "lblTarget2", i, OverviewPixel(t.X + 20.0f), OverviewPixel(t.Y - 6.0f));
    w.SetVisible("lblTarget2", i, true);
    w.SetCaption("lblTarget2", i, name);
    w.BringToFront("lblTarget2", i);

    MoveTo(w, "imgTarget2", i, Plus(OverviewPixel(t.X), -7), Plus(OverviewPixel(t.Y), -6));
    Show(w, "imgTarget2", i);
    w.SetToolTip("imgTarget2", i, name);
}

// Every slot up to the number of German units (all 200 slots counted, not only 1..30) is a
// German sortie: a night-fighter sortie, or Wilde Sau when the unit flies aircraft of type 43 or
// above. The stored type of these slots is replaced at every load (intended).
void SetGermanMissionTypes(Game& g)
{
    int germanUnits = 0;
    for (int n = 1; n <= 200; ++n) {
        if (g.Units[n].Side == SideCode::German) ++germanUnits;
    }
    for (int n = 1; n <= 45 && n <= germanUnits; ++n) {
        const Unit& u = g.Units[n];
        bool wildeSau = u.SlotType1 > 42 || u.SlotType2 > 42 || u.SlotType3 > 42 || u.SlotType4 > 42;
        g.Missions[n].MissionType = wildeSau ? TypeCode::WildeSau : TypeCode::GermanNightfighter;
    }
}

}  // namespace

std::string FirstBadReference(const GameState& g)
{
    for (int n = 1; n <= 200; ++n) {
        const Unit& u = g.Units[n];
        if (Outside(u.BaseAirfield, 100) || Outside(u.AiAirfield, 100) || Outside(u.Mission, 45)) {
            return Bad("unit", n);
        }
        for (int k = 1; k <= 4; ++k) {
            if (Outside(u.SlotType(k), AircraftTypeTable::High)) return Bad("unit", n);
        }
    }
    for (int i = 1; i <= 100; ++i) {
        if (Outside(g.Targets[i].StationedUnit, 200)) return Bad("target", i);
    }
    for (int m = 1; m <= 45; ++m) {
        const Mission& mission = g.Missions[m];
        if (Outside(mission.Target, 100) || Outside(mission.Unit, 200) || Outside(mission.TargetRaid, 45)) {
            return Bad("mission", m);
        }
    }
    for (int w = 1; w <= CampaignWeeks; ++w) {
        const WeekSummary& s = g.WeekSummaries[w];
        if (Outside(s.Raid31Target, 100) || Outside(s.Raid32Target, 100) || Outside(s.Raid33Target, 100)) {
            return Bad("week", w);
        }
    }
    for (int r = 1; r <= g.MissionResultCount; ++r) {
        const MissionResult& result = g.MissionResults.at(r);
        if (Outside(result.Mission, 45) || Outside(result.Target, 100)) return Bad("raid result", r);
    }
    if (Outside(g.DemandedTarget, 100)) return "the demanded target does not exist";
    return {};
}

void RebuildAfterLoad(Game& g)
{
    if (g.BritishBaseCP == 0) g.BritishBaseCP = 10;
    if (g.GermanBaseCP == 0) g.GermanBaseCP = 7;
    for (int i = 1; i <= 100; ++i) {
        int16_t kind = g.Targets[i].Kind;
        if (kind == KindCode::Airfield || kind == KindCode::City || kind == KindCode::FlakSite) {
            RebuildTargetOnMaps(g, i);
        }
    }
    SetGermanMissionTypes(g);
    Update_Clock(g);
    Reset_Messages_And_Speed(g);
    Victory_Status(g);
}

}  // namespace kav::game_file
