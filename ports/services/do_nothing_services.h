// The do-nothing implementation of every service: what a game uses until a front end, an
// opponent or a test installs its own. They keep no state, so every game in the process shares
// one instance of each (DoNothing<...>()).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ports/services/developer_tools_service.h"
#include "ports/services/dialog_service.h"
#include "ports/services/main_window_service.h"
#include "ports/services/media_service.h"
#include "ports/services/network_service.h"
#include "ports/services/notification_service.h"
#include "ports/services/opponent_service.h"
#include "ports/services/panels_service.h"
#include "ports/services/platform_service.h"
#include "ports/services/situation_display_service.h"

namespace kav {

// Stands in for the computer opponent: its turn, its fighter control and its route setting each
// return at once without touching the game passed in.
class DoNothingOpponent : public OpponentService {
public:
    void AI_Game_Turn(Game&) override {}
    void AI_Control_Fighters(Game&) override {}
    // No estimate at all, std::nullopt, for any raid number, so a caller has to take its own
    // course whenever no figure comes back.
    std::optional<int> Estimate_Raid_Size(Game&, int) override { return std::nullopt; }
    void Set_Target_Routes(Game&) override {}
    // Every point counts as outside every map area, whatever the coordinates and area number.
    bool PointInMapArea(int, int, int) override { return false; }
};

// Drops every draw, move, list and timer call by control name and index. Every read answers 0, so
// a caller that places one control by another's Left, Top, Width or Height gets 0 for each, and
// colours read back as 0.
class DoNothingMainWindow : public MainWindowService {
public:
    void Load_Cursor(int) override {}
    void Show_Cities(int) override {}
    void Draw_SUnits() override {}
    void imgMMenu_Click(int) override {}
    void imgExit_Click(int) override {}
    void lblAlert_Click(int) override {}
    void Draw_RangeRing(int) override {}
    void SetCaption(std::string_view, int, const std::string&) override {}
    void SetPicture(std::string_view, int, int) override {}
    void LoadPicture(std::string_view, int, const std::string&) override {}
    void Move(std::string_view, int, int, int) override {}
    void SetSize(std::string_view, int, int, int) override {}
    void SetVisible(std::string_view, int, bool) override {}
    void SetEnabled(std::string_view, int, bool) override {}
    void BringToFront(std::string_view, int) override {}
    void SendToBack(std::string_view, int) override {}
    void SetToolTip(std::string_view, int, const std::string&) override {}
    void SetBackColour(std::string_view, int, uint32_t) override {}
    void SetBorderColour(std::string_view, int, uint32_t) override {}
    void SetForeColour(std::string_view, int, uint32_t) override {}
    void SetAlignment(std::string_view, int, TextAlignment) override {}
    void Draw(std::string_view, int, const Figure&) override {}
    void ClearDrawing(std::string_view, int) override {}
    void SetLine(std::string_view, int, int, int, int, int) override {}
    void ListClear(std::string_view, int) override {}
    void ListAddItem(std::string_view, int, const std::string&) override {}
    void ListSelect(std::string_view, int, int) override {}
    void ListSetItem(std::string_view, int, int, const std::string&) override {}
    void SetTimerEnabled(std::string_view, bool) override {}
    void SetTimerInterval(std::string_view, int) override {}
    uint32_t BackColour(std::string_view, int) override { return 0; }
    uint32_t ForeColour(std::string_view, int) override { return 0; }
    int Width(std::string_view, int) override { return 0; }
    int Height(std::string_view, int) override { return 0; }
    int Left(std::string_view, int) override { return 0; }
    int Top(std::string_view, int) override { return 0; }
};

// Shows nothing of the situation: map loading, icons, range circles and bomb bursts are all
// dropped.
class DoNothingDisplay : public SituationDisplayService {
public:
    void Setup_GUI(Game&) override {}
    void Load_Map(Game&) override {}
    void Switch_Maps(Game&) override {}
    // The large map counts as never shown, whatever was switched.
    bool IsLargeMapShown(Game&) override { return false; }
    void Draw_Range_Circles(Game&) override {}
    void Clear_History_Chart(Game&) override {}
    void Update_Alert_Counts(Game&) override {}
    void Get_Raid(Game&, int) override {}
    void Get_Unit(Game&, int, int) override {}
    void Set_Mission_Icon(Game&, int) override {}
    void Update_Airfield_Icons(Game&) override {}
    void Show_Bomb_Burst(Game&, float, float) override {}
    void Select_Side(Game&) override {}
    void Select_Next_Unit(Game&) override {}
    void Show_Loaded_Game(Game&, bool) override {}
};

// Every panel step, from planning to the end of the game, returns at once and changes nothing in
// the game.
class DoNothingPanels : public PanelsService {
public:
    void Start_Execution(Game&) override {}
    void Get_Available_Units(Game&, int) override {}
    void View_Info(Game&) override {}
    void CommandP(Game&) override {}
    void EndofGame(Game&) override {}
    // With nobody to ask, the check is passed.
    void Start_Planning(Game&) override {}
    void End_MissionPlanning(Game&) override {}
    void Refresh_RaidButtons(Game&) override {}
    void Exit_Planning(Game&) override {}
    void Raid_GUI(Game&) override {}
    void imgMTime_Click(Game&, int) override {}

    void Unit_Stats(Game&, int) override {}
    void imgAirplane_MouseDown(Game&, int, int) override {}
    void Unit_Info(Game&) override {}
    void imgUnitS_Click(Game&, int) override {}
    void Set_Selected_Status(Game&, int, const std::vector<int>&) override {}
    void Show_City_Flak(Game&, int) override {}
};

// Shows no box or window. A modal call therefore returns at once, with the answers below in place
// of a player's choice.
class DoNothingDialogs : public DialogService {
public:
    // The empty text, the same answer DialogService gives for a box closed with its close mark, so
    // it is never "OK", "Yes", "Cancel" or "No".
    std::string ShowAnswer(const AnswerBox&) override { return {}; }
    void ShowNotice(const NoticeBox&) override {}
    void ShowNewAircraft(int, const std::vector<std::string>&) override {}
    // False: no file counts as written, whichever mode was asked for.
    bool ShowFileWindow(bool) override { return false; }
    void ShowWarDiary(const std::string&) override {}
    void ShowPlayerSide() override {}
    void ShowScenario() override {}
    void ShowPlanningAssistant() override {}
    void ClosePlanningAssistant() override {}
    void ShowClosingScreen() override {}
    void ShowScenarioWithoutWaiting() override {}
    void CloseScenario() override {}
    void ShowOptions() override {}
    void ShowResearch() override {}
    void HideNotice() override {}
    void ShowChat(bool) override {}
    void ListChat(const std::vector<std::string>&) override {}
    void StartChatBlink() override {}
    void RefreshStatus() override {}
    void ShowStatus() override {}
    void UnloadNetWindows() override {}
    void ShowSessionWindow(bool) override {}
    void CloseSessionWindows() override {}
    // Null, which the interface allows and which callers must already handle as no host window
    // being open.
    MainWindowService* OpenHostWindow() override { return nullptr; }
};

// A session of nobody: what is sent goes nowhere and nothing ever arrives.
class DoNothingNetwork : public NetworkService {
public:
    void Send(int, const std::string&) override {}
    // Nothing ever arrives, so a loop that polls until std::nullopt ends on its first call.
    std::optional<PeerDelivery> Receive() override { return std::nullopt; }
    // No players, so a list built from these names is empty.
    std::vector<std::string> PlayerNames() const override { return {}; }
    void Leave() override {}
};

// Plays and loads nothing; only the readability check answers other than with silence.
class DoNothingMedia : public MediaService {
public:
    // Without a sound layer every file counts as there, so a game without one starts.
    bool SoundFileReadable(const std::string&) override { return true; }
    void LoadSoundFile(int, const std::string&) override {}
    void Play_SoundBuffer(int, bool, bool) override {}
    void SetBufferVolume(int, int) override {}
    void StopBuffer(int) override {}
    void Stop_All_Sounds() override {}
    void Release_DirectSound() override {}
    void OpenClip(const std::string&) override {}
    void PlayClip() override {}
    void StopClip() override {}
    void CloseClip() override {}
};

// A platform with no time, no host name and no way to open anything outside the program.
class DoNothingPlatform : public PlatformService {
public:
    // Returns at once: no real time passes, whatever the number of milliseconds asked for.
    void Wait_Ms(double) override {}
    // The clock always stands at 0, so the difference of any two readings is 0 and a time-out
    // measured with it never runs out.
    int64_t NowMs() override { return 0; }
    // A default-constructed LocalDateTime, the same value on every call.
    LocalDateTime Now() override { return {}; }
    std::string ComputerName() override { return {}; }
    // The current folder, so a relative path joined to it resolves against the process's working
    // directory.
    std::string InstallationFolder() override { return "."; }
    // False: no document is ever opened.
    bool OpenDocument(const std::string&) override { return false; }
    void OpenMailClient() override {}
};

// The developers' editors never open, and a target stepping with none open has nothing to load.
class DoNothingDeveloperTools : public DeveloperToolsService {
public:
    void ShowTargetEditor(Game&, bool) override {}
    void Get_Target(Game&, int) override {}
    void ShowUnitEditor(Game&) override {}
};

// Hears every event the rules announce and ignores it; the headings group the events by the part
// of the game that raises them.
class DoNothingNotifications : public NotificationService {
public:
    // --- Shared by the rules of every kind ---
    void WaitBegan(Game&) override {}
    void WaitEnded(Game&) override {}

    // --- What the window layer keeps for itself: the map order, the chat input, the lists ---
    void MapOrderEnded(Game&) override {}
    void CommandPointsRanOut(Game&) override {}
    void ChatTypingBegan(Game&) override {}
    void ChatTypingEnded(Game&) override {}
    void WeekEventDrawn(Game&) override {}

    // --- The clock, the tick and the pulse ---
    void ClockAdvanced(Game&) override {}
    // The bool argument is ignored like every other argument of these events.
    void ClockChanged(Game&, bool) override {}
    void ClockTicked(Game&) override {}
    void NightMachineryReset(Game&) override {}
    void NightPaused(Game&, bool) override {}
    void NightResumed(Game&) override {}
    void NightPauseConfirmed(Game&) override {}
    void NightAtNormalSpeed(Game&, bool) override {}
    void PulseBegan(Game&) override {}
    void TakeoffSpeedSet(Game&) override {}
    void FirstPulseOpened(Game&) override {}
    void NightMessagesOpened(Game&) override {}
    void MissionNotFlying(Game&, int) override {}
    void SelectedUnitRefreshed(Game&) override {}
    void SelectedRaidRefreshed(Game&) override {}
    void PulseEnded(Game&) override {}

    // --- The week: a new game, the weekly turn, the night's opening and end ---
    void NightStopped(Game&) override {}
    void UnitFilterCleared(Game&) override {}
    void TurnFileReady(Game&) override {}
    void NightDiaryClosed(Game&) override {}
    void RaidSlotsCleared(Game&) override {}
    void PhaseChanged(Game&) override {}
    void WeekWeatherSet(Game&) override {}
    void CampaignEnded(Game&) override {}
    void GameLeft(Game&) override {}
    void NewGameBegan(Game&) override {}
    void GameLoaded(Game&, bool) override {}
    void WeekSummariesCleared(Game&) override {}
    void NewGameReady(Game&) override {}
    void NightClockStarted(Game&) override {}
    void ReplayGivenUp(Game&) override {}
    void TestNightDue(Game&) override {}
    void TestGameDue(Game&) override {}

    // --- The calendar and weather, the command points, messages, clips and sounds ---
    void SunTimesChanged(Game&) override {}
    void WeatherChanged(Game&) override {}
    void CommandPointsChanged(Game&, int) override {}
    void CommandPointsSpent(Game&) override {}
    void NewAircraftEntered(Game&, const std::vector<std::string>&) override {}
    void MessagePosted(Game&) override {}
    void MessagesAndSpeedReset(Game&) override {}
    void ClipDue(Game&) override {}
    void ClipLoading(Game&, int) override {}
    void ClipBegan(Game&, const std::string&) override {}
    void ClipPlaying(Game&, int) override {}
    void ClipTimeOver(Game&) override {}
    void ClipEnded(Game&) override {}
    void SoundFileMissing(Game&, const std::string&) override {}
    void StatusListsChanged(Game&) override {}
    void SessionPlayersListed(Game&, const std::vector<std::string>&) override {}

    // --- Raids and missions: planning, routes, timing, movement, combat ---
    void RaidCreated(Game&, int) override {}
    void RaidRouteChanged(Game&, int) override {}
    void RaidRouteCleared(Game&, int) override {}
    void RaidChoiceCleared(Game&) override {}
    void RoutePointPlaced(Game&, int, int) override {}
    // The raid number, the three texts and the time value are all dropped together.
    void RaidTimed(Game&, int, const std::string&, const std::string&, const std::string&, int64_t) override {}
    void RaidChosen(Game&, int) override {}
    void RaidDetected(Game&, int) override {}
    void RaidHunterLeft(Game&, int) override {}
    void SortieLaunched(Game&, int) override {}
    void AirUnitOrdered(Game&, int) override {}
    void SortieOnGround(Game&, int) override {}
    void SortieFuelChanged(Game&, int) override {}
    void MissionMoved(Game&, int) override {}
    void MissionLeftMaps(Game&, int) override {}
    void MissionIconChanged(Game&, int) override {}
    void RaidContactsReset(Game&) override {}
    void TargetBombed(Game&, int) override {}
    void CityDamaged(Game&, int) override {}
    void AirfieldDamaged(Game&, int) override {}

    // --- The network session's steps ---
    void PlayerSideAssigned(Game&) override {}
    void NetworkGameStarted(Game&) override {}
    void PeerPlanningDone(Game&) override {}
    void BothPlanningDone(Game&) override {}
    void ClientNightPrepared(Game&) override {}
    void PlanningClosedForNight(Game&) override {}
    void UnitSelectionRewound(Game&) override {}
    void PeerWaitOver(Game&) override {}
    void PeerNoticeWithdrawn(Game&) override {}
    void WaitingOnHost(Game&) override {}
    void GameFileArriving(Game&) override {}
    void MissionMovedByHost(Game&, int) override {}
    void PhaseChangedByHost(Game&) override {}
    void NightOpenedByHost(Game&) override {}
    void GameSpeedChanged(Game&) override {}
    void AirfieldsChanged(Game&) override {}
    void ChatLinesChanged(Game&) override {}
    void ChatReceived(Game&) override {}
    // The two names of the kept file are dropped, so nothing tells the player where it went.
    void FileKeptUnderOtherName(Game&, const std::string&, const std::string&) override {}

    // --- The special events and the campaign's other steps ---
};

// One shared do-nothing instance of a service.
template <class Service>
Service* DoNothing()
{
    // A function-local static: created on the first call for this type, initialised once even when
    // several threads call at the same time, and destroyed at program exit. Because it defines an
    // object, Service must be a concrete, default-constructible class such as DoNothingOpponent,
    // not the abstract interface it implements.
    static Service instance;
    // The pointer is never null and stays valid for the whole run; every caller for the same type
    // gets this same object, and since it is static none may delete it.
    return &instance;
}

}  // namespace kav
