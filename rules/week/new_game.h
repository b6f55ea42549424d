// A fresh campaign in memory: the start file loaded and every tally, clock and counter of the
// campaign put on its starting line, leaving the planning of week 1 at 0900 on 1 August.
#pragma once

namespace kav {

struct Game;

// Loads the start file ("start.kav" in the installation folder) and sets up week 1: airfields
// whole, routes of the targets, empty results and chart, zeroed tallies and research, the date,
// the first week's weather (not on a network client, which hears it from the host), the score,
// the command points and the opening pools. A start file that cannot be loaded shows its error
// box and ends it there, the campaign in memory left as it was.
void New_Game(Game& g);

}  // namespace kav
