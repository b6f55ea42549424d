// What the game's small windows need of the core: the version text of the About box and the
// title window, and when the raid planner brings up the planning assistant.
#pragma once

#include <string_view>

namespace kav {

struct Game;

// The file of planning hints the assistant shows, as the game names it.
inline constexpr const char* kAssistantFile = "\\Data\\assistant.txt";

// True when opening the raid planner (or creating a raid in it) also brings up the planning
// assistant: in the first week of a campaign played at British difficulty 1 (Very Easy) or
// 2 (Easy), for the British player, who alone plans raids.
bool PlanningAssistantWanted(const Game& g);

}  // namespace kav
