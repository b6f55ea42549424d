// The result block of an RAF raid in the war diary, written once the raid is over: when it has
// landed, or when its last aircraft is lost.
#pragma once

namespace kav {

struct Game;

// Writes the result block of the RAF raid in Missions slot `slot` to the war diary and copies
// its figures into the raid's MissionResult.
void Raid_Report(Game& g, int slot);

}  // namespace kav
