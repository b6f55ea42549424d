// The recording fakes of the services other than the main window, and their bundle.
#include "tests/fakes/recording_services.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "ports/game.h"
#include "ports/numbers/checked_array.h"
#include "windows/display/loaded_game.h"
#include "windows/display/mission_panels.h"
#include "windows/display/side_look.h"

namespace kav::fakes {

// --- Opponent ---

void FakeOpponent::AddMapAreaRect(int area, int left, int top, int right, int bottom)
{
    // Only areas 1 to 9 are accepted; any other throws IndexError naming the number. Rectangles
    // add up per area, so one area can be the union of several rectangles.
    if (area < 1 || area > 9) throw IndexError("Map region out of range: " + std::to_string(area));
    regions_[area].push_back({left, top, right, bottom});
}

void FakeOpponent::AI_Game_Turn(Game& g)
{
    // The side is what tells the passes of a game with the computer on both sides apart.
    Record("AI_Game_Turn " + std::to_string(g.ComputerSide));
    // The hook runs after the line is logged, so a test's hook can act on the game as the computer
    // side would and still find "AI_Game_Turn" in the log first.
    if (onGameTurn) onGameTurn(g);
}

void FakeOpponent::AI_Control_Fighters(Game&) { Record("AI_Control_Fighters"); }

// Hands out the queued raidSizes in order, one per call, and returns nullopt once the queue is
// empty. With raidSizes {3, 5}, the calls return 3, 5, then nullopt. Every call is logged, whether
// or not a size was given.
std::optional<int> FakeOpponent::Estimate_Raid_Size(Game&, int raid)
{
    std::optional<int> size;
    if (!raidSizes.empty()) {
        size = raidSizes.front();
        raidSizes.pop_front();
    }
    Record(fmt::format("Estimate_Raid_Size {}", raid));
    return size;
}

void FakeOpponent::Set_Target_Routes(Game&) { Record("Set_Target_Routes"); }

// A query, not a change: not logged.
bool FakeOpponent::PointInMapArea(int area, int x, int y)
{
    // An area that never received a rectangle contains no point.
    auto it = regions_.find(area);
    if (it == regions_.end())
        return false;
    // The rectangles are half-open: left and top are inside, right and bottom are not. So
    // (0,0)-(10,10) contains (0,0) and (9,9) but not (10,5).
    return std::any_of(it->second.begin(), it->second.end(), [&](const Rect& r) {
        return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
    });
}

// --- Situation display ---

void FakeDisplay::Setup_GUI(Game&) { Record("Setup_GUI"); }
void FakeDisplay::Load_Map(Game&) { Record("Load_Map"); }
void FakeDisplay::Switch_Maps(Game&)
{
    Record("Switch_Maps");
    // Each switch flips largeMapShown, so two switches bring back the map that was shown before.
    largeMapShown = !largeMapShown;
}
// A query, so it is not logged.
bool FakeDisplay::IsLargeMapShown(Game&) { return largeMapShown; }
void FakeDisplay::Draw_Range_Circles(Game&) { Record("Draw_Range_Circles"); }
void FakeDisplay::Clear_History_Chart(Game&) { Record("Clear_History_Chart"); }
void FakeDisplay::Update_Alert_Counts(Game&) { Record("Update_Alert_Counts"); }
void FakeDisplay::Get_Raid(Game&, int slot) { Record(fmt::format("Get_Raid {}", slot)); }
void FakeDisplay::Get_Unit(Game&, int unit, int second) { Record(fmt::format("Get_Unit {} {}", unit, second)); }
void FakeDisplay::Set_Mission_Icon(Game&, int mission) { Record(fmt::format("Set_Mission_Icon {}", mission)); }
void FakeDisplay::Update_Airfield_Icons(Game&) { Record("Update_Airfield_Icons"); }
// The coordinates are floats, written by fmt in their shortest form.
void FakeDisplay::Show_Bomb_Burst(Game&, float x, float y) { Record(fmt::format("Show_Bomb_Burst {} {}", x, y)); }
// These three do not record anything. They call the window layer's own kav:: functions, so the
// game and main window get the same setup the game itself would do.
void FakeDisplay::Select_Side(Game& g) { kav::Select_Side(g); }
void FakeDisplay::Select_Next_Unit(Game& g) { kav::Select_Next_Unit(g); }
void FakeDisplay::Show_Loaded_Game(Game& g, bool dayOrNightTurned) { kav::Show_Loaded_Game(g, dayOrNightTurned); }

// --- Panels ---

void FakePanels::Start_Execution(Game&) { Record("Start_Execution"); }
// The panel calls below only leave a log line with their arguments.
void FakePanels::Get_Available_Units(Game&, int slot) { Record(fmt::format("Get_Available_Units {}", slot)); }
void FakePanels::View_Info(Game&) { Record("View_Info"); }
void FakePanels::Start_Planning(Game&) { Record("Start_Planning"); }
void FakePanels::End_MissionPlanning(Game&) { Record("End_MissionPlanning"); }
void FakePanels::Refresh_RaidButtons(Game&) { Record("Refresh_RaidButtons"); }
void FakePanels::Exit_Planning(Game&) { Record("Exit_Planning"); }
void FakePanels::Raid_GUI(Game&) { Record("Raid_GUI"); }
void FakePanels::imgMTime_Click(Game&, int index) { Record(fmt::format("imgMTime_Click {}", index)); }
void FakePanels::CommandP(Game&) { Record("CommandP"); }
void FakePanels::EndofGame(Game&) { Record("EndofGame"); }

void FakePanels::Unit_Stats(Game&, int u) { Record(fmt::format("Unit_Stats {}", u)); }
void FakePanels::imgAirplane_MouseDown(Game&, int i, int button) { Record(fmt::format("imgAirplane_MouseDown {} {}", i, button)); }
void FakePanels::Unit_Info(Game&) { Record("Unit_Info"); }
void FakePanels::imgUnitS_Click(Game&, int i) { Record(fmt::format("imgUnitS_Click {}", i)); }
void FakePanels::Show_City_Flak(Game&, int t) { Record(fmt::format("Show_City_Flak {}", t)); }

void FakePanels::Set_Selected_Status(Game&, int status, const std::vector<int>& selectedRows)
{
    // The rows are joined with commas and no spaces: status 1 with rows {2, 5} gives
    // "Set_Selected_Status 1 2,5". An empty row list leaves a trailing blank.
    Record(fmt::format("Set_Selected_Status {} {}", status, fmt::join(selectedRows, ",")));
}

// --- Dialogs ---

namespace {

// The answer a user would give by pressing the first button: "OK" for OK and OK/Cancel, "Yes" for
// Yes/No, and an empty answer for any other button set.
std::string FirstButton(const std::string& buttons)
{
    if (buttons == "OK" || buttons == "OK/Cancel")
        return "OK";
    if (buttons == "Yes/No")
        return "Yes";
    return {};
}

}  // namespace

// Every box is kept in answerBoxes. A queued answer, if there is one, replaces the first-button
// default, one answer per box in queue order. The line is logged after the answer is chosen.
std::string FakeDialogs::ShowAnswer(const AnswerBox& box)
{
    answerBoxes.push_back(box);
    std::string answer = FirstButton(box.buttons);
    if (!answers.empty()) {
        answer = answers.front();
        answers.pop_front();
    }
    Record(fmt::format("ShowAnswer {} {} {} {}", Quoted(box.title), Quoted(box.text), Quoted(box.buttons),
                       box.style));
    return answer;
}

void FakeDialogs::ShowNotice(const NoticeBox& notice)
{
    notices.push_back(notice);
    // A notice is logged as modal or modeless; the notice itself is kept in notices.
    Record(fmt::format("ShowNotice {} {} {}", Quoted(notice.title), Quoted(notice.text),
                       notice.modal ? "modal" : "modeless"));
}

// The names are kept in newAircraftLists; the log line gives only how many there were.
void FakeDialogs::ShowNewAircraft(int playerSide, const std::vector<std::string>& aircraftNames)
{
    newAircraftLists.push_back(aircraftNames);
    Record(fmt::format("ShowNewAircraft {} {}", playerSide, aircraftNames.size()));
}

bool FakeDialogs::ShowFileWindow(bool saveMode)
{
    // The call is recorded before fileWritten is read, so an onCall hook can "save" by setting
    // fileWritten. Load mode always returns false; save mode returns fileWritten.
    Record(fmt::format("ShowFileWindow {}", saveMode ? "save" : "load"));
    return saveMode && fileWritten;
}
void FakeDialogs::ShowWarDiary(const std::string& path) { Record("ShowWarDiary " + Quoted(path)); }
void FakeDialogs::ShowPlayerSide() { Record("ShowPlayerSide"); }
void FakeDialogs::ShowScenario() { Record("ShowScenario"); }
void FakeDialogs::ShowPlanningAssistant() { Record("ShowPlanningAssistant"); }
void FakeDialogs::ClosePlanningAssistant() { Record("ClosePlanningAssistant"); }
void FakeDialogs::ShowClosingScreen() { Record("ShowClosingScreen"); }
void FakeDialogs::ShowScenarioWithoutWaiting() { Record("ShowScenarioWithoutWaiting"); }
void FakeDialogs::CloseScenario() { Record("CloseScenario"); }
void FakeDialogs::ShowOptions() { Record("ShowOptions"); }
void FakeDialogs::ShowResearch() { Record("ShowResearch"); }
void FakeDialogs::HideNotice() { Record("HideNotice"); }
void FakeDialogs::ShowChat(bool home)
{
    // chatShown stays true until UnloadNetWindows clears it.
    chatShown = true;
    Record(home ? "ShowChat home" : "ShowChat");
}
void FakeDialogs::ListChat(const std::vector<std::string>& rows)
{
    // The whole list of rows is replaced; the log gives only the row count.
    chatRows = rows;
    Record("ListChat " + std::to_string(rows.size()));
}
void FakeDialogs::StartChatBlink() { Record("StartChatBlink"); }
void FakeDialogs::RefreshStatus() { Record("RefreshStatus"); }
void FakeDialogs::ShowStatus() { Record("ShowStatus"); }
void FakeDialogs::UnloadNetWindows()
{
    chatShown = false;
    Record("UnloadNetWindows");
}
void FakeDialogs::ShowSessionWindow(bool host) { Record(host ? "ShowSessionWindow host" : "ShowSessionWindow join"); }
void FakeDialogs::CloseSessionWindows() { Record("CloseSessionWindows"); }

// --- Network ---

void FakeNetwork::Send(int kind, const std::string& text)
{
    // Each message is stored in sent before it is logged, so an onCall hook already finds it
    // there.
    sent.push_back({kind, text});
    Record(fmt::format("Send {} {}", kind, Quoted(text)));
}

void FakeNetwork::Leave()
{
    Record("Leave");
    // The players are cleared after the line is logged.
    players.clear();
}

std::optional<PeerDelivery> FakeNetwork::Receive()
{
    // Deliveries come out in the order the test queued them, one per call. Receiving is not
    // logged.
    if (incoming.empty()) return std::nullopt;
    PeerDelivery next = std::move(incoming.front());
    incoming.pop_front();
    return next;
}

// Returns the sent texts in send order: all of them when kind is empty, otherwise only those of
// that kind.
std::vector<std::string> FakeNetwork::Texts(std::optional<int> kind) const
{
    std::vector<std::string> texts;
    for (const auto& m : sent)
        if (!kind || m.kind == *kind)
            texts.push_back(m.text);
    return texts;
}

// --- Media ---

bool FakeMedia::SoundFileReadable(const std::string& file)
{
    Record(fmt::format("SoundFileReadable {}", Quoted(file)));
    // A file counts as readable unless its exact name is in missingFiles.
    return missingFiles.count(file) == 0;
}

void FakeMedia::LoadSoundFile(int buffer, const std::string& file)
{
    // operator[] creates the buffer's entry on first use. Loading a file leaves the buffer
    // stopped.
    auto& b = buffers[buffer];
    b.file = file;
    b.playing = false;
    Record(fmt::format("LoadSoundFile {} {}", buffer, Quoted(file)));
}

void FakeMedia::Play_SoundBuffer(int buffer, bool restart, bool loop)
{
    // The restart flag appears only in the log line; the state keeps just playing and looping.
    auto& b = buffers[buffer];
    b.playing = true;
    b.looping = loop;
    Record(fmt::format("Play_SoundBuffer {} {} {}", buffer, restart ? "restart" : "resume", loop ? "loop" : "once"));
}

void FakeMedia::SetBufferVolume(int buffer, int volume)
{
    buffers[buffer].volume = volume;
    Record(fmt::format("SetBufferVolume {} {}", buffer, volume));
}

void FakeMedia::StopBuffer(int buffer)
{
    buffers[buffer].playing = false;
    Record(fmt::format("StopBuffer {}", buffer));
}

void FakeMedia::Stop_All_Sounds()
{
    // Only buffers numbered 1 to 32 are stopped; any other buffer keeps its playing flag.
    for (auto& [number, b] : buffers)
        if (number >= 1 && number <= 32)
            b.playing = false;
    Record("Stop_All_Sounds");
}

void FakeMedia::Release_DirectSound()
{
    // Releasing drops every buffer, with its file, volume and flags.
    buffers.clear();
    Record("Release_DirectSound");
}

void FakeMedia::OpenClip(const std::string& file)
{
    clipFile = file;
    clipPlaying = false;
    // The bundle points panel at its main window. From there the clip's number is read off the
    // Label2 caption "Video - N" ("Video - 12" gives 12; any other caption gives 0, as does atoi
    // on non-digits) and paired with the lblVideo caption in clipsShown.
    if (panel != nullptr) {
        const std::string label = panel->Caption(frmKAV::Label2).value_or("");
        const std::string prefix = "Video - ";
        const int number = label.starts_with(prefix) ? std::atoi(label.c_str() + prefix.size()) : 0;
        clipsShown.emplace_back(number, panel->Caption(frmKAV::lblVideo).value_or(""));
    }
    Record(fmt::format("OpenClip {}", Quoted(file)));
}

void FakeMedia::PlayClip()
{
    // Playing starts only while a clip is open; with no clip file, clipPlaying stays false.
    clipPlaying = !clipFile.empty();
    Record("PlayClip");
}

void FakeMedia::StopClip()
{
    clipPlaying = false;
    Record("StopClip");
}

void FakeMedia::CloseClip()
{
    // Closing forgets the file, so a PlayClip that follows plays nothing.
    clipFile.clear();
    clipPlaying = false;
    Record("CloseClip");
}

// --- The bundle ---

FakeServices::FakeServices()
{
    // Each listed fake also writes to the bundle's calls, so a test can read the order of calls
    // across services in one log while each fake keeps its own.
    for (RecordingFake* fake : std::initializer_list<RecordingFake*>{
             &opponent, &mainWindow, &display, &panels, &dialogs, &network, &media, &platform, &developerTools})
        fake->ShareLog(&calls);
    // OpenClip reads its captions from the main window the engine has been writing to.
    media.panel = &mainWindow;
}

Services FakeServices::AsServices()
{
    // The Services returned holds pointers to this bundle's members, so it must not outlive the
    // bundle.
    Services s;
    s.opponent = &opponent;
    s.mainWindow = &mainWindow;
    s.display = &display;
    s.panels = &panels;
    s.dialogs = &dialogs;
    s.network = &network;
    s.media = &media;
    s.platform = &platform;
    s.developerTools = &developerTools;
    s.notifications = &notifications;
    return s;
}

void FakeDeveloperTools::ShowTargetEditor(Game& g, bool modal)
{
    // Logs the game's TargetIndex at the time of the call, and " modal" only for a modal editor.
    Record("ShowTargetEditor " + std::to_string(g.TargetIndex) + (modal ? " modal" : ""));
}

void FakeDeveloperTools::Get_Target(Game&, int index) { Record("Get_Target " + std::to_string(index)); }

void FakeDeveloperTools::ShowUnitEditor(Game&) { Record("ShowUnitEditor"); }

}  // namespace kav::fakes

namespace kav::fakes {

// --- Shared by the rules of every kind ---
void FakeNotifications::WaitBegan(Game& g)
{
    // Every notification follows this order: record, then forward to the window layer when
    // showOnWindows is set. Any calls the forwarded handler makes to recorded fakes therefore land
    // after this line in the shared log.
    Record("WaitBegan");
    if (showOnWindows) windows.WaitBegan(g);
}

void FakeNotifications::WaitEnded(Game& g)
{
    Record("WaitEnded");
    if (showOnWindows) windows.WaitEnded(g);
}

// --- What the window layer keeps for itself: the map order, the chat input, the lists ---
void FakeNotifications::MapOrderEnded(Game& g)
{
    Record("MapOrderEnded");
    if (showOnWindows) windows.MapOrderEnded(g);
}

void FakeNotifications::CommandPointsRanOut(Game& g)
{
    Record("CommandPointsRanOut");
    if (showOnWindows) windows.CommandPointsRanOut(g);
}

void FakeNotifications::ChatTypingBegan(Game& g)
{
    Record("ChatTypingBegan");
    if (showOnWindows) windows.ChatTypingBegan(g);
}

void FakeNotifications::ChatTypingEnded(Game& g)
{
    Record("ChatTypingEnded");
    if (showOnWindows) windows.ChatTypingEnded(g);
}

void FakeNotifications::WeekEventDrawn(Game& g)
{
    Record("WeekEventDrawn");
    if (showOnWindows) windows.WeekEventDrawn(g);
}

// --- The clock, the tick and the pulse ---

void FakeNotifications::ClockAdvanced(Game& g)
{
    Record("ClockAdvanced");
    if (showOnWindows) windows.ClockAdvanced(g);
}

void FakeNotifications::ClockChanged(Game& g, bool dayOrNightTurned)
{
    // The flag is logged as " yes" or " no".
    Record("ClockChanged" + std::string(dayOrNightTurned ? " yes" : " no"));
    if (showOnWindows) windows.ClockChanged(g, dayOrNightTurned);
}

void FakeNotifications::ClockTicked(Game& g)
{
    Record("ClockTicked");
    if (showOnWindows) windows.ClockTicked(g);
}

void FakeNotifications::NightMachineryReset(Game& g)
{
    Record("NightMachineryReset");
    if (showOnWindows) windows.NightMachineryReset(g);
}

void FakeNotifications::NightPaused(Game& g, bool mapsStayOpen)
{
    // Whether the maps stay open is logged as " yes" or " no".
    Record("NightPaused" + std::string(mapsStayOpen ? " yes" : " no"));
    if (showOnWindows) windows.NightPaused(g, mapsStayOpen);
}

void FakeNotifications::NightResumed(Game& g)
{
    Record("NightResumed");
    if (showOnWindows) windows.NightResumed(g);
}

void FakeNotifications::NightPauseConfirmed(Game& g)
{
    Record("NightPauseConfirmed");
    if (showOnWindows) windows.NightPauseConfirmed(g);
}

void FakeNotifications::NightAtNormalSpeed(Game& g, bool playerMayChange)
{
    Record("NightAtNormalSpeed" + std::string(playerMayChange ? " yes" : " no"));
    if (showOnWindows) windows.NightAtNormalSpeed(g, playerMayChange);
}

void FakeNotifications::PulseBegan(Game& g)
{
    Record("PulseBegan");
    if (showOnWindows) windows.PulseBegan(g);
}

void FakeNotifications::TakeoffSpeedSet(Game& g)
{
    Record("TakeoffSpeedSet");
    if (showOnWindows) windows.TakeoffSpeedSet(g);
}

void FakeNotifications::FirstPulseOpened(Game& g)
{
    Record("FirstPulseOpened");
    if (showOnWindows) windows.FirstPulseOpened(g);
}

void FakeNotifications::NightMessagesOpened(Game& g)
{
    Record("NightMessagesOpened");
    if (showOnWindows) windows.NightMessagesOpened(g);
}

void FakeNotifications::MissionNotFlying(Game& g, int slot)
{
    // The slot number follows the name, as in "MissionNotFlying 3".
    Record("MissionNotFlying " + std::to_string(slot));
    if (showOnWindows) windows.MissionNotFlying(g, slot);
}

void FakeNotifications::SelectedUnitRefreshed(Game& g)
{
    Record("SelectedUnitRefreshed");
    if (showOnWindows) windows.SelectedUnitRefreshed(g);
}

void FakeNotifications::SelectedRaidRefreshed(Game& g)
{
    Record("SelectedRaidRefreshed");
    if (showOnWindows) windows.SelectedRaidRefreshed(g);
}

void FakeNotifications::PulseEnded(Game& g)
{
    Record("PulseEnded");
    if (showOnWindows) windows.PulseEnded(g);
}

// --- The week: a new game, the weekly turn, the night's opening and end ---

void FakeNotifications::NightStopped(Game& g)
{
    Record("NightStopped");
    if (showOnWindows) windows.NightStopped(g);
}

void FakeNotifications::UnitFilterCleared(Game& g)
{
    Record("UnitFilterCleared");
    if (showOnWindows) windows.UnitFilterCleared(g);
}

void FakeNotifications::TurnFileReady(Game& g)
{
    Record("TurnFileReady");
    if (showOnWindows) windows.TurnFileReady(g);
}

void FakeNotifications::NightDiaryClosed(Game& g)
{
    Record("NightDiaryClosed");
    if (showOnWindows) windows.NightDiaryClosed(g);
}

void FakeNotifications::RaidSlotsCleared(Game& g)
{
    Record("RaidSlotsCleared");
    if (showOnWindows) windows.RaidSlotsCleared(g);
}

void FakeNotifications::PhaseChanged(Game& g)
{
    Record("PhaseChanged");
    if (showOnWindows) windows.PhaseChanged(g);
}

void FakeNotifications::WeekWeatherSet(Game& g)
{
    Record("WeekWeatherSet");
    if (showOnWindows) windows.WeekWeatherSet(g);
}

void FakeNotifications::CampaignEnded(Game& g)
{
    Record("CampaignEnded");
    if (showOnWindows) windows.CampaignEnded(g);
}

void FakeNotifications::GameLeft(Game& g)
{
    Record("GameLeft");
    if (showOnWindows) windows.GameLeft(g);
}

void FakeNotifications::NewGameBegan(Game& g)
{
    Record("NewGameBegan");
    if (showOnWindows) windows.NewGameBegan(g);
}

void FakeNotifications::GameLoaded(Game& g, bool dayOrNightTurned)
{
    // Unlike ClockChanged, the flag here is logged as 1 or 0.
    Record("GameLoaded " + std::to_string(dayOrNightTurned ? 1 : 0));
    if (showOnWindows) windows.GameLoaded(g, dayOrNightTurned);
}

void FakeNotifications::WeekSummariesCleared(Game& g)
{
    Record("WeekSummariesCleared");
    if (showOnWindows) windows.WeekSummariesCleared(g);
}

void FakeNotifications::NewGameReady(Game& g)
{
    Record("NewGameReady");
    if (showOnWindows) windows.NewGameReady(g);
}

void FakeNotifications::NightClockStarted(Game& g)
{
    Record("NightClockStarted");
    if (showOnWindows) windows.NightClockStarted(g);
}

void FakeNotifications::ReplayGivenUp(Game& g)
{
    Record("ReplayGivenUp");
    if (showOnWindows) windows.ReplayGivenUp(g);
}

void FakeNotifications::TestNightDue(Game& g)
{
    Record("TestNightDue");
    if (showOnWindows) windows.TestNightDue(g);
}

void FakeNotifications::TestGameDue(Game& g)
{
    Record("TestGameDue");
    if (showOnWindows) windows.TestGameDue(g);
}

// --- The calendar and weather, the command points, messages, clips and sounds ---

void FakeNotifications::SunTimesChanged(Game& g)
{
    Record("SunTimesChanged");
    if (showOnWindows) windows.SunTimesChanged(g);
}

void FakeNotifications::WeatherChanged(Game& g)
{
    Record("WeatherChanged");
    if (showOnWindows) windows.WeatherChanged(g);
}

void FakeNotifications::CommandPointsChanged(Game& g, int points)
{
    // The new number of points follows the name.
    Record("CommandPointsChanged " + std::to_string(points));
    if (showOnWindows) windows.CommandPointsChanged(g, points);
}

void FakeNotifications::CommandPointsSpent(Game& g)
{
    Record("CommandPointsSpent");
    if (showOnWindows) windows.CommandPointsSpent(g);
}

void FakeNotifications::NewAircraftEntered(Game& g, const std::vector<std::string>& names)
{
    std::string line = "NewAircraftEntered";
    // Each name is quoted and separated by a blank; an empty list logs the bare name.
    for (const std::string& name : names) line += " " + Quoted(name);
    Record(line);
    if (showOnWindows) windows.NewAircraftEntered(g, names);
}

void FakeNotifications::MessagePosted(Game& g)
{
    Record("MessagePosted");
    if (showOnWindows) windows.MessagePosted(g);
}

void FakeNotifications::MessagesAndSpeedReset(Game& g)
{
    Record("MessagesAndSpeedReset");
    if (showOnWindows) windows.MessagesAndSpeedReset(g);
}

void FakeNotifications::ClipDue(Game& g)
{
    Record("ClipDue");
    if (showOnWindows) windows.ClipDue(g);
}

void FakeNotifications::ClipLoading(Game& g, int clip)
{
    Record("ClipLoading " + std::to_string(clip));
    if (showOnWindows) windows.ClipLoading(g, clip);
}

void FakeNotifications::ClipBegan(Game& g, const std::string& caption)
{
    // The caption is quoted, so leading and trailing blanks stay visible.
    Record("ClipBegan " + Quoted(caption));
    if (showOnWindows) windows.ClipBegan(g, caption);
}

void FakeNotifications::ClipPlaying(Game& g, int playMs)
{
    Record("ClipPlaying " + std::to_string(playMs));
    if (showOnWindows) windows.ClipPlaying(g, playMs);
}

void FakeNotifications::ClipTimeOver(Game& g)
{
    Record("ClipTimeOver");
    if (showOnWindows) windows.ClipTimeOver(g);
}

void FakeNotifications::ClipEnded(Game& g)
{
    Record("ClipEnded");
    if (showOnWindows) windows.ClipEnded(g);
}

void FakeNotifications::SoundFileMissing(Game& g, const std::string& path)
{
    Record("SoundFileMissing " + Quoted(path));
    if (showOnWindows) windows.SoundFileMissing(g, path);
}

void FakeNotifications::StatusListsChanged(Game& g)
{
    Record("StatusListsChanged");
    if (showOnWindows) windows.StatusListsChanged(g);
}

void FakeNotifications::SessionPlayersListed(Game& g, const std::vector<std::string>& names)
{
    std::string line = "SessionPlayersListed";
    // Same format as NewAircraftEntered: each player's name quoted, in the order given.
    for (const std::string& name : names) line += " " + Quoted(name);
    Record(line);
    if (showOnWindows) windows.SessionPlayersListed(g, names);
}

// --- Raids and missions: planning, routes, timing, movement, combat ---

void FakeNotifications::RaidCreated(Game& g, int slot)
{
    Record(fmt::format("RaidCreated {}", slot));
    if (showOnWindows) windows.RaidCreated(g, slot);
}

void FakeNotifications::RaidRouteChanged(Game& g, int slot)
{
    Record(fmt::format("RaidRouteChanged {}", slot));
    if (showOnWindows) windows.RaidRouteChanged(g, slot);
}

void FakeNotifications::RaidRouteCleared(Game& g, int slot)
{
    Record(fmt::format("RaidRouteCleared {}", slot));
    if (showOnWindows) windows.RaidRouteCleared(g, slot);
}

void FakeNotifications::RaidChoiceCleared(Game& g)
{
    Record("RaidChoiceCleared");
    if (showOnWindows) windows.RaidChoiceCleared(g);
}

void FakeNotifications::RoutePointPlaced(Game& g, int slot, int point)
{
    Record(fmt::format("RoutePointPlaced {} {}", slot, point));
    if (showOnWindows) windows.RoutePointPlaced(g, slot, point);
}

void FakeNotifications::RaidTimed(Game& g, int slot, const std::string& takeoff, const std::string& overTarget, const std::string& landing, int64_t miles)
{
    // The three times are logged as given, unquoted, followed by the 64-bit mileage.
    Record(fmt::format("RaidTimed {} {} {} {} {}", slot, takeoff, overTarget, landing, miles));
    if (showOnWindows) windows.RaidTimed(g, slot, takeoff, overTarget, landing, miles);
}

void FakeNotifications::RaidChosen(Game& g, int slot)
{
    Record(fmt::format("RaidChosen {}", slot));
    if (showOnWindows) windows.RaidChosen(g, slot);
}

void FakeNotifications::RaidDetected(Game& g, int slot)
{
    Record(fmt::format("RaidDetected {}", slot));
    if (showOnWindows) windows.RaidDetected(g, slot);
}

void FakeNotifications::RaidHunterLeft(Game& g, int raid)
{
    Record(fmt::format("RaidHunterLeft {}", raid));
    if (showOnWindows) windows.RaidHunterLeft(g, raid);
}

void FakeNotifications::SortieLaunched(Game& g, int unit)
{
    Record(fmt::format("SortieLaunched {}", unit));
    if (showOnWindows) windows.SortieLaunched(g, unit);
}

void FakeNotifications::AirUnitOrdered(Game& g, int unit)
{
    Record(fmt::format("AirUnitOrdered {}", unit));
    if (showOnWindows) windows.AirUnitOrdered(g, unit);
}

void FakeNotifications::SortieOnGround(Game& g, int slot)
{
    Record(fmt::format("SortieOnGround {}", slot));
    if (showOnWindows) windows.SortieOnGround(g, slot);
}

void FakeNotifications::SortieFuelChanged(Game& g, int slot)
{
    Record(fmt::format("SortieFuelChanged {}", slot));
    if (showOnWindows) windows.SortieFuelChanged(g, slot);
}

void FakeNotifications::MissionMoved(Game& g, int slot)
{
    Record(fmt::format("MissionMoved {}", slot));
    if (showOnWindows) windows.MissionMoved(g, slot);
}

void FakeNotifications::MissionLeftMaps(Game& g, int slot)
{
    Record(fmt::format("MissionLeftMaps {}", slot));
    if (showOnWindows) windows.MissionLeftMaps(g, slot);
}

void FakeNotifications::MissionIconChanged(Game& g, int slot)
{
    Record(fmt::format("MissionIconChanged {}", slot));
    if (showOnWindows) windows.MissionIconChanged(g, slot);
}

void FakeNotifications::RaidContactsReset(Game& g)
{
    Record("RaidContactsReset");
    if (showOnWindows) windows.RaidContactsReset(g);
}

void FakeNotifications::TargetBombed(Game& g, int target)
{
    Record(fmt::format("TargetBombed {}", target));
    if (showOnWindows) windows.TargetBombed(g, target);
}

void FakeNotifications::CityDamaged(Game& g, int target)
{
    Record(fmt::format("CityDamaged {}", target));
    if (showOnWindows) windows.CityDamaged(g, target);
}

void FakeNotifications::AirfieldDamaged(Game& g, int target)
{
    Record(fmt::format("AirfieldDamaged {}", target));
    if (showOnWindows) windows.AirfieldDamaged(g, target);
}

// --- The network session's steps ---

void FakeNotifications::PlayerSideAssigned(Game& g)
{
    Record("PlayerSideAssigned");
    if (showOnWindows) windows.PlayerSideAssigned(g);
}

void FakeNotifications::NetworkGameStarted(Game& g)
{
    Record("NetworkGameStarted");
    if (showOnWindows) windows.NetworkGameStarted(g);
}

void FakeNotifications::PeerPlanningDone(Game& g)
{
    Record("PeerPlanningDone");
    if (showOnWindows) windows.PeerPlanningDone(g);
}

void FakeNotifications::BothPlanningDone(Game& g)
{
    Record("BothPlanningDone");
    if (showOnWindows) windows.BothPlanningDone(g);
}

void FakeNotifications::ClientNightPrepared(Game& g)
{
    Record("ClientNightPrepared");
    if (showOnWindows) windows.ClientNightPrepared(g);
}

void FakeNotifications::PlanningClosedForNight(Game& g)
{
    Record("PlanningClosedForNight");
    if (showOnWindows) windows.PlanningClosedForNight(g);
}

void FakeNotifications::UnitSelectionRewound(Game& g)
{
    Record("UnitSelectionRewound");
    if (showOnWindows) windows.UnitSelectionRewound(g);
}

void FakeNotifications::PeerWaitOver(Game& g)
{
    Record("PeerWaitOver");
    if (showOnWindows) windows.PeerWaitOver(g);
}

void FakeNotifications::PeerNoticeWithdrawn(Game& g)
{
    Record("PeerNoticeWithdrawn");
    if (showOnWindows) windows.PeerNoticeWithdrawn(g);
}

void FakeNotifications::WaitingOnHost(Game& g)
{
    Record("WaitingOnHost");
    if (showOnWindows) windows.WaitingOnHost(g);
}

void FakeNotifications::GameFileArriving(Game& g)
{
    Record("GameFileArriving");
    if (showOnWindows) windows.GameFileArriving(g);
}

void FakeNotifications::MissionMovedByHost(Game& g, int slot)
{
    // Same format as the other slot notifications: the name, a blank, then the slot.
    Record(std::string("MissionMovedByHost") + " " + std::to_string(slot));
    if (showOnWindows) windows.MissionMovedByHost(g, slot);
}

void FakeNotifications::PhaseChangedByHost(Game& g)
{
    Record("PhaseChangedByHost");
    if (showOnWindows) windows.PhaseChangedByHost(g);
}

void FakeNotifications::NightOpenedByHost(Game& g)
{
    Record("NightOpenedByHost");
    if (showOnWindows) windows.NightOpenedByHost(g);
}

void FakeNotifications::GameSpeedChanged(Game& g)
{
    Record("GameSpeedChanged");
    if (showOnWindows) windows.GameSpeedChanged(g);
}

void FakeNotifications::AirfieldsChanged(Game& g)
{
    Record("AirfieldsChanged");
    if (showOnWindows) windows.AirfieldsChanged(g);
}

void FakeNotifications::ChatLinesChanged(Game& g)
{
    Record("ChatLinesChanged");
    if (showOnWindows) windows.ChatLinesChanged(g);
}

void FakeNotifications::ChatReceived(Game& g)
{
    Record("ChatReceived");
    if (showOnWindows) windows.ChatReceived(g);
}

void FakeNotifications::FileKeptUnderOtherName(Game& g, const std::string& what, const std::string& kept)
{
    // The two names are not quoted, and are joined by " as ".
    Record("FileKeptUnderOtherName " + what + " as " + kept);
    if (showOnWindows) windows.FileKeptUnderOtherName(g, what, kept);
}

// --- The special events and the campaign's other steps ---

}  // namespace kav::fakes
