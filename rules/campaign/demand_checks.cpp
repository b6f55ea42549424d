// The demand and morale checks (see demand_checks.h).
#include "rules/campaign/demand_checks.h"

#include <string>

#include "ports/controls/answer_box.h"
#include "ports/game.h"
#include "ports/numbers/fixed_text.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/campaign/unit_rules.h"
#include "rules/protocol/dispatcher.h"
#include "rules/protocol/message_codec.h"

namespace kav {

namespace {

// Above this the British have bombers enough that a timid night tells on their morale.
constexpr int kMoraleThreshold = 300;
constexpr int kDrawLevel = 3;

int MainForceAircraft(const Game& g, int target)
{
    int sum = 0;
    for (int slot = FirstRaidSlot; slot <= LastRaidSlot; ++slot) {
        const Mission& m = g.Missions[slot];
        if (m.MissionType == TypeCode::MainForce && (target == 0 || m.Target == target)) sum += m.Aircraft;
    }
    return sum;
}

bool ComputerIsBritish(const Game& g)
{
    return g.ComputerSide == ComputerSideCode::British || g.ComputerSide == ComputerSideCode::Both;
}

}  // namespace

void IsPellbrook_Happy(Game& g)
{
    // Two computers rolling and sending the same check would race; the British one decides.
    if (g.IsNetworkGame() && g.PlayerSide != SideCode::British) return;
    const int city = g.DemandedTarget;
    if (city <= 0 || !g.Targets.IsValid(city)) return;
    int failed = 0;
    if (MainForceAircraft(g, city) < g.DemandedBombers) {
        if (g.PlayerSide == SideCode::British)
            ShowAnswerBox(g, "  Kavrolund",
                          "WARNING: You are not sending enough planes to " + g.Targets[city].Name.Trimmed() +
                              " tonight!",
                          "OK", 0);
        failed = 1;
    }
    if (ComputerIsBritish(g)) failed = 0;
    Carry_Local_Change(g, Outgoing<MessageCode::DemandStatus>().Failed(failed), kLiveMessage);
}

int Check_MoralFibre(Game& g)
{
    int result = 0;
    g.DemandedBombers = 0;
    const int die = g.dice.Roll(4);
    int strength = 0;
    for (int unit = FirstBritishUnit; unit <= LastBritishUnit; ++unit)
        if (Unit_Is_Available(g, unit, SideCode::British)) strength += g.Units[unit].Ready1;
    const int required = strength / 2;
    g.DemandedBombers = static_cast<int16_t>(required);
    if (MainForceAircraft(g, 0) < required && required > kMoraleThreshold && die <= 3) result = 1;
    if (g.VictoryLevel < kDrawLevel) result = 0;
    return result;
}

bool IsMoraleCheckWeek(int week) { return week >= 2 && week <= 42 && (week - 2) % 4 == 0; }

void Planning_End_Checks(Game& g, PlanningEnd end)
{
    const bool germanOfTwoPlayers = (g.IsNetworkGame() || g.GameType == GameTypeCode::PlayByEmail) &&
                                    g.PlayerSide != SideCode::British;
    if (germanOfTwoPlayers) return;
    if (end != PlanningEnd::ComputerPlanned) IsPellbrook_Happy(g);
    // Before the computer has planned there is no Main Force to weigh.
    const bool moraleCheckNow = end == PlanningEnd::ComputerPlanned ? ComputerIsBritish(g)
                                                                     : end == PlanningEnd::MenuButton && !ComputerIsBritish(g);
    if (!moraleCheckNow || !IsMoraleCheckWeek(g.Week)) return;
    const int lowActivity = Check_MoralFibre(g);
    Carry_Local_Change(g, Outgoing<MessageCode::MoraleCheck>().LowActivity(lowActivity), kLiveMessage);
    // The check left the strength it asked for in the demand; the German computer holds it too.
    Carry_Local_Change(g, Outgoing<MessageCode::CityDemand>().Target(g.DemandedTarget).Bombers(g.DemandedBombers),
                       kLiveMessage);
}

}  // namespace kav
