// A new raid of the British planner: a free raid slot, its letter drawn, its points paid.
#pragma once

namespace kav {

struct Game;

// Makes a new raid in the first raid slot (31..45) that no raid occupies: the slot is selected
// (the selection before it kept in PreviousMission), the raid gets a letter no other raid holds
// (a d26 drawn at most ten times; the last letter drawn after that) with its kind still open, and
// the British side pays the raid's command points. Returns the slot; 0 when all fifteen slots
// are taken, and then nothing changes.
int Make_New_Raid(Game& g);

}  // namespace kav
