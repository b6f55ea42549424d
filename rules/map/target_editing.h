// The developers' target editor's changes to the campaign's map: founding a new airfield, moving
// a target, and clearing a target's record. The editor's windows call these and then show the
// result; nothing here shows anything.
#pragma once

namespace kav {

struct Game;

// A new airfield "Unknown" at (x, y) in the first free target slot (Kind 0). Returns the slot it
// took, or one past the last target when every slot is in use (then nothing changes).
int Found_Airfield(Game& g, float x, float y);

// Target `t` (1..100) stands at (x, y) from now on; any other index moves nothing.
void Move_Target(Game& g, int t, float x, float y);

// Target `t` (1..100) is cleared to a free slot with a blank name of 20 spaces; only its map area,
// flight pulses, route group, times bombed and pulses to target are kept. Every unit based there
// loses its base. Any other index changes nothing.
void Clear_Target(Game& g, int t);

}  // namespace kav
