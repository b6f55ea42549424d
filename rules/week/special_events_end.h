// The end of the week's special events, the last step of a week's roll-over for a player.
#pragma once

namespace kav {

struct Game;

// Announces the aircraft types that enter service this week and, from week 2 on, writes the
// second autosave "Saved Games/AutoSave2.btl" under the hourglass. A failed save shows the game
// file's box and leaves the old file as it was.
void EndOfSpecialEvents(Game& g);

}  // namespace kav
