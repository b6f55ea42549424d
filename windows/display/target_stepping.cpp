// The target editor's engine procedures (see target_stepping.h).
#include "windows/display/target_stepping.h"

#include "ports/controls/main_window.h"
#include "ports/game.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/map/target_editing.h"
#include "windows/display/map_labels.h"
#include "windows/display/window_state.h"

namespace kav {

namespace {


void StepTargets(Game& g, int direction)
{
    int t = g.TargetIndex;
    if (t < 1 || t > LastTarget) return;
    for (int step = 0; step < LastTarget; ++step) {
        t += direction;
        if (t > LastTarget) t = 1;
        if (t < 1) t = LastTarget;
        g.TargetIndex = static_cast<int16_t>(t);
        if (g.Targets[t].Kind > 0) {
            g.services.developerTools->Get_Target(g, t);
            return;
        }
    }
}

}  // namespace

void Delete_Target(Game& g, int t)
{
    if (t < 1 || t > LastTarget) return;
    Clear_Target(g, t);
    // The freed slot is no target the developers' tools could still move.
    if (Windows(g).EditorTarget == t) Windows(g).EditorTarget = 0;

    WindowControls window = MainWindow(g);
    window.Park(frmKAV::imgTarget[t]);
    window.Park(frmKAV::lblTarget[t]);
    window.Park(frmKAV::imgTarget2[t]);
    window.Park(frmKAV::lblTarget2[t]);
    // A city's ring goes with it.
    window.Park(frmKAV::shpRCircle[t]);
    window.ParkLine(frmKAV::linTarget[t]);
    window.ParkLine(frmKAV::linTarget2[t]);
    // The names near it may take back their own places.
    Place_Target_Labels(g);
}

void Next_Target(Game& g) { StepTargets(g, 1); }

void Previous_Target(Game& g) { StepTargets(g, -1); }

}  // namespace kav
