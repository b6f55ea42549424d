// The status window's lists (see status_list.h).
#include "rules/protocol/status_list.h"

#include "ports/controls/session_windows_controls.h"
#include "ports/game.h"
#include "ports/numbers/fixed_text.h"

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

void List_Players(Game& g)
{
    std::vector<std::string> names = g.services.network->PlayerNames();
    g.PlayerCount = static_cast<int16_t>(names.size());
    // The host window names the first two players in its side step; a third has no label.
    if (MainWindowService* host = g.services.dialogs->OpenHostWindow()) {
        WindowControls window(*host);
        for (std::size_t i = 0; i < names.size() && i < 2; ++i)
            window.SetCaption(frmKAVHost::lblPlayer[static_cast<int>(i) + 1], std::string(Trim(names[i])));
    }
    SetStatusPlayers(g, std::move(names));
}

}  // namespace kav
