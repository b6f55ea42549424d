// Telling the windows about the route of the raid on show (see raid_route_display.h).
#include "rules/night/raid_route_display.h"

#include "ports/game.h"
#include "rules/night/raid_route.h"

namespace kav {

void Draw_Raid_Route(Game& g, int slot, int mode)
{
    if (!IsRaidSlot(slot)) return;
    if (mode == kShowRoute) g.services.notifications->RaidRouteChanged(g, slot);
    else if (mode == kHideRoute) g.services.notifications->RaidRouteCleared(g, slot);
}

}  // namespace kav
