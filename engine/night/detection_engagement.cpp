// The pulse's detection and engagement steps in their order.
#include "engine/night/detection_engagement.h"

#include "engine/night/engagement.h"
#include "engine/night/german_sorties.h"
#include "engine/night/radar_detection.h"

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
