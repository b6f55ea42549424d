// Placing the airfields and cities in the computer opponent's map areas. The start-up, the
// choice of a side against the computer and every press on the large map's background call it,
// so a target that was moved is placed anew.
#pragma once

namespace kav {

struct Game;

// Gives every airfield and city the first map area 1..7 that holds its position taken to whole
// pixels. A target in no area keeps the area it had; other kinds of target are left alone.
// Walks the targets with TargetIndex, which holds 101 afterwards.
void Init_Map_Areas(Game& g);

}  // namespace kav
