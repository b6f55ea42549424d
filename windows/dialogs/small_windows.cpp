// The core's rules for the small windows (see small_windows.h).
#include "windows/dialogs/small_windows.h"

#include "ports/game.h"

namespace kav {

bool PlanningAssistantWanted(const Game& g)
{
    return g.Week == 1 && (g.BritishDifficulty == 1 || g.BritishDifficulty == 2);
}

}  // namespace kav
