// The map clicks of the developers' modes (see developer_clicks.h).
#include "windows/display/developer_clicks.h"

#include "ports/controls/main_window.h"
#include "ports/controls/sounds.h"
#include "ports/controls/window_layout.h"
#include "ports/game.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "rules/map/target_editing.h"
#include "rules/night/mission_movement.h"
#include "rules/reports/sounds_and_clips.h"
#include "windows/display/loaded_game.h"
#include "windows/display/map_labels.h"
#include "windows/display/window_state.h"

namespace kav {

namespace {

constexpr int kIconOffset = 9;

// The target's icons at (x, y) on both maps, shown in front with the stored name as tool tip.
void PlaceIcons(Game& g, int t, float x, float y)
{
    WindowControls window = MainWindow(g);
    const std::string tip = g.Targets[t].Name.Text();
    window.Move(frmKAV::imgTarget[t], static_cast<int>(x) - kIconOffset, static_cast<int>(y) - kIconOffset);
    window.Move(frmKAV::imgTarget2[t], Half_Scale(x - kIconOffset), Half_Scale(y - kIconOffset));
    for (auto icon : {frmKAV::imgTarget[t], frmKAV::imgTarget2[t]}) {
        window.BringOut(icon);
        window.SetToolTip(icon, tip);
    }
}

// The target's name labels beside the icons, in front, captioned with the trimmed name; then
// every name on the maps is placed anew, clear of the target's new place and name.
void PlaceLabels(Game& g, int t, float x, float y)
{
    WindowControls window = MainWindow(g);
    window.Move(frmKAV::lblTarget[t], static_cast<int>(x) + 12, static_cast<int>(y) - 6);
    window.Move(frmKAV::lblTarget2[t], Half_Scale(x + 20), Half_Scale(y - 6));
    for (auto label : {frmKAV::lblTarget[t], frmKAV::lblTarget2[t]}) {
        window.BringOut(label);
        window.SetCaption(label, g.Targets[t].Name.Trimmed());
    }
    window.SetVisible(frmKAV::linTarget[t], true);
    window.SetVisible(frmKAV::linTarget2[t], true);
    Place_Target_Labels(g);
}

// A new airfield "Unknown" in the first free slot, with the editor opened on it. With every
// slot in use nothing happens and TargetIndex is left at 101.
void NewAirfield(Game& g, float x, float y, bool overview)
{
    const int t = Found_Airfield(g, x, y);
    g.TargetIndex = static_cast<int16_t>(t);
    if (t > LastTarget) return;
    Windows(g).EditorTarget = static_cast<int16_t>(t);
    PlaceIcons(g, t, x, y);
    if (!overview) Play_Sound(g, Sound::Teleprinter);
    g.services.developerTools->ShowTargetEditor(g, overview);
    PlaceLabels(g, t, x, y);
}

void MoveMission(Game& g, float x, float y)
{
    Windows(g).MapClickMode = MapClickCode::None;
    Place_Mission(g, g.SelectedMission, x, y);
}

// The target the editor or the last icon click picked goes to the point; with none picked yet
// nothing moves.
void MoveTarget(Game& g, float x, float y)
{
    const int t = Windows(g).EditorTarget;
    if (!g.Targets.IsValid(t)) return;
    Move_Target(g, t, x, y);
    PlaceIcons(g, t, x, y);
    // A city's ring goes with it, not only at the next week's showing of the maps.
    if (g.Targets[t].Kind == KindCode::City) Place_City_Ring(g, t);
    PlaceLabels(g, t, x, y);
}

}  // namespace

bool Developer_Map_Click(Game& g, float x, float y, bool overview)
{
    switch (Windows(g).MapClickMode) {
    case MapClickCode::MoveMission: MoveMission(g, x, y); return true;
    case MapClickCode::TargetEditor: NewAirfield(g, x, y, overview); return true;
    case MapClickCode::MoveTarget: MoveTarget(g, x, y); return true;
    default: return false;
    }
}

bool Developer_Target_Click(Game& g, int t)
{
    if (!g.Targets.IsValid(t)) return false;
    switch (Windows(g).MapClickMode) {
    case MapClickCode::TargetEditor:
        g.TargetIndex = static_cast<int16_t>(t);
        Windows(g).EditorTarget = static_cast<int16_t>(t);
        g.services.developerTools->ShowTargetEditor(g, false);
        return true;
    case MapClickCode::MoveTarget:
        g.TargetIndex = static_cast<int16_t>(t);
        Windows(g).EditorTarget = static_cast<int16_t>(t);
        return true;
    default: return false;
    }
}

}  // namespace kav
