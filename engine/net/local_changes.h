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

// --- Raids, their squadrons and routes, replacements and re-equipment ---


}  // namespace kav
