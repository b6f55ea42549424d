// The changes made on this computer while planning, by its player's clicks or by the computer
// opponent, that the peer must repeat. Each is carried out by the very steps that carry out its
// message on the peer (Carry_Local_Change) and then sent in a network game, so that the two
// computers cannot make one change in two ways. Callers make their own checks and sounds first.
#pragma once

namespace kav {

struct Game;

// Spends `amount` command points of `side` (a negative amount gives them back); points never
// fall below 0. Shown only on the computer whose player has that side.
void Spend_Command_Points(Game& g, int side, int amount);

// --- Airfields, transfers, flak, unit orders and readiness, research ---
// Each returns whether the change was carried out; when its steps refuse it (values a campaign
// cannot hold), nothing changed, nothing was spent and the peer hears of nothing.

// The German side repairs `airfield` to `condition` (0..100) for one command point. The change is
// also recorded, as the repair is part of the German player's turn.
bool Repair_Airfield(Game& g, int airfield, int condition);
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


}  // namespace kav
