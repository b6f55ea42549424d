// Closing a formation's night: the landing, with its risk of crashes (the raid's result block in
// the war diary is rules/night/raid_report.h).
#pragma once

namespace kav {

struct Game;

// Rolls for landing accidents of every aircraft of the formation in Missions slot `slot`:
// all squadrons flying with an RAF raid, or the four Staffeln of a German sortie. Crashes are
// booked through the loss rules. Settles the raid's RafDamaged.
void Resolve_Landing(Game& g, int slot);

}  // namespace kav
