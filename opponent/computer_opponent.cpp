// The opponent service over the opponent's procedures (see computer_opponent.h).
#include "opponent/computer_opponent.h"

#include "opponent/map_regions.h"
#include "opponent/raid_estimate.h"

namespace kav {

void ComputerOpponent::AI_Control_Fighters(Game&)
{
    // Placeholder until Computer opponent: the German fighter controller, Wilde Sau direction and
    // standing patrols lands: the computer's fighters get no orders yet.
}

std::optional<int> ComputerOpponent::Estimate_Raid_Size(Game& g, int raid) { return kav::Estimate_Raid_Size(g, raid); }

void ComputerOpponent::Set_Target_Routes(Game&)
{
    // Placeholder until Computer opponent: raid routes and the British target choice lands: the
    // targets keep the flight times and route groups the campaign brought.
}

bool ComputerOpponent::PointInMapArea(int area, int x, int y) { return InMapRegion(area, {x, y}); }

}  // namespace kav
