// Recording fakes of every service the engine uses, and FakeServices, the bundle that owns one
// of each and installs them into a game's Services. Each fake logs its calls as readable lines
// and keeps the typed state tests assert on; answers and results can be scripted.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ports/services/services.h"
#include "tests/fakes/call_log.h"
#include "tests/fakes/fake_main_window.h"
#include "tests/fakes/fake_platform.h"
#include "windows/main/window_notifications.h"

namespace kav::fakes {

class FakeOpponent : public OpponentService, public RecordingFake {
public:
    // Answers of Estimate_Raid_Size in order; no value once they run out.
    std::deque<std::optional<int>> raidSizes;

    // Adds a rectangle (left and top inside, right and bottom outside) to map region 1..9; any
    // other number throws IndexError, so a caller counting the areas from 0 fails at once.
    void AddMapAreaRect(int area, int left, int top, int right, int bottom);

    // What AI_Game_Turn does besides being recorded; nothing when empty.
    std::function<void(Game&)> onGameTurn;

    void AI_Game_Turn(Game&) override;
    void AI_Control_Fighters(Game&) override;
    std::optional<int> Estimate_Raid_Size(Game&, int raid) override;
    void Set_Target_Routes(Game&) override;
    bool PointInMapArea(int area, int x, int y) override;

private:
    struct Rect { int left, top, right, bottom; };
    std::map<int, std::vector<Rect>> regions_;
};

class FakeDisplay : public SituationDisplayService, public RecordingFake {
public:
    // Which map is shown; Switch_Maps toggles it.
    bool largeMapShown = false;

    void Setup_GUI(Game&) override;
    void Load_Map(Game&) override;
    void Switch_Maps(Game&) override;
    bool IsLargeMapShown(Game&) override;
    void Draw_Range_Circles(Game&) override;
    void Clear_History_Chart(Game&) override;
    void Update_Alert_Counts(Game&) override;
    void Get_Raid(Game&, int slot) override;
    void Get_Unit(Game&, int unit, int second) override;
    void Set_Mission_Icon(Game&, int mission) override;
    void Update_Airfield_Icons(Game&) override;
    void Show_Bomb_Burst(Game&, float x, float y) override;
    // These three run the window procedures themselves, unrecorded: the window layer calls them
    // when the rules tell it of a side, a selection or a loaded game, and a test of a rule sees
    // the windows and the selection as the game leaves them.
    void Select_Side(Game& g) override;
    void Select_Next_Unit(Game& g) override;
    void Show_Loaded_Game(Game& g, bool dayOrNightTurned) override;
};

class FakePanels : public PanelsService, public RecordingFake {
public:
    void Start_Execution(Game&) override;
    void Get_Available_Units(Game&, int slot) override;
    void View_Info(Game&) override;
    void CommandP(Game&) override;
    void EndofGame(Game&) override;
    void Start_Planning(Game&) override;
    void End_MissionPlanning(Game&) override;
    void Refresh_RaidButtons(Game&) override;
    void Exit_Planning(Game&) override;
    void Raid_GUI(Game&) override;
    void imgMTime_Click(Game&, int index) override;

    void Unit_Stats(Game&, int u) override;
    void imgAirplane_MouseDown(Game&, int i, int button) override;
    void Unit_Info(Game&) override;
    void imgUnitS_Click(Game&, int i) override;
    void Set_Selected_Status(Game&, int status, const std::vector<int>& selectedRows) override;
    void Show_City_Flak(Game&, int t) override;
};

class FakeDialogs : public DialogService, public RecordingFake {
public:
    // The player's answers in order. Once they run out the box is answered with its first
    // button ("OK" for "OK" and "OK/Cancel", "Yes" for "Yes/No"), or nothing when it has none.
    std::deque<std::string> answers;
    std::vector<AnswerBox> answerBoxes;
    std::vector<NoticeBox> notices;
    std::vector<std::vector<std::string>> newAircraftLists;

    std::string ShowAnswer(const AnswerBox& box) override;
    void ShowNotice(const NoticeBox& notice) override;
    void ShowNewAircraft(int playerSide, const std::vector<std::string>& aircraftNames) override;
    // What a save in the file window answers: true, a file was written.
    bool fileWritten = true;
    bool ShowFileWindow(bool saveMode) override;
    void ShowWarDiary(const std::string& path) override;
    void ShowPlayerSide() override;
    void ShowScenario() override;
    void ShowPlanningAssistant() override;
    void ClosePlanningAssistant() override;
    void ShowClosingScreen() override;
    void ShowScenarioWithoutWaiting() override;
    void CloseScenario() override;
    void ShowOptions() override;
    void ShowResearch() override;
    void HideNotice() override;
    // The chat window as the core left it: whether it was shown, and its incoming list.
    bool chatShown = false;
    std::vector<std::string> chatRows;
    void ShowChat(bool home) override;
    void ListChat(const std::vector<std::string>& rows) override;
    void StartChatBlink() override;
    void RefreshStatus() override;
    void ShowStatus() override;
    void UnloadNetWindows() override;
    void ShowSessionWindow(bool host) override;
    void CloseSessionWindows() override;
    // The host window's controls while a test says it is open.
    MainWindowService* OpenHostWindow() override { return hostWindow; }
    MainWindowService* hostWindow = nullptr;
};

struct SentMessage {
    int kind = 0;
    std::string text;
    bool operator==(const SentMessage&) const = default;
};

class FakeNetwork : public NetworkService, public RecordingFake {
public:
    std::vector<SentMessage> sent;

    void Send(int kind, const std::string& text) override;
    // Hands out `incoming` from the front.
    std::optional<PeerDelivery> Receive() override;
    std::deque<PeerDelivery> incoming;
    std::vector<std::string> PlayerNames() const override { return players; }
    void Leave() override;
    std::vector<std::string> players;
    // The texts sent, in order; only those of `kind` when one is given.
    std::vector<std::string> Texts(std::optional<int> kind = std::nullopt) const;
};

struct BufferState {
    std::string file;  // the last file loaded into the buffer
    bool playing = false;
    bool looping = false;
    std::optional<int> volume;
};

class FakeMedia : public MediaService, public RecordingFake {
public:
    // Sound files the layer reports missing, as the game names them.
    std::set<std::string> missingFiles;
    std::map<int, BufferState> buffers;
    // The clip the panel's player holds ("" when closed or never opened) and whether it plays.
    std::string clipFile;
    bool clipPlaying = false;
    // Every clip opened, as the main window's panel showed it at that moment: the number in the
    // surface's label ("Video -  55") and the caption. Needs the window (FakeServices sets it).
    std::vector<std::pair<int, std::string>> clipsShown;
    FakeMainWindow* panel = nullptr;

    bool SoundFileReadable(const std::string& file) override;
    void LoadSoundFile(int buffer, const std::string& file) override;
    void Play_SoundBuffer(int buffer, bool restart, bool loop) override;
    void SetBufferVolume(int buffer, int volume) override;
    void StopBuffer(int buffer) override;
    void Stop_All_Sounds() override;
    void Release_DirectSound() override;
    void OpenClip(const std::string& file) override;
    void PlayClip() override;
    void StopClip() override;
    void CloseClip() override;
};

// The developers' editors, recording what the engine asked of them.
class FakeDeveloperTools : public DeveloperToolsService, public RecordingFake {
public:
    void ShowTargetEditor(Game& g, bool modal) override;
    void Get_Target(Game& g, int index) override;
    void ShowUnitEditor(Game& g) override;
};

// Records each notification in its own log (`calls`, never the bundle's shared log) and, while
// `showOnWindows` is set, passes it on to the window layer's own WindowNotifications, so a test of
// a window sees its controls set as on screen. A test of a rule clears `showOnWindows` and checks
// the notifications, not the controls.
class FakeNotifications : public NotificationService, public RecordingFake {
public:
    bool showOnWindows = true;
    WindowNotifications windows;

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

// One fake of each service. `calls` holds every fake's log lines in the order they came.
class FakeServices {
public:
    FakeServices();
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;

    // The services of a game, pointing at these fakes: game.services = fakes.AsServices().
    Services AsServices();

    CallLog calls;
    FakeOpponent opponent;
    FakeMainWindow mainWindow;
    FakeDisplay display;
    FakePanels panels;
    FakeDialogs dialogs;
    FakeNetwork network;
    FakeMedia media;
    FakePlatform platform;
    FakeDeveloperTools developerTools;
    FakeNotifications notifications;
};

}  // namespace kav::fakes
