// The week's special-events card (see special_events.h).
#include "windows/panels/special_events.h"

#include <string>

#include "ports/controls/main_window.h"
#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/special_event.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/campaign/research.h"
#include "rules/campaign/unit_rules.h"
#include "rules/protocol/dispatcher.h"
#include "rules/protocol/message_codec.h"

namespace kav {
namespace {

// Event types that act on this computer or change the card's text.
constexpr int kDaylightLossesLight = 1;  // a Gruppe keeps 80 %
constexpr int kDaylightLossesHeavy = 2;  // a Gruppe keeps 70 %
constexpr int kResearchGain = 6;         // British Airborne Radar CM one level higher
constexpr int kDemand = 8;               // the head of government names a city

// The Gruppen a daylight commitment can fall on, and how often the draw tries for one in play.
constexpr int kDaylightGruppen = 23;
constexpr int kDaylightDraws = 15;
// The Gruppe that takes the losses when no draw finds one in play.
constexpr int kFallbackGruppe = 2;

// The close button of the information window stands in its header strip.
constexpr int kInfoCloseTop = 2;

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

// A Gruppe in play since before this week, drawn at most fifteen times; Gruppe 2 otherwise,
// whatever its state.
int DrawDaylightGruppe(Game& g)
{
    for (int draw = 0; draw < kDaylightDraws; ++draw) {
        const int u = static_cast<int>(Int(g.dice.Rnd() * kDaylightGruppen)) + 1;
        const Unit& unit = g.Units[u];
        if (unit.Active > 0 && unit.ArrivalTurn < g.Week) return u;
    }
    return kFallbackGruppe;
}

void CarryOutDaylightLosses(Game& g, SpecialEvent& event)
{
    const int u = DrawDaylightGruppe(g);
    const bool heavy = event.TYPE == kDaylightLossesHeavy;
    const int kept = heavy ? 70 : 80;
    const std::string text = heavy ? " was committed to yesterday's daylight operations and suffered 30% losses. "
                                   : " was committed to yesterday's daylight operations and suffered 20% losses. ";
    // The rewritten text stays in the events table for the rest of the run; the next time the
    // event comes up it is written again with that week's Gruppe.
    event.MSG = g.Units[u].Name.Trimmed() + text;
    Carry_Local_Change(g, NetMessage(MessageCode::DaylightLosses).Number(u).Number(kept), kLiveMessage);
}

// The research gain draws nothing, so in a network game each computer makes it at the same step
// of its own roll-over: a level sent from the host would reach the client before its roll-over
// notes the levels each side knows of the other's.
void CarryOutResearchGain(Game& g)
{
    g.BritishAirborneRadarCM += 1;
    Update_Tech_Balance(g);
    g.ResearchEventUsed = 1;
}

// The computer of the event's side carries it out and tells its peer; in a network game the host
// does it for both sides, before its client rolls the week over.
bool CarriesOutEventOf(const Game& g, int side)
{
    if (g.IsNetworkGame()) return g.GameType == GameTypeCode::NetworkHost;
    return g.PlayerSide == side;
}

bool CarriesOutResearchGain(const Game& g) { return g.IsNetworkGame() || CarriesOutEventOf(g, SideCode::British); }

bool IsTargetInUse(const Game& g, int target)
{
    return g.Targets.IsValid(target) && g.Targets[target].Kind != 0;
}

// The event line for the player's side; empty when the event belongs to the other side.
std::string EventLine(const Game& g, const SpecialEvent& event)
{
    if (event.SIDE != g.PlayerSide) return {};
    std::string line = event.MSG.Trimmed();
    if (g.PlayerSide == SideCode::British && event.TYPE == kDemand) {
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
    // The one rule that writes the reference data: the daylight losses rewrite their event's text.
    SpecialEvent* event =
        g.SpecialEvents.IsValid(g.CurrentEvent) ? &g.SpecialEvents.Writable()[g.CurrentEvent] : nullptr;
    if (event && event->TYPE == kDemand && !IsTargetInUse(g, g.DemandedTarget)) event = nullptr;

    if (event && CarriesOutEventOf(g, SideCode::German) &&
        (event->TYPE == kDaylightLossesLight || event->TYPE == kDaylightLossesHeavy))
        CarryOutDaylightLosses(g, *event);
    if (event && CarriesOutResearchGain(g) && event->TYPE == kResearchGain) CarryOutResearchGain(g);

    if (g.PlayerSide == SideCode::British || g.PlayerSide == SideCode::German) {
        const int16_t points = g.PlayerSide == SideCode::British ? g.BritishCP : g.GermanCP;
        window.SetCaption(frmKAV::Label14, "Available Command Points: " + Str(points));
        window.SetCaption(frmKAV::lblEvent, event ? EventLine(g, *event) : std::string());
    }
    window.Service().Load_Cursor(0);
}

}  // namespace kav
