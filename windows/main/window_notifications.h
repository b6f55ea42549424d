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
    void ClockAdvanced(Game& g) override;
    void ClockChanged(Game& g, bool dayOrNightTurned) override;
    void ClockTicked(Game& g) override;
    void NightMachineryReset(Game& g) override;
    void NightPaused(Game& g, bool mapsStayOpen) override;
    void NightResumed(Game& g) override;
    void NightPauseConfirmed(Game& g) override;
    void NightAtNormalSpeed(Game& g, bool playerMayChange) override;
    void PulseBegan(Game& g) override;
    void TakeoffSpeedSet(Game& g) override;
    void FirstPulseOpened(Game& g) override;
    void NightMessagesOpened(Game& g) override;
    void MissionNotFlying(Game& g, int slot) override;
    void SelectedUnitRefreshed(Game& g) override;
    void SelectedRaidRefreshed(Game& g) override;
    void PulseEnded(Game& g) override;

    // --- The week: a new game, the weekly turn, the night's opening and end ---
    void NightStopped(Game& g) override;
    void UnitFilterCleared(Game& g) override;
    void TurnFileReady(Game& g) override;
    void NightDiaryClosed(Game& g) override;
    void RaidSlotsCleared(Game& g) override;
    void PhaseChanged(Game& g) override;
    void WeekWeatherSet(Game& g) override;
    void CampaignEnded(Game& g) override;
    void GameLeft(Game& g) override;
    void NewGameBegan(Game& g) override;
    void GameLoaded(Game& g, bool dayOrNightTurned) override;
    void WeekSummariesCleared(Game& g) override;
    void NewGameReady(Game& g) override;
    void NightClockStarted(Game& g) override;
    void ReplayGivenUp(Game& g) override;
    void TestNightDue(Game& g) override;
    void TestGameDue(Game& g) override;

    // --- The calendar and weather, the command points, messages, clips and sounds ---
    void SunTimesChanged(Game& g) override;
    void WeatherChanged(Game& g) override;
    void CommandPointsChanged(Game& g, int points) override;
    void CommandPointsSpent(Game& g) override;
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
    void PlayerSideAssigned(Game& g) override;
    void NetworkGameStarted(Game& g) override;
    void PeerPlanningDone(Game& g) override;
    void BothPlanningDone(Game& g) override;
    void ClientNightPrepared(Game& g) override;
    void PlanningClosedForNight(Game& g) override;
    void UnitSelectionRewound(Game& g) override;
    void PeerWaitOver(Game& g) override;
    void PeerNoticeWithdrawn(Game& g) override;
    void WaitingOnHost(Game& g) override;
    void GameFileArriving(Game& g) override;
    void MissionMovedByHost(Game& g, int slot) override;
    void PhaseChangedByHost(Game& g) override;
    void NightOpenedByHost(Game& g) override;
    void GameSpeedChanged(Game& g) override;
    void AirfieldsChanged(Game& g) override;
    void ChatLinesChanged(Game& g) override;
    void ChatReceived(Game& g) override;
    void FileKeptUnderOtherName(Game& g, const std::string& what, const std::string& kept) override;

    // --- The special events and the campaign's other steps ---
};

}  // namespace kav
