// Showing a loaded game (see loaded_game.h).
#include "windows/display/loaded_game.h"

#include <optional>
#include <string>

#include "ports/controls/main_window.h"
#include "ports/controls/window_layout.h"
#include "ports/game.h"
#include "ports/records/target.h"
#include "rules/night/clock.h"
#include "windows/display/raid_route_display.h"
#include "rules/reports/messages.h"
#include "rules/savegame/game_file.h"
#include "rules/savegame/game_file_rebuild.h"
#include "windows/display/map_labels.h"
#include "windows/display/map_markers.h"
#include "windows/display/target_icons.h"
#include "windows/display/window_state.h"

namespace kav {

namespace {

std::optional<int> Plus(std::optional<int> v, int d)
{
    return v ? std::optional<int>(*v + d) : std::nullopt;
}

// A position no map could show is not placed: the control stays where it was.
template <ControlKind K>
void MoveTo(WindowControls& w, Control<K> control, std::optional<int> left, std::optional<int> top)
{
    if (left && top) w.Move(control, *left, *top);
}

// An airfield's icon tells whether a unit is stationed there; a city's shows its damage. A flak
// site keeps whatever picture its icon has.
void LoadPictures(Game& g, int i)
{
    WindowControls w = MainWindow(g);
    const Target& t = g.Targets[i];
    if (t.Kind == KindCode::Airfield) {
        std::string icon = t.StationedUnit != 0 ? "\\icons\\airfield2.ico" : "\\icons\\airfield.ico";
        w.LoadPicture(frmKAV::imgTarget[i], icon);
        w.LoadPicture(frmKAV::imgTarget2[i], icon);
    } else if (t.Kind == KindCode::City) {
        Show_City_Damage(g, i);
    }
}

// An airfield, city or flak site on the large map (label, city circle, icon) and on the
// overview map (label, icon), in that order, each brought to the front.
void ShowTargetOnMaps(Game& g, int i)
{
    WindowControls w = MainWindow(g);
    LoadPictures(g, i);

    const Target& t = g.Targets[i];
    std::string name = t.Name.RTrimmed();
    MoveTo(w, frmKAV::lblTarget[i], MapPixel(t.X + 12.0f), MapPixel(t.Y - 6.0f));
    w.SetVisible(frmKAV::lblTarget[i], true);
    w.SetVisible(frmKAV::linTarget[i], true);
    w.SetCaption(frmKAV::lblTarget[i], name);
    w.BringToFront(frmKAV::lblTarget[i]);

    if (t.Kind == KindCode::City) Place_City_Ring(g, i);

    MoveTo(w, frmKAV::imgTarget[i], MapPixel(t.X - 8.0f), MapPixel(t.Y - 8.0f));
    w.BringOut(frmKAV::imgTarget[i]);
    w.SetToolTip(frmKAV::imgTarget[i], name);

    MoveTo(w, frmKAV::lblTarget2[i], OverviewPixel(t.X + 20.0f), OverviewPixel(t.Y - 6.0f));
    w.SetVisible(frmKAV::lblTarget2[i], true);
    w.SetVisible(frmKAV::linTarget2[i], true);
    w.SetCaption(frmKAV::lblTarget2[i], name);
    w.BringToFront(frmKAV::lblTarget2[i]);

    MoveTo(w, frmKAV::imgTarget2[i], Plus(OverviewPixel(t.X), -7), Plus(OverviewPixel(t.Y), -6));
    w.BringOut(frmKAV::imgTarget2[i]);
    w.SetToolTip(frmKAV::imgTarget2[i], name);
}

}  // namespace

void Place_City_Ring(Game& g, int t)
{
    if (!g.Targets.IsValid(t)) return;
    WindowControls w = MainWindow(g);
    const Target& target = g.Targets[t];
    w.SetSize(frmKAV::shpRCircle[t], 30, 30);
    MoveTo(w, frmKAV::shpRCircle[t], MapPixel(target.X - 15.0f), MapPixel(target.Y - 15.0f));
    w.BringOut(frmKAV::shpRCircle[t]);
}

void Show_Loaded_Game(Game& g, bool dayOrNightTurned)
{
    // The target the developers' tools picked is one of the campaign this replaces.
    Windows(g).EditorTarget = 0;
    for (int i : g.Targets.Indices()) {
        if (game_file::IsOnTheMaps(g.Targets[i])) ShowTargetOnMaps(g, i);
    }
    Space_Overview_Icons(g);
    Place_Target_Labels(g);
    Show_Clock(g, dayOrNightTurned);
    Show_Messages_And_Speed_Reset(g);
    Show_No_Raid(g);
}

bool Load_And_Show_Game_File(Game& g)
{
    const std::optional<LoadedGame> loaded = Load_Game_File(g);
    if (!loaded) return false;
    Show_Loaded_Game(g, loaded->dayOrNightTurned);
    Tell_Peer_Loaded_Game(g, *loaded);
    return true;
}

}  // namespace kav
