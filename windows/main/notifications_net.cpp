// The window layer's notifications of the network session's steps: the status label, the
// planning panel and menu cover, the chat window, and what a client's night shows of the host's
// moves (windows/main/network_steps.h), and the display's procedures those steps run.
#include "ports/game.h"
#include "windows/main/network_steps.h"
#include "windows/main/window_notifications.h"

namespace kav {

void WindowNotifications::PlayerSideAssigned(Game& g) { g.services.display->Select_Side(g); }

void WindowNotifications::NetworkGameStarted(Game& g) { Show_Network_Game_Started(g); }

void WindowNotifications::PeerPlanningDone(Game& g) { Show_Peer_Planning_Done(g); }

void WindowNotifications::BothPlanningDone(Game& g) { g.services.panels->Start_Execution(g); }

void WindowNotifications::ClientNightPrepared(Game& g) { Show_Client_Night_Prepared(g); }

void WindowNotifications::PlanningClosedForNight(Game& g) { Show_Planning_Closed_For_Night(g); }

void WindowNotifications::UnitSelectionRewound(Game& g) { g.services.display->Select_Next_Unit(g); }

void WindowNotifications::PeerWaitOver(Game& g) { Show_Peer_Wait_Over(g); }

void WindowNotifications::PeerNoticeWithdrawn(Game& g) { g.services.dialogs->HideNotice(); }

void WindowNotifications::WaitingOnHost(Game& g) { Show_Waiting_On_Host(g); }

void WindowNotifications::GameFileArriving(Game& g) { Show_Game_File_Arriving(g); }

void WindowNotifications::MissionMovedByHost(Game& g, int) { Show_Mission_Moved_By_Host(g); }

void WindowNotifications::PhaseChangedByHost(Game& g) { Show_Phase_Changed_By_Host(g); }

void WindowNotifications::NightOpenedByHost(Game& g) { Show_Night_Opened_By_Host(g); }

void WindowNotifications::GameSpeedChanged(Game& g) { Show_Game_Speed(g); }

void WindowNotifications::AirfieldsChanged(Game& g) { g.services.display->Update_Airfield_Icons(g); }

void WindowNotifications::ChatLinesChanged(Game& g) { Show_Chat_Lines(g); }

void WindowNotifications::ChatReceived(Game& g) { Show_Chat_Received(g); }

void WindowNotifications::FileKeptUnderOtherName(Game& g, const std::string& what, const std::string& kept)
{
    Show_File_Kept_Under_Other_Name(g, what, kept);
}

}  // namespace kav
