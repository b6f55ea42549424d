// The pulse's detection and engagement steps (see detection_engagement.h).
#include "engine/night/detection_engagement.h"

namespace kav {

void Detection_And_Engagement(Game& /*g*/)
{
    // Placeholder until "Detection and engagement in the pulse; RAF night fighters, escorts and
    // day fighters: a full night" lands: until then the raids fly unopposed.
}

}  // namespace kav
