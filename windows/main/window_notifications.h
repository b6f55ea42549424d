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
    void SunTimesChanged(Game& g) override;
    void WeatherChanged(Game& g) override;
    void CommandPointsChanged(Game& g, int points) override;
    void CommandPointsSpent(Game& g) override;
    void WeekEventDrawn(Game& g) override;
    void NewAircraftEntered(Game& g, const std::vector<std::string>& names) override;
    void MessagePosted(Game& g) override;
    void MessagesAndSpeedReset(Game& g) override;
    void ClipDue(Game& g) override;
    void ClipLoading(Game& g, int clip) override;
    void ClipBegan(Game& g, const std::string& caption) override;
    void ClipPlaying(Game& g, int playMs) override;
    void ClipTimeOver(Game& g) override;
    void ClipEnded(Game& g) override;
    void SoundFileMissing(Game& g, const std::string& path) override;
    void StatusListsChanged(Game& g) override;
    void SessionPlayersListed(Game& g, const std::vector<std::string>& names) override;
    void GameLoaded(Game& g, bool dayOrNightTurned) override;

    // --- Raids and missions: planning, routes, timing, movement, combat ---

    // --- The network session's steps ---

    // --- The special events and the campaign's other steps ---
};

}  // namespace kav
