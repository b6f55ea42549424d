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
#include <vector>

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

    // The week's sunset and sunrise were set (a new week, or a loaded campaign's week).
    virtual void SunTimesChanged(Game& g) = 0;
    // The weather as the player sees it changed: the week's or the night's clouds, moon and
    // light, or day turned to night. The sun times belong to the same picture.
    virtual void WeatherChanged(Game& g) = 0;
    // The player's command points now stand at `points`.
    virtual void CommandPointsChanged(Game& g, int points) = 0;
    // The player spent command points: the count calls for his eye (the teleprinter sounds too).
    virtual void CommandPointsSpent(Game& g) = 0;
    // The week's special event was drawn (or, for a loaded campaign, stands): the player reads it.
    virtual void WeekEventDrawn(Game& g) = 0;
    // Types of aircraft entered the player's side's service this week, by name.
    virtual void NewAircraftEntered(Game& g, const std::vector<std::string>& names) = 0;
    // A message was posted to the night's list (the game's MessageLines hold it).
    virtual void MessagePosted(Game& g) = 0;
    // The night's messages were cleared and the game's speed set back to normal.
    virtual void MessagesAndSpeedReset(Game& g) = 0;
    // An event clip is due for this player; until one plays, the panel's label reads an error.
    virtual void ClipDue(Game& g) = 0;
    // Clip `clip` is being loaded for the player.
    virtual void ClipLoading(Game& g, int clip) = 0;
    // The clip began: its panel shows by the player's side with `caption` under it.
    virtual void ClipBegan(Game& g, const std::string& caption) = 0;
    // The clip plays for `playMs`; after it (and a grace) the next clip may play.
    virtual void ClipPlaying(Game& g, int playMs) = 0;
    // The clip's time is over: the next clip may play.
    virtual void ClipTimeOver(Game& g) = 0;
    // The clip ended (played out or stopped by the player): its panel goes.
    virtual void ClipEnded(Game& g) = 0;
    // A sound file the game needs is missing at `path`: the program cannot start.
    virtual void SoundFileMissing(Game& g, const std::string& path) = 0;
    // The session's status lists (players, received lines) changed.
    virtual void StatusListsChanged(Game& g) = 0;
    // The session's players were counted: `names` in the session's order.
    virtual void SessionPlayersListed(Game& g, const std::vector<std::string>& names) = 0;
    // A campaign was loaded (`dayOrNightTurned`: its clock stands on the other side of dusk or dawn).
    virtual void GameLoaded(Game& g, bool dayOrNightTurned) = 0;

    // --- Raids and missions: planning, routes, timing, movement, combat ---

    // --- The network session's steps ---

    // --- The special events and the campaign's other steps ---
};

}  // namespace kav
