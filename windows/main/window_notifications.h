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

    // --- What the window layer keeps for itself: the map order, the chat input, the lists ---
    void MapOrderEnded(Game& g) override;
    void CommandPointsRanOut(Game& g) override;
    void ChatTypingBegan(Game& g) override;
    void ChatTypingEnded(Game& g) override;
    void WeekEventDrawn(Game& g) override;

    // --- The clock, the tick and the pulse ---

    // --- The week: a new game, the weekly turn, the night's opening and end ---

    // --- The calendar and weather, the command points, messages, clips and sounds ---

    // --- Raids and missions: planning, routes, timing, movement, combat ---

    // --- The network session's steps ---

    // --- The special events and the campaign's other steps ---
};

}  // namespace kav
