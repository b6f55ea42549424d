// The percentage of a target destroyed (see target_destroyed.h).
#include "rules/campaign/target_destroyed.h"

#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/target.h"

namespace kav {

double Target_Percent_Destroyed(const GameState& g, int target)
{
    const Target& t = g.Targets[target];
    if (t.InitialSize <= 0) return 0.0;
    double percent = 100.0 - static_cast<double>(Int(static_cast<double>(t.CurrentSize) / t.InitialSize * 100.0));
    return percent > 100.0 ? 100.0 : percent;
}

}  // namespace kav
