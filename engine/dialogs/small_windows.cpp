// The core's rules for the small windows (see small_windows.h).
#include "engine/dialogs/small_windows.h"

#include "engine/game.h"

namespace kav {

bool PlanningAssistantWanted(const Game& g)
{
    return g.Week == 1 && (g.BritishDifficulty == 1 || g.BritishDifficulty == 2);
}

}  // namespace kav
