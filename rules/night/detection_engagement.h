// The middle of every pulse: German radar looks for the raids, the computer directs the German
// fighters, the German sorties take off, move, search, hunt and refuel, RAF night fighters,
// escorts and day fighters join in, and flak and bombing fall over the targets.
#pragma once

namespace kav {

struct Game;

// Runs the pulse's detection and engagement steps, after the British raids have assembled,
// moved and taken off and before the pulse's closing steps.
void Detection_And_Engagement(Game& g);

}  // namespace kav
