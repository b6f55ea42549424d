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
    void RaidCreated(Game& g, int slot) override;
    void RaidRouteChanged(Game& g, int slot) override;
    void RaidRouteCleared(Game& g, int slot) override;
    void RaidChoiceCleared(Game& g) override;
    void RoutePointPlaced(Game& g, int slot, int point) override;
    void RaidTimed(Game& g, int slot, const std::string& takeoff, const std::string& overTarget, const std::string& landing, int64_t miles) override;
    void RaidChosen(Game& g, int slot) override;
    void RaidDetected(Game& g, int slot) override;
    void RaidHunterLeft(Game& g, int raid) override;
    void SortieLaunched(Game& g, int unit) override;
    void AirUnitOrdered(Game& g, int unit) override;
    void SortieOnGround(Game& g, int slot) override;
    void SortieFuelChanged(Game& g, int slot) override;
    void MissionMoved(Game& g, int slot) override;
    void MissionLeftMaps(Game& g, int slot) override;
    void MissionIconChanged(Game& g, int slot) override;
    void RaidContactsReset(Game& g) override;
    void TargetBombed(Game& g, int target) override;
    void CityDamaged(Game& g, int target) override;
    void AirfieldDamaged(Game& g, int target) override;

    // --- The network session's steps ---

    // --- The special events and the campaign's other steps ---
};

}  // namespace kav
