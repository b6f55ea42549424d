// What the rules tell the windows: a notification for each thing that happened which the player
// may have to see (the clock changed, a mission moved, a message was posted, the night began).
// The rules call them at the step where it happened and name no window control; the window layer
// implements them (windows/main/window_notifications.h) and decides which controls show it.
// The rules' tests record them (tests/fakes/recording_services.h); a headless game leaves them
// at the do-nothing implementation.
//
// Adding a notification: declare it pure here, in the section of the rules that call it, with an
// empty body in DoNothingNotifications (ports/services/do_nothing_services.h), recorded by
// FakeNotifications (tests/fakes/recording_services.h) and shown by WindowNotifications. Each
// takes the game first, as the display's procedures do, and reads what it shows from it.
#pragma once

#include <string>

namespace kav {

struct Game;

class NotificationService {
public:
    virtual ~NotificationService() = default;

    // --- Shared by the rules of every kind ---

    // A longer step began that the player waits for (the hourglass), and it ended.
    virtual void WaitBegan(Game& g) = 0;
    virtual void WaitEnded(Game& g) = 0;

    // --- The clock, the tick and the pulse ---

    // --- The week: a new game, the weekly turn, the night's opening and end ---

    // --- The calendar and weather, the command points, messages, clips and sounds ---

    // --- Raids and missions: planning, routes, timing, movement, combat ---

    // --- The network session's steps ---
    // The player's side (PlayerSide) was assigned or confirmed: the windows take that side's look,
    // and select its first Gruppe and raid.
    virtual void PlayerSideAssigned(Game& g) = 0;
    // The host started the network game: the session windows give way to the scenario.
    virtual void NetworkGameStarted(Game& g) = 0;
    // The peer ended its planning (PlanningHandover: 1 the client, 2 the host).
    virtual void PeerPlanningDone(Game& g) = 0;
    // Both players' planning is over: the planning window's end starts the night.
    virtual void BothPlanningDone(Game& g) = 0;
    // The client's night is prepared (its record emptied, its autosave written).
    virtual void ClientNightPrepared(Game& g) = 0;
    // The client leaves planning for the night.
    virtual void PlanningClosedForNight(Game& g) = 0;
    // SelectedUnit stands before the first Gruppe: the next Gruppe the player may command is
    // selected and shown.
    virtual void UnitSelectionRewound(Game& g) = 0;
    // The peer quit the game: this computer quits it too.
    virtual void GameQuitByPeer(Game& g) = 0;
    // What the player waited on from the peer (its data, its settings, a file) is over.
    virtual void PeerWaitOver(Game& g) = 0;
    // The peer withdrew the notice it had this computer show.
    virtual void PeerNoticeWithdrawn(Game& g) = 0;
    // The client waits on the host.
    virtual void WaitingOnHost(Game& g) = 0;
    // A game file began to arrive from the peer.
    virtual void GameFileArriving(Game& g) = 0;
    // The host moved mission `slot` (the client and a replay follow).
    virtual void MissionMovedByHost(Game& g, int slot) = 0;
    // The host changed the game's phase (GamePhase).
    virtual void PhaseChangedByHost(Game& g) = 0;
    // The host's night began on this computer; its real-time count (NightSeconds) runs from 0.
    virtual void NightOpenedByHost(Game& g) = 0;
    // The game's phase changed (GamePhase): planning, the night, a replay.
    virtual void PhaseChanged(Game& g) = 0;
    // A game was loaded (a file or the start campaign); `dayOrNightTurned` when its clock
    // turned day to night or back.
    virtual void GameLoaded(Game& g, bool dayOrNightTurned) = 0;
    // The selected raid (SelectedMission) as the player may see it.
    virtual void SelectedRaidRefreshed(Game& g) = 0;
    // Mission `slot`'s side, contacts or identification changed: its icon shows them.
    virtual void MissionIconChanged(Game& g, int slot) = 0;
    // The game's speed (TickInterval) changed.
    virtual void GameSpeedChanged(Game& g) = 0;
    // Bombs burst at the map point (x, y).
    virtual void BombBurst(Game& g, float x, float y) = 0;
    // A Gruppe's status or airfield changed: the airfields show who is stationed and ready.
    virtual void AirfieldsChanged(Game& g) = 0;
    // The chat's lines (ChatHistory) changed.
    virtual void ChatLinesChanged(Game& g) = 0;
    // A chat line came from the peer (the first of ChatHistory); ChatBlinkCount is set.
    virtual void ChatReceived(Game& g) = 0;
    // A file the peer sent or asked for had to take the free name `kept` beside the file of the
    // name asked for; `what` says which file it is ("Received game saved", "This game saved").
    virtual void FileKeptUnderOtherName(Game& g, const std::string& what, const std::string& kept) = 0;

    // --- The special events and the campaign's other steps ---
};

}  // namespace kav
