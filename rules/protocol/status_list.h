// The two lists of the network status window frmKAVLobby, kept by the game: the players of the
// session and a line for every message received. The window (ui/net/frmKAVLobby) shows them; it
// is loaded, hidden, the first time either list is written, and only the developer key shows it.
#pragma once

#include <string>
#include <vector>

namespace kav {

struct Game;

// The status list of received texts never holds more than this many lines plus the new one.
inline constexpr std::size_t kStatusListLimit = 100;

// Adds a line to the status list, which is cleared first when it already holds more than 100.
void AddStatusLine(Game& g, const std::string& line);

// Puts the session's players into the status window's player list, in the session's order.
void SetStatusPlayers(Game& g, std::vector<std::string> names);

// Refreshes the status window's player list from the session.
void List_Players(Game& g);

}  // namespace kav
