// The week's special-events card (see special_events.h).
#include "windows/panels/special_events.h"

#include <string>

#include "ports/controls/main_window.h"
#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/special_event.h"
#include "ports/records/target.h"
#include "rules/campaign/command_points.h"
#include "rules/campaign/special_event_effects.h"
#include "windows/display/calendar_panels.h"
#include "windows/panels/info_window.h"

namespace kav {
namespace {

// The close button of the information window stands in its header strip.

void LayOutCard(WindowControls& window)
{
    window.SetVisible(frmKAV::lstInfo, false);
    window.SetSize(frmKAV::picInfo, 395, 175);
    window.Move(frmKAV::picInfo, 314, 293);
    window.BringOut(frmKAV::picInfo);
    window.Move(frmKAV::imgExit[11], 382, kInfoCloseTop);
    window.BringOut(frmKAV::imgExit[11]);
    // The card has only its close mark: the lists' help and size marks, where no list has
    // moved them yet, would lie over its title.
    for (int mark : {8, 9, 10}) window.SetVisible(frmKAV::imgExit[mark], false);
    window.Move(frmKAV::picCPoints, 1, 15);
    window.BringOut(frmKAV::picCPoints);
    window.SetCaption(frmKAV::lblHeader, "  Special Events");
    window.BringToFront(frmKAV::lblHeader);
    window.Move(frmKAV::Shape3, 0, 0);
    window.SetSize(frmKAV::Shape3, 395, 175);
    window.BringToFront(frmKAV::Shape3);
    // The header keeps the width of the last list shown in the window (the unit list's runs
    // across the whole card): the close button goes back on top of it, or the card could not
    // be closed.
    window.BringToFront(frmKAV::imgExit[11]);
}

// The event line for the player's side; empty when the event belongs to the other side.
std::string EventLine(const Game& g, const SpecialEvent& event)
{
    if (event.SIDE != g.PlayerSide) return {};
    std::string line = event.MSG.Trimmed();
    if (g.PlayerSide == SideCode::British && event.TYPE == DemandEventType) {
        line += " " + g.Targets[g.DemandedTarget].Name.Trimmed() + " tonight with at least " +
                Str(g.DemandedBombers) + " bombers!";
    }
    return line;
}

}  // namespace

void CommandP(Game& g)
{
    WindowControls window = MainWindow(g);
    LayOutCard(window);

    // An event number outside the table, or a demand that names no target in play, is no event:
    // nothing is carried out and the card shows only the command points.
    Carry_Out_Special_Event(g);
    const SpecialEvent* event = Special_Event_In_Force(g);

    if (g.PlayerSide == SideCode::British || g.PlayerSide == SideCode::German) {
        const int16_t points = g.PlayerSide == SideCode::British ? g.BritishCP : g.GermanCP;
        Show_Card_Command_Points(g, points);
        window.SetCaption(frmKAV::lblEvent, event ? EventLine(g, *event) : std::string());
    }
    window.Service().Load_Cursor(kArrowPointer);
}

}  // namespace kav
