// The status window's lists (see status_list.h).
#include "engine/net/status_list.h"

#include "engine/game.h"

namespace kav {

void AddStatusLine(Game& g, const std::string& line)
{
    if (g.peerStatusLines.size() > kStatusListLimit) g.peerStatusLines.clear();
    g.peerStatusLines.push_back(line);
    g.services.dialogs->RefreshStatus();
}

void SetStatusPlayers(Game& g, std::vector<std::string> names)
{
    g.statusPlayers = std::move(names);
    g.services.dialogs->RefreshStatus();
}

void List_Players(Game&)
{
    // Placeholder until "Network play over TCP: our own session layer, the host window and the
    // join window" lands: the session's players are enumerated here and handed to
    // SetStatusPlayers, and PlayerCount takes their number.
}

}  // namespace kav
