// The end of the week's special events (see special_events_end.h).
#include "rules/week/special_events_end.h"

#include "ports/game.h"
#include "rules/campaign/replacements.h"
#include "rules/savegame/game_file.h"

namespace kav {

void EndOfSpecialEvents(Game& g)
{
    New_Aircraft_Check(g);
    // Week 1's campaign is the start file itself; there is nothing of the player's to keep yet.
    if (g.Week <= 1) return;
    g.services.notifications->WaitBegan(g);
    SetGameFilePath(g, g.services.platform->InstallationFolder() + "/Saved Games/AutoSave2.btl");
    Game_File(g, GameFileMode::Save);
    g.services.notifications->WaitEnded(g);
}

}  // namespace kav
