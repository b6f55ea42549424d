// The changes made on this computer while planning, by its player's clicks or by the computer
// opponent, that the peer must repeat. Each is carried out by the very steps that carry out its
// message on the peer (Carry_Local_Change) and then sent in a network game, so that the two
// computers cannot make one change in two ways. Callers make their own checks and sounds first.
#pragma once

#include <string>

namespace kav {

struct Game;

// Spends `amount` command points of `side` (a negative amount gives them back); points never
// fall below 0. Shown only on the computer whose player has that side.
void Spend_Command_Points(Game& g, int side, int amount);

// --- Airfields, transfers, flak, unit orders and readiness, research ---

// --- Raids, their squadrons and routes, replacements and re-equipment ---
// Each gives the empty text when the change was made, otherwise why its steps refused it (then
// nothing changed).

// Makes raid `raid` (31..45) an ordered raid of `type` (0 while the kind is still to be chosen)
// named `name`, its slot emptied first.
std::string Set_Raid_Kind(Game& g, int raid, int type, const std::string& name);
// Aims the raid at `target` with its default route, or only puts it at the base for target 0.
std::string Aim_Raid_At(Game& g, int raid, int target);
std::string Set_Raid_Takeoff(Game& g, int raid, int pulse);
std::string Add_Raid_Squadron(Game& g, int raid, int unit);
std::string Remove_Raid_Squadron(Game& g, int raid, int unit);
// Cancels the raid: its committed squadrons wait on Alert again and its 2 British command points
// come back.
std::string Cancel_Raid(Game& g, int raid);

// Aircraft for one slot of a unit from a pool, as UnitReplacement carries them. `newType` above 0
// re-equips the slot first: its old aircraft go back to `oldPool` and it is emptied. The unit
// ends with `experience` and `morale` (held to 0..100, as its limits hold them anyway) and is
// held to its strength.
struct Replacement {
    int unit = 0;
    int slot = 1;
    int newType = 0;
    int pool = 0;
    int experience = 0;
    int morale = 0;
    int oldPool = 0;
    int added = 0;
};
std::string Replace_Aircraft(Game& g, const Replacement& r);


}  // namespace kav
