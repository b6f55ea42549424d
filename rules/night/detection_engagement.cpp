// The pulse's detection and engagement steps in their order.
#include "rules/night/detection_engagement.h"

#include "rules/night/engagement.h"
#include "rules/night/german_sorties.h"
#include "rules/night/radar_detection.h"

namespace kav {

void Detection_And_Engagement(Game& g)
{
    Radar_Detection(g);
    ComputerFighterControl(g);
    FlyGermanSorties(g);
    ResetRaidContacts(g);
    FireFlakZones(g);
    EngageFormations(g);
    DaylightFlakAndBombing(g);
    KeepAttackedRaidsDetected(g);
}

}  // namespace kav
