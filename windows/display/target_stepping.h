// The target editor's engine procedures: emptying a target slot, and stepping the editor to the
// previous or next slot in use. A slot is in use while its Target.Kind is above 0.
#pragma once

namespace kav {

struct Game;

// Empties target `t` (1..100; any other index does nothing): a blank name, no place, kind,
// sizes, industry, radar or flak; its icons, name labels and city ring leave the maps. The
// flight data and bomb tally stay. An airfield's base link is undone at both ends, so that no unit keeps a
// base that no longer exists.
void Delete_Target(Game& g, int t);

// From TargetIndex (1..100; otherwise nothing happens) one slot at a time forward (after 100
// comes 1) or back (before 1 comes 100) to the next slot in use, which the open target editor
// then loads with Get_Target. At most 100 steps: with no slot in use it ends on the slot it
// started from and loads nothing; when only the starting slot is in use it loads that again.
void Next_Target(Game& g);
void Previous_Target(Game& g);

}  // namespace kav
