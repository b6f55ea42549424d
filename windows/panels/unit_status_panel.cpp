// The unit status panel beside the unit list: the current unit's status and airfield, whether
// its seven command buttons can be used, and the prepared message box (see unit_commands.h).
#include <array>

#include "ports/controls/answer_box.h"
#include "ports/controls/pictures.h"
#include "ports/game.h"
#include "ports/records/special_event.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/campaign/command_points.h"
#include "windows/display/window_state.h"
#include "windows/panels/panel_steps.h"
#include "windows/panels/unit_commands.h"

namespace kav {

namespace {

using namespace frmKAV;


// Special-event types that stop the effectiveness command for the week: 3 for the British
// player, 7 for the German player.
constexpr int16_t kBritishEffectivenessStop = 3;
constexpr int16_t kGermanEffectivenessStop = 7;

}  // namespace

bool EffectivenessStoppedThisWeek(const Game& g)
{
    const SpecialEvent* event = Current_Special_Event(g);
    const int type = event ? event->TYPE : 0;
    return (g.PlayerSide == SideCode::British && type == kBritishEffectivenessStop) ||
           (g.PlayerSide == SideCode::German && type == kGermanEffectivenessStop);
}

void Unit_Stats(Game& g, int u)
{
    if (!g.Units.IsValid(u)) return;
    const Unit& unit = g.Units[u];
    WindowControls window = MainWindow(g);
    window.SetCaption(cboUStatus, std::string(Unit_Status_Text(unit.Status)));
    window.SetVisible(cboUStatus, false);
    Guarded([&] {
        if (unit.BaseAirfield == 0) window.SetCaption(cboAirfield, "None");
        else if (g.Targets.IsValid(unit.BaseAirfield)) window.SetCaption(cboAirfield, g.Targets[unit.BaseAirfield].Name.Text());
    });
    // Statuses 5 and 6 (returning, readying) leave the buttons as the unit shown before left them.
    Guarded([&] {
        const bool usable = unit.Status < StatusCode::Recovery && g.Week <= CampaignWeeks;
        const bool stopped = unit.Status == StatusCode::Recovery || g.Week > CampaignWeeks;
        if (!usable && !stopped) return;
        for (int i = 0; i <= 6; ++i) {
            window.SetEnabled(imgUnitS[i], usable);
            window.SetPicture(imgUnitS[i], usable ? Picture::UnitCommands[static_cast<std::size_t>(i)]
                                                  : Picture::UnitCommandsGreyed[static_cast<std::size_t>(i)]);
        }
    });
    // A week whose special event takes "Increase Effectiveness" from the side takes it for every
    // unit the panel shows, not only for the one the list opened on.
    Guarded([&] {
        if (!EffectivenessStoppedThisWeek(g)) return;
        window.SetEnabled(imgUnitS[0], false);
        window.SetPicture(imgUnitS[0], Picture::UnitCommandsGreyed[0]);
    });
}

void Info_Msg(Game& g) { ShowAnswerBox(g, "  Kavrolund", Windows(g).InfoMessage, "OK", 0); }

}  // namespace kav
