// Closing a formation's night: the landing, with its risk of crashes, and the raid's result
// block in the war diary.
#pragma once

namespace kav {

struct Game;

// Rolls for landing accidents of every aircraft of the formation in Missions slot `slot`:
// all squadrons flying with an RAF raid, or the four Staffeln of a German sortie. Crashes are
// booked through the loss rules. Settles the raid's RafDamaged.
void Resolve_Landing(Game& g, int slot);

// Writes the result block of the RAF raid in Missions slot `slot` to the war diary and copies
// its figures into the raid's MissionResult.
void Raid_Report(Game& g, int slot);

}  // namespace kav
