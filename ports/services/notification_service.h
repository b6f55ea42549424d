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

#include <cstdint>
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
    // A British raid was made in raid slot `slot` (31..45): its icons become a raid's.
    virtual void RaidCreated(Game& g, int slot) = 0;
    // The route of the raid in `slot` changed, or that raid became the one whose route is on show.
    virtual void RaidRouteChanged(Game& g, int slot) = 0;
    // No raid's route is on show any more (the night's reset, a raid cancelled, the German side looking).
    virtual void RaidRouteCleared(Game& g, int slot) = 0;
    // No raid is chosen: nothing of a raid that is gone may stay on show.
    virtual void RaidChoiceCleared(Game& g) = 0;
    // Route point `point` (10..15 for W1..R3) of the raid in `slot` was placed.
    virtual void RoutePointPlaced(Game& g, int slot, int point) = 0;
    // A raid's times were worked out: take-off, over the target and landing as clock texts ("1930"),
    // and its route's length in miles.
    virtual void RaidTimed(Game& g, int slot, const std::string& takeoff, const std::string& overTarget, const std::string& landing, int64_t miles) = 0;
    // The player stepped the chosen raid on to the raid in `slot`.
    virtual void RaidChosen(Game& g, int slot) = 0;
    // German radar found the raid in `slot` for the first time tonight.
    virtual void RaidDetected(Game& g, int slot) = 0;
    // A German sortie stopped hunting the raid in `raid` (31..45).
    virtual void RaidHunterLeft(Game& g, int raid) = 0;
    // German Gruppe `unit` was sent up on a sortie of the kind its mission record holds.
    virtual void SortieLaunched(Game& g, int unit) = 0;
    // German air unit `unit` was given an order (or asked for one).
    virtual void AirUnitOrdered(Game& g, int unit) = 0;
    // The German sortie in `slot` is not flying this pulse (waiting to take off, or down).
    virtual void SortieOnGround(Game& g, int slot) = 0;
    // The German sortie in `slot` checked its fuel: its endurance is what it has left.
    virtual void SortieFuelChanged(Game& g, int slot) = 0;
    // The formation in `slot` moved or its state changed: its place, heading and what the player may
    // see of it.
    virtual void MissionMoved(Game& g, int slot) = 0;
    // The formation in `slot` is off the maps (its slot emptied, or wound up).
    virtual void MissionLeftMaps(Game& g, int slot) = 0;
    // The side, contacts or identification of the formation in `slot` changed.
    virtual void MissionIconChanged(Game& g, int slot) = 0;
    // The raids' contacts were reset for the pulse; the raids German radar holds stay in sight.
    virtual void RaidContactsReset(Game& g) = 0;
    // Bombs fell on target `target`.
    virtual void TargetBombed(Game& g, int target) = 0;
    // Bombing destroyed part of city `target` (its size and condition hold what is left).
    virtual void CityDamaged(Game& g, int target) = 0;
    // Bombing damaged airfield `target`.
    virtual void AirfieldDamaged(Game& g, int target) = 0;

    // --- The network session's steps ---

    // --- The special events and the campaign's other steps ---
};

}  // namespace kav
