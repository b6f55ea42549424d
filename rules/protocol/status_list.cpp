// The status window's lists (see status_list.h).
#include "rules/protocol/status_list.h"

#include "ports/game.h"

namespace kav {

void AddStatusLine(Game& g, const std::string& line)
{
    // Once the list holds 101 lines, the next line empties it first, so the list starts again at
    // one line.
    if (g.peerStatusLines.size() > kStatusListLimit) g.peerStatusLines.clear();
    g.peerStatusLines.push_back(line);
    g.services.notifications->StatusListsChanged(g);
}

void SetStatusPlayers(Game& g, std::vector<std::string> names)
{
    g.statusPlayers = std::move(names);
    g.services.notifications->StatusListsChanged(g);
}

void List_Players(Game& g)
{
    std::vector<std::string> names = g.services.network->PlayerNames();
    g.PlayerCount = static_cast<int16_t>(names.size());
    g.services.notifications->SessionPlayersListed(g, names);
    // The names go to the session listing before they are moved into the status list, which leaves
    // this vector empty.
    SetStatusPlayers(g, std::move(names));
}

}  // namespace kav
