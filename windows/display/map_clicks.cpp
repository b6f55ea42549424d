// A click on a map's background (see map_clicks.h).
#include "windows/display/map_clicks.h"

#include "ports/controls/sounds.h"
#include "ports/game.h"
#include "rules/campaign/unit_rules.h"
#include "rules/night/fighter_orders.h"
#include "rules/night/raid_planning.h"
#include "rules/reports/sounds_and_clips.h"
#include "windows/display/developer_clicks.h"
#include "windows/display/mouse_buttons.h"
#include "windows/display/window_state.h"

namespace kav {

namespace {


void EndMode(Game& g, int pointer)
{
    Windows(g).MapClickMode = MapClickCode::None;
    g.services.mainWindow->Load_Cursor(pointer);
}

void MapMouseDown(Game& g, int button, float x, float y, bool overview);

}  // namespace

int OrderedGruppe(const Game& g)
{
    const int u = g.SelectedUnit;
    if (u < FirstGermanUnit || u > LastGermanUnit || !Unit_Is_Available(g, u, SideCode::German)) return 0;
    return u;
}

void picMap_MouseDown(Game& g, int button, float x, float y) { MapMouseDown(g, button, x, y, false); }

void picMap2_MouseDown(Game& g, int button, float x, float y) { MapMouseDown(g, button, x * 2, y * 2, true); }

namespace {

void MapMouseDown(Game& g, int button, float x, float y, bool overview)
{
    if (button == MouseButton::Right) {
        if (g.GamePhase == GamePhaseCode::RaidPlanner) return;
        EndMode(g, 1);
        return;
    }
    if (button != MouseButton::Left) return;
    if (Windows(g).WaypointDrag > 0) {
        Set_Waypoint(g, g.SelectedMission, Windows(g).WaypointDrag, x, y);
        Windows(g).WaypointDrag = 0;
    }
    if (Developer_Map_Click(g, x, y, overview)) return;
    switch (Windows(g).MapClickMode) {
    case MapClickCode::PatrolPoint:
        if (const int u = OrderedGruppe(g)) Order_Air_Unit(g, u, x, y, MapClickCode::PatrolPoint);
        EndMode(g, 1);
        break;
    case MapClickCode::Transfer:
        // A click beside every airfield is taken as a change of mind: the Gruppe keeps its
        // airfield, as the peer also believes.
        Play_Sound(g, Sound::Teleprinter);
        EndMode(g, 0);
        break;
    default: break;  // the order waits for an object it can be given on
    }
}

}  // namespace

}  // namespace kav
