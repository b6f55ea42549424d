// The weekly entry that ends every night's war diary: the head of government's verdict on the
// week's demand, his reaction to a week of little RAF activity, and the campaign's running
// results; and the campaign loss rate it reports.
#pragma once

namespace kav {

struct Game;
struct GameState;

// RAF losses per hundred sorties of the whole campaign, worked out in double precision and held
// as a single; 0 before any sortie was flown.
float CampaignLossRate(const GameState& g);

// Writes the week's entry line by line through War_Diary_Line and closes the war diary. Sets
// BritishLossRate.
void Record_Victory_Status(Game& g);

// With flag 0 brings BritishLossRate up to date before a recorded night is replayed; any other
// flag does nothing.
void Game_Analysis_Log(Game& g, int flag);

}  // namespace kav
