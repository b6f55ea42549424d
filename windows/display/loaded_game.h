// What the main window shows of a game just loaded: the airfields, cities and flak sites on both
// maps, the clock, the message list and the raid panel.
#pragma once

namespace kav {

struct Game;

// Shows a loaded game (after Load_Game_File or LoadCampaignFromGameFile, before the peer is
// told): every airfield, city and flak site on the large map (label, city circle, icon) and on
// the overview map (label, icon), the clock's labels and hands (and, when the loaded clock
// turned day to night or back, the maps' pictures and the weather panel), the message list
// emptied and the game timer at normal speed, and the raid panel cleared.
void Show_Loaded_Game(Game& g, bool dayOrNightTurned);

// The ring of city `t` on the large map, centred on the city where it stands now, in front.
void Place_City_Ring(Game& g, int t);

// A game file loaded as a player opens one: Load_Game_File (the file at the path set with
// SetGameFilePath, its box when it cannot be taken over), then Show_Loaded_Game, then
// Tell_Peer_Loaded_Game. True when the file was taken over.
bool Load_And_Show_Game_File(Game& g);

}  // namespace kav
