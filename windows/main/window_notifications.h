// How the windows show what the rules tell them: the window layer's NotificationService. Each
// notification sets the controls that show what happened, through the window catalogues, or runs
// the window procedure that does. The Qt window, the played-through tests and the screenshots
// install one beside the situation display; a headless game has none.
#pragma once

#include "ports/services/notification_service.h"

namespace kav {

class WindowNotifications : public NotificationService {
public:
    // --- Shared by the rules of every kind ---
    void WaitBegan(Game& g) override;
    void WaitEnded(Game& g) override;

    // --- The clock, the tick and the pulse ---

    // --- The week: a new game, the weekly turn, the night's opening and end ---

    // --- The calendar and weather, the command points, messages, clips and sounds ---

    // --- Raids and missions: planning, routes, timing, movement, combat ---

    // --- The network session's steps ---
    void PlayerSideAssigned(Game& g) override;
    void NetworkGameStarted(Game& g) override;
    void PeerPlanningDone(Game& g) override;
    void BothPlanningDone(Game& g) override;
    void ClientNightPrepared(Game& g) override;
    void PlanningClosedForNight(Game& g) override;
    void UnitSelectionRewound(Game& g) override;
    void GameQuitByPeer(Game& g) override;
    void PeerWaitOver(Game& g) override;
    void PeerNoticeWithdrawn(Game& g) override;
    void WaitingOnHost(Game& g) override;
    void GameFileArriving(Game& g) override;
    void MissionMovedByHost(Game& g, int slot) override;
    void PhaseChangedByHost(Game& g) override;
    void NightOpenedByHost(Game& g) override;
    void PhaseChanged(Game& g) override;
    void GameLoaded(Game& g, bool dayOrNightTurned) override;
    void SelectedRaidRefreshed(Game& g) override;
    void MissionIconChanged(Game& g, int slot) override;
    void GameSpeedChanged(Game& g) override;
    void BombBurst(Game& g, float x, float y) override;
    void AirfieldsChanged(Game& g) override;
    void ChatLinesChanged(Game& g) override;
    void ChatReceived(Game& g) override;
    void FileKeptUnderOtherName(Game& g, const std::string& what, const std::string& kept) override;

    // --- The special events and the campaign's other steps ---
};

}  // namespace kav
