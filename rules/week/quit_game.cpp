// Quitting a game (see quit_game.h).
#include "rules/week/quit_game.h"

#include "ports/game.h"
#include "rules/night/clock.h"
#include "rules/protocol/message_codec.h"
#include "rules/protocol/session_layer.h"
#include "rules/reports/sounds_and_clips.h"
#include "rules/week/new_game.h"

namespace kav {

void Quit_Game(Game& g)
{
    StopNightBackground(g);
    g.GameTimerRuns = false;
    g.Running = kPaused;
    g.services.media->Stop_All_Sounds();
    g.GamePhase = GamePhaseCode::Planning;
    g.services.notifications->GameLeft(g);

    // The quit message goes out while the session is still open; Exit_Network comes after it.
    if (g.IsNetworkGame()) {
        SendToPeer(g, kRecordedMessage,
                   Outgoing<MessageCode::SessionControl>().SubCode(Bare(SessionControlCode::QuitGame)));
        g.services.dialogs->UnloadNetWindows();
        g.services.dialogs->CloseSessionWindows();
        Exit_Network(g);
    }
    // A network game and a local one both end here, in the set-up with a fresh campaign.
    Return_To_Game_Setup(g);
}

void Return_To_Game_Setup(Game& g)
{
    g.services.dialogs->ShowPlayerSide();
    // The set-up window shows first; then the game data is reset and New_Game runs on it.
    Initialize_Game_Data(g);
    New_Game(g);
}

}  // namespace kav
