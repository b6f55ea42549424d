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

// Each of the changes below returns whether it was carried out; when its steps refuse it (values
// a campaign cannot hold), nothing changed, nothing was spent and the peer hears of nothing.

// --- Airfields, transfers, flak, unit orders and readiness, research ---

// The German side repairs `airfield` to `condition` (0..100) for one command point. The change is
// also recorded, as the repair is part of the German player's turn.
bool Repair_Airfield(Game& g, int airfield, int condition);
// Gruppe `unit` is based at `airfield`; the airfield it had, when it had one, is free again. The
// set-up, the stationing of a Gruppe and a transfer all base a Gruppe by this one step.
bool Station_Gruppe(Game& g, int unit, int airfield);
// Gruppe `unit` gives up its airfield, which is free again; refused for a Gruppe without one.
bool Release_Gruppe(Game& g, int unit);
// Gruppe `unit` moves to the free `airfield` for `cost` German command points (0 when the move
// is free).
bool Transfer_Gruppe(Game& g, int unit, int airfield, int cost);
// One flak point from the reserve to `city`; one point of the city's into transit.
bool Add_City_Flak(Game& g, int city);
bool Remove_City_Flak(Game& g, int city);
// The unit's effectiveness is raised for one command point of its side.
bool Raise_Effectiveness(Game& g, int unit);
// The unit takes `status`; a unit in a raid leaves it whatever the status.
bool Set_Unit_Status(Game& g, int unit, int status);
// A research area's level and progress as the side's roll left them.
bool Set_Research_Level(Game& g, int area, int level, int progress);
// The research points `side` has spent this week and the command points its research left it
// (below 0 too, where the computer opponent's research took more than the side had).
bool Set_Research_Spending(Game& g, int side, int weekPoints, int commandPoints);

// --- Raids, their squadrons and routes, replacements and re-equipment ---

// Makes raid `raid` (31..45) an ordered raid of `type` (0 while the kind is still to be chosen)
// named `name`, its slot emptied first.
bool Set_Raid_Kind(Game& g, int raid, int type, const std::string& name);
// Aims the raid at `target` with its default route, or only puts it at the base for target 0.
bool Aim_Raid_At(Game& g, int raid, int target);
bool Set_Raid_Takeoff(Game& g, int raid, int pulse);
bool Add_Raid_Squadron(Game& g, int raid, int unit);
bool Remove_Raid_Squadron(Game& g, int raid, int unit);
// Cancels the raid: its committed squadrons wait on Alert again and its 2 British command points
// come back.
bool Cancel_Raid(Game& g, int raid);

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
bool Replace_Aircraft(Game& g, const Replacement& r);

}  // namespace kav
