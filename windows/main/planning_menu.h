// The planning menu of the main window: eight buttons that open the planning tools (weather,
// targets, raid planner, airfields, campaign status, units, research) and end the planning
// phase, where the British player's demand and morale checks are made.
#pragma once

#include <optional>

namespace kav {

struct Game;

// The planning menu's button `index` 0..7; any other index only clicks.
void imgPButton_Click(Game& g, int index);

// The picture of planning button `index` 0..7, pressed or released, for the side played
// (button 5 shows the side's units); none for any other index.
std::optional<int> PlanningButtonPicture(int index, int playerSide, bool pressed);


}  // namespace kav
