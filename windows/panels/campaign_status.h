// The campaign status screen: the full-screen panel with the date, both sides' research levels as
// the player knows them, the victory level, and then the last night's results and the campaign
// chart. The end of the campaign opens it as the final status.
#pragma once

namespace kav {

struct Game;

// Opens or rebuilds the status screen from the campaign records.
void Ops_Briefing(Game& g);

// After the last week (Week above 44): takes away the planning actions that no longer make
// sense, sets every command point to 0 and shows the final status. Earlier it does nothing.
void EndofGame(Game& g);

}  // namespace kav
