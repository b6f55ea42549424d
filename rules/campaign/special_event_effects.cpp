// The week's special event's effects on the campaign (see special_event_effects.h).
#include "rules/campaign/special_event_effects.h"

#include <string>

#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/special_event.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/campaign/command_points.h"
#include "rules/campaign/research.h"
#include "rules/protocol/dispatcher.h"
#include "rules/protocol/message_codec.h"

namespace kav {
namespace {

// Event types that act on the campaign.
constexpr int kDaylightLossesLight = 1;  // a Gruppe keeps 80 %
constexpr int kDaylightLossesHeavy = 2;  // a Gruppe keeps 70 %
constexpr int kResearchGain = 6;         // British Airborne Radar CM one level higher

// The Gruppen a daylight commitment can fall on, and how often the draw tries for one in play.
constexpr int kDaylightGruppen = 23;
constexpr int kDaylightDraws = 15;
// The Gruppe that takes the losses when no draw finds one in play.
constexpr int kFallbackGruppe = 2;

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
    Carry_Local_Change(g, Outgoing<MessageCode::DaylightLosses>().Unit(u).Kept(kept), kLiveMessage);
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

bool IsTargetInUse(const GameState& g, int target)
{
    return g.Targets.IsValid(target) && g.Targets[target].Kind != 0;
}

}  // namespace

const SpecialEvent* Special_Event_In_Force(const GameState& g)
{
    const SpecialEvent* event = Current_Special_Event(g);
    if (event && event->TYPE == DemandEventType && !IsTargetInUse(g, g.DemandedTarget)) return nullptr;
    return event;
}

void Carry_Out_Special_Event(Game& g)
{
    if (!Special_Event_In_Force(g)) return;
    // The one rule that writes the reference data: the daylight losses rewrite their event's text.
    SpecialEvent& event = g.SpecialEvents.Writable()[g.CurrentEvent];
    if (CarriesOutEventOf(g, SideCode::German) &&
        (event.TYPE == kDaylightLossesLight || event.TYPE == kDaylightLossesHeavy))
        CarryOutDaylightLosses(g, event);
    if (CarriesOutResearchGain(g) && event.TYPE == kResearchGain) CarryOutResearchGain(g);
}

}  // namespace kav
