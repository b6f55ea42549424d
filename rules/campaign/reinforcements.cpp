// Arrivals and withdrawals of units (see reinforcements.h).
#include "rules/campaign/reinforcements.h"

#include <string>
#include <utility>
#include <vector>

#include "ports/controls/notice_box.h"
#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/unit.h"
#include "rules/campaign/airfield_assignment.h"
#include "rules/campaign/unit_rules.h"
#include "rules/protocol/dispatcher.h"
#include "rules/protocol/message_codec.h"

namespace kav {

namespace {


// --- What the player is told ---

// The notice of the units concerned, every one of them listed by name. It does not wait: when
// both modes list units in the same week, the withdrawals take the place of the arrivals in the
// window already open.
void ShowUnitsNotice(Game& g, const std::string& text, const std::vector<int>& units)
{
    if (g.ComputerSide == ComputerSideCode::Both || units.empty()) return;
    std::vector<std::string> names;
    for (int unit : units) names.push_back(g.Units[unit].Name.Trimmed());
    ShowNoticeBox(g, "  Kavrolund", text, 0, 5550, 1600, false, std::move(names));
}

// --- The two modes ---

std::vector<int> Arrivals(Game& g)
{
    std::vector<int> listed;
    for (int unit : g.Units.Indices()) {
        const Unit& u = g.Units[unit];
        if (u.Active <= 0 || u.ArrivalTurn != g.Week) continue;
        if (u.Side == g.PlayerSide) listed.push_back(unit);
        if (u.Side == SideCode::German) Assign_Unit_To_Airfield(g, unit);
    }
    return listed;
}

bool IsWithdrawalWeek(int week) { return week == 5 || week == 17 || week == 18 || week == 24; }

// Only one roll: when it picks a squadron not in play, none leaves that week. In a network game
// the host draws it for the British side, whichever side its player has, and tells its client
// before the client rolls over; the client lists the squadron it was told of.
std::vector<int> Withdrawal(Game& g)
{
    if (g.GameType == GameTypeCode::NetworkClient) {
        const int told = std::exchange(g.weekDraw.withdrawn, int16_t{0});
        if (g.PlayerSide != SideCode::British || told == 0) return {};
        return {told};
    }
    const bool host = g.GameType == GameTypeCode::NetworkHost;
    if ((g.PlayerSide != SideCode::British && !host) || !IsWithdrawalWeek(g.Week)) return {};
    const int squadron = g.dice.Roll(63) + (FirstBritishUnit - 1);
    g.dice.DieRoll = static_cast<int16_t>(squadron);
    if (!Unit_Is_Available(g, squadron, SideCode::British)) return {};
    // Out of play from this week on, by the step that takes it out of play on the peer.
    Carry_Local_Change(
        g, Outgoing<MessageCode::UnitDeparture>().Unit(squadron).Week(Saturate16(int64_t{g.Week} - 1)), kLiveMessage);
    if (g.PlayerSide != SideCode::British) return {};
    return {squadron};
}

}  // namespace

void Reinforcements(Game& g, int mode)
{
    if (mode == ReinforcementMode::Arrivals) {
        const std::string text = "The following units have been assigned to your command:";
        g.DialogText = text;
        ShowUnitsNotice(g, text, Arrivals(g));
    } else if (mode == ReinforcementMode::Withdrawals) {
        const std::string text = "The following units have been transferred from your command:";
        g.DialogText = text;
        ShowUnitsNotice(g, text, Withdrawal(g));
    }
}

}  // namespace kav
