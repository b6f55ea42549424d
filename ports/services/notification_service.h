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

namespace kav {

struct Game;

class NotificationService {
public:
    virtual ~NotificationService() = default;

    // --- Shared by the rules of every kind ---

    // A longer step began that the player waits for (the hourglass), and it ended.
    virtual void WaitBegan(Game& g) = 0;
    virtual void WaitEnded(Game& g) = 0;

    // --- What the window layer keeps for itself: the map order, the chat input, the lists ---

    // The order the player was giving on the map is given (the fighters scrambled, the route
    // point placed): a click on the map orders nothing more.
    virtual void MapOrderEnded(Game& g) = 0;
    // A side's command points ran out: no order that costs them can be given on the map.
    virtual void CommandPointsRanOut(Game& g) = 0;
    // The player began typing a chat line, and sent it.
    virtual void ChatTypingBegan(Game& g) = 0;
    virtual void ChatTypingEnded(Game& g) = 0;
    // The week's special event was drawn: its card is to be seen.
    virtual void WeekEventDrawn(Game& g) = 0;

    // --- The clock, the tick and the pulse ---

    // --- The week: a new game, the weekly turn, the night's opening and end ---

    // --- The calendar and weather, the command points, messages, clips and sounds ---

    // --- Raids and missions: planning, routes, timing, movement, combat ---

    // --- The network session's steps ---

    // --- The special events and the campaign's other steps ---
};

}  // namespace kav
