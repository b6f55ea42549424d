// The game timer's firing as the main window's timer runs it: the tick, and the weekly turn when
// the tick ended the night. For tests that run nights tick by tick.
#pragma once

#include "rules/week/game_tick.h"
#include "rules/week/weekly_turn.h"

namespace kav::testing {

inline TickOutcome FireGameTimer(Game& g)
{
    const TickOutcome outcome = tmrGame_Timer(g);
    if (outcome == TickOutcome::NightOver) Turn_After_Night(g);
    return outcome;
}

}  // namespace kav::testing
