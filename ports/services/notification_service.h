// What the rules tell the windows: a notification for each thing that happened which the player
// may have to see (the clock changed, a mission moved, a message was posted, the night began).
// The rules call them at the step where it happened and name no window control; the window layer
// implements them (windows/main/window_notifications.h) and decides which controls show it.
// The rules' tests record them (tests/fakes/recording_services.h); a headless game shows nothing
// and only passes a German e-mail turn on to its save (tools/headless/headless_services.h).
//
// Adding a notification: declare it pure here, in the section of the rules that call it, with an
// empty body in DoNothingNotifications (ports/services/do_nothing_services.h), recorded by
// FakeNotifications (tests/fakes/recording_services.h) and shown by WindowNotifications. Each
// takes the game first, as the display's procedures do, and reads what it shows from it.
#pragma once

#include <cstdint>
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
    // The clock moved on a pulse's ten minutes (ClockHour, ClockMinute, the date); the tick
    // round starts again from the top. ClockChanged follows with the new time.
    virtual void ClockAdvanced(Game& g) = 0;
    // ClockText, the date and the clock's hands are as the game now holds them; on a turn from
    // day to night or back the maps take their other pictures (the weather panel is the rules'
    // next step).
    virtual void ClockChanged(Game& g, bool dayOrNightTurned) = 0;
    // One tick of the night: TickStep moved on (1..8).
    virtual void ClockTicked(Game& g) = 0;
    // The night's machinery is reset for a new or loaded campaign or a game left: the game timer
    // stopped at TickInterval, no pause, nothing of the last game's pause or status screen.
    virtual void NightMachineryReset(Game& g) = 0;
    // The night paused on this computer (Running 0); the maps and unit panels stay open to clicks
    // when `mapsStayOpen` (the German player's own pause feature).
    virtual void NightPaused(Game& g, bool mapsStayOpen) = 0;
    // The night resumed on this computer (Running -1).
    virtual void NightResumed(Game& g) = 0;
    // The night is paused and stays so: on every tick of a paused night, and when the network
    // peer has followed the pause.
    virtual void NightPauseConfirmed(Game& g) = 0;
    // The night runs at normal speed; `playerMayChange` is false for the British player of a
    // network game, who may not change the speed.
    virtual void NightAtNormalSpeed(Game& g, bool playerMayChange) = 0;
    // A pulse began: the game timer stopped (GameTimerRuns false) while it resolves.
    virtual void PulseBegan(Game& g) = 0;
    // The first take-off set the night back to normal speed (TickInterval).
    virtual void TakeoffSpeedSet(Game& g) = 0;
    // The night's first pulse opened, before its weather is rolled.
    virtual void FirstPulseOpened(Game& g) = 0;
    // The first pulse's weather is set: the night's messages follow.
    virtual void NightMessagesOpened(Game& g) = 0;
    // Raid `slot` is neither at its base nor in the air this pulse (waiting, landed or done).
    virtual void MissionNotFlying(Game& g, int slot) = 0;
    // The pulse closes: the German player's selected Gruppe (SelectedUnit) as it now stands, and
    // the selected raid (SelectedMission) as the player may see it.
    virtual void SelectedUnitRefreshed(Game& g) = 0;
    virtual void SelectedRaidRefreshed(Game& g) = 0;
    // A pulse ended with the night going on: the game timer runs again (GameTimerRuns true).
    virtual void PulseEnded(Game& g) = 0;

    // --- The week: a new game, the weekly turn, the night's opening and end ---

    // The night's play stopped at its end: its timers and blinking status stop and the units
    // are drawn as the night left them.
    virtual void NightStopped(Game& g) = 0;
    // The unit list's filter went back to the units available (UnitFilter 0).
    virtual void UnitFilterCleared(Game& g) = 0;
    // The German e-mail player's turn is done and its file is to be saved; the rule reads
    // gameFilesSaved afterwards to learn whether it was.
    virtual void TurnFileReady(Game& g) = 0;
    // The night's war diary was closed, for the player to read.
    virtual void NightDiaryClosed(Game& g) = 0;
    // The week rolled over and every raid slot was cleared.
    virtual void RaidSlotsCleared(Game& g) = 0;
    // The game's phase changed (GamePhase): planning, the night, a replay.
    virtual void PhaseChanged(Game& g) = 0;
    // The new week's weather, moon and sun times are set.
    virtual void WeekWeatherSet(Game& g) = 0;
    // The campaign's last week is over.
    virtual void CampaignEnded(Game& g) = 0;
    // The game was left for the set-up: the night's timers stop, the pointer is the plain arrow
    // and nothing the player had open of the game stays open for the next one.
    virtual void GameLeft(Game& g) = 0;
    // A new campaign begins: the night's real-time count stops.
    virtual void NewGameBegan(Game& g) = 0;
    // A game was loaded (a file or the start campaign); `dayOrNightTurned` when its clock
    // turned day to night or back.
    virtual void GameLoaded(Game& g, bool dayOrNightTurned) = 0;
    // The weekly summaries of the campaign's history were emptied.
    virtual void WeekSummariesCleared(Game& g) = 0;
    // The new campaign's first week is set up.
    virtual void NewGameReady(Game& g) = 0;
    // The night's real-time count (NightSeconds) started.
    virtual void NightClockStarted(Game& g) = 0;
    // A recorded night could not be replayed; a fresh campaign is to follow.
    virtual void ReplayGivenUp(Game& g) = 0;
    // The developers' test series: the next night is due in a few seconds.
    virtual void TestNightDue(Game& g) = 0;
    // The developers' test series: the next game is due in a second.
    virtual void TestGameDue(Game& g) = 0;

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
    // The player's side (PlayerSide) was assigned or confirmed: the windows take that side's look,
    // and select its first Gruppe and raid.
    virtual void PlayerSideAssigned(Game& g) = 0;
    // The host started the network game: the session windows give way to the scenario.
    virtual void NetworkGameStarted(Game& g) = 0;
    // The peer ended its planning (PlanningHandover: the client's or the host's).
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
    // The game's speed (TickInterval) changed.
    virtual void GameSpeedChanged(Game& g) = 0;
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
