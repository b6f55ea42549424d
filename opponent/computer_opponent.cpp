// The opponent service over the opponent's procedures (see computer_opponent.h).
#include "opponent/computer_opponent.h"

#include "opponent/fighter_control.h"
#include "opponent/map_regions.h"
#include "opponent/night_planning.h"
#include "opponent/raid_estimate.h"
#include "opponent/raid_routes.h"

namespace kav {

// Each override forwards to the free procedure of the same name in kav; the qualified call
// matters, because the bare name inside the class would pick this member and call itself.
void ComputerOpponent::AI_Game_Turn(Game& g) { kav::AI_Game_Turn(g); }

void ComputerOpponent::AI_Control_Fighters(Game& g) { kav::AI_Control_Fighters(g); }

std::optional<int> ComputerOpponent::Estimate_Raid_Size(Game& g, int raid) { return kav::Estimate_Raid_Size(g, raid); }

void ComputerOpponent::Set_Target_Routes(Game& g) { kav::Set_Target_Routes(g); }

// The two coordinates go to InMapRegion as a single point, x first.
bool ComputerOpponent::PointInMapArea(int area, int x, int y) { return InMapRegion(area, {x, y}); }

}  // namespace kav
