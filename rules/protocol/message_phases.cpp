// When each message may come (see message_phases.h).
#include "rules/protocol/message_phases.h"

#include "ports/game.h"

namespace kav {

// A SessionControl row must match the sub-code too; any other code matches its first row whatever
// sub is passed.
const MessagePhases* FindMessagePhases(int code, int sub)
{
    const bool control = code == static_cast<int>(MessageCode::SessionControl);
    for (const MessagePhases& row : kMessagePhases) {
        if (static_cast<int>(row.code) == code && (!control || row.sub == sub)) return &row;
    }
    return nullptr;
}

uint8_t CurrentNetPhase(const Game& g)
{
    // Pulses resolving, a replay and the moments between pulses are the night; otherwise Waiting
    // holds only while PlanningHandover equals this computer's own done code (HostDone on the
    // host, ClientDone on the client), and all else, the set-up included, is Planning.
    if (g.GamePhase == GamePhaseCode::PulseResolving || g.GamePhase == GamePhaseCode::Replay ||
        g.GamePhase == GamePhaseCode::BetweenPulses)
        return NetPhase::Night;
    const int ownPlanningOver =
        g.GameType == GameTypeCode::NetworkHost ? PlanningHandoverCode::HostDone : PlanningHandoverCode::ClientDone;
    if (g.PlanningHandover == ownPlanningOver) return NetPhase::Waiting;
    return NetPhase::Planning;
}

WeekPhase CurrentWeekPhase(const Game& g) { return {g.Week, CurrentNetPhase(g)}; }

namespace {

std::string PhaseText(uint8_t phase)
{
    switch (phase) {
    case NetPhase::Night: return "during the night";
    case NetPhase::Waiting: return "while this computer waits for the other's planning";
    default: return "during the planning";
    }
}

}  // namespace

PhaseCheck CheckMessagePhase(const Game& g, int code, int sub, std::string_view name)
{
    // A game that is not a network game, or one replaying, takes every code unchecked.
    if (!g.IsNetworkGame() || g.ReplayActive != 0) return {};
    const std::string what(name);
    const MessagePhases* row = FindMessagePhases(code, sub);
    if (row == nullptr) return {PhaseVerdict::Refuse, what + " has no phase in which it is taken"};
    const bool host = g.GameType == GameTypeCode::NetworkHost;
    const uint8_t taken = host ? row->atHost : row->atClient;
    // Only the host has late phases, so a client never answers TooLate; e.g. FighterMove reaching
    // a waiting host is not taken but is late, so TooLate.
    const uint8_t late = host ? row->lateAtHost : 0;
    const uint8_t now = CurrentNetPhase(g);
    if ((taken & now) != 0) return {};
    if ((late & now) != 0) return {PhaseVerdict::TooLate, {}};
    return {PhaseVerdict::Refuse, what + " came " + PhaseText(now) + ", when it is not taken"};
}

}  // namespace kav
