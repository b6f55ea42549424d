// The network session's windows (see session_windows.h).
#include "windows/dialogs/session_windows.h"

#include <charconv>
#include <cmath>

#include "ports/controls/answer_box.h"
#include "ports/controls/colours.h"
#include "ports/controls/main_window.h"
#include "ports/controls/pictures.h"
#include "ports/controls/session_windows_controls.h"
#include "ports/controls/sounds.h"
#include "ports/game.h"
#include "ports/numbers/fixed_text.h"
#include "ports/numbers/numeric.h"
#include "rules/files/file_helpers.h"
#include "rules/night/clock.h"
#include "rules/protocol/message_codec.h"
#include "rules/protocol/receive.h"
#include "rules/protocol/wait.h"
#include "rules/reports/sounds_and_clips.h"
#include "rules/savegame/game_file.h"
#include "rules/savegame/game_transfer.h"
#include "rules/week/new_game.h"
#include "rules/week/quit_game.h"
#include "windows/dialogs/game_setup.h"
#include "windows/display/loaded_game.h"
#include "windows/display/side_look.h"

namespace kav {
namespace {

// Step 1's labels take this colour while the details can still be edited; HostSessionOpened turns
// the IP, password and maximum labels red once the session is open.
constexpr uint32_t kGreen = Rgb(0, 255, 0);

std::string Trimmed(const std::string& text) { return std::string(Trim(text)); }

// Every box of the session windows carries the multiplayer title, and unless a caller passes other
// buttons it offers a single OK.
void SessionBox(Game& g, const std::string& text, const std::string& buttons = "OK")
{
    ShowAnswerBox(g, kMultiplayerTitle, text, buttons, 1, 1);
}

void SetPlanningEnabled(Game& g, bool enabled) { MainWindow(g).SetEnabled(frmKAV::picPlanning, enabled); }

// The window's frame: the shape over the whole window and four lines inside it.
void Frame(WindowControls w, Control<ControlKind::Shape> shape, ControlArray<ControlKind::Line, 0, 3> lines,
           Control<ControlKind::Image> close, int width, int height)
{
    // The close button sits 13 pixels in from the right edge, and the four lines form a rectangle
    // from just under the title strip down to 3 pixels above the bottom. For the host window (190
    // x 333) the close button goes to x 177, the top line runs from (2,15) to (188,15), the right
    // line lies at x 187 and the bottom line at y 330.
    w.Move(close, width - 13, 2);
    w.Move(shape, 0, 0);
    w.SetSize(shape, width, height);
    w.SetLine(lines[0], 2, 15, width - 2, 15);
    w.SetLine(lines[1], 2, 15, 2, height - 3);
    w.SetLine(lines[2], width - 3, 15, width - 3, height - 3);
    w.SetLine(lines[3], 2, height - 3, width - 3, height - 3);
}

// Opens the side step after either campaign path has the campaign in memory. Each of the two side
// lists comes back to its first entry, so a side chosen earlier does not carry over.
void OpenSideStep(WindowControls host)
{
    using namespace frmKAVHost;
    for (Control<ControlKind::Label> l : {Label5, Label6, Label8, lblAdvice}) host.SetEnabled(l, true);
    for (int i = 0; i <= 2; ++i) host.SetEnabled(lblPlayer[i], true);
    for (int i = 1; i <= 2; ++i) {
        host.SetEnabled(cboPSide[i], true);
        host.ListSelect(cboPSide[i], 0);
    }
}

}  // namespace

int MaxPlayersOf(const std::string& text)
{
    // Only text that is wholly a finite number counts. Spaces around it are trimmed, but any other
    // leftover character gives 0. For example "4x" gives 0 and "inf" gives 0. The value is then
    // rounded by RoundHalfEven and clamped: "150" gives 99, "-3" gives 0.
    const std::string t = Trimmed(text);
    double value = 0;
    const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (t.empty() || error != std::errc() || end != t.data() + t.size() || !std::isfinite(value)) return 0;
    const double whole = RoundHalfEven(value);
    return whole < 1 ? 0 : whole > 99 ? 99 : static_cast<int>(whole);
}

bool Check_Info(const HostDetails& d)
{
    // The maximum must come to at least 1 after MaxPlayersOf, so "", "0" and "abc" all fail. The
    // names are tested untrimmed, so a name of spaces alone passes.
    return !d.sessionName.empty() && MaxPlayersOf(d.maxPlayers) >= 1 && !d.hostName.empty() && !d.hostNick.empty();
}

void HostWindow_Load(Game& g, WindowControls host)
{
    using namespace frmKAVHost;
    // The host window always starts on the German side; the join window starts on the British one.
    g.PlayerSide = SideCode::German;
    Select_Side(g);
    SetPlanningEnabled(g, false);
    host.SetVisible(lstPlayers, false);
    host.SetVisible(Label1, false);
    Frame(host, shpWindow, linWindow, imgButton[0], kHostWindowWidth, kHostWindowHeight);
    host.SetPicture(imgButton[1], Picture::StartSession);
    host.SetPicture(imgButton[3], Picture::StartGameGreyed);
    host.SetPicture(imgScenario[1], Picture::NewCampaignGreyed);
    host.SetPicture(imgScenario[2], Picture::SavedGameGreyed);
    for (int i = 1; i <= 2; ++i) {
        host.SetEnabled(imgScenario[i], false);
        host.SetEnabled(cboPSide[i], false);
    }
    host.SetEnabled(imgButton[3], false);
    // Step 2 (the campaign buttons, the side lists and the file list) stays greyed out until
    // HostSessionOpened.
    for (Control<ControlKind::Label> l : {Label4, Label5, Label6, Label8, lblAdvice}) host.SetEnabled(l, false);
    for (int i = 0; i <= 2; ++i) host.SetEnabled(lblPlayer[i], false);
    host.SetEnabled(File1, false);
    host.SetVisible(File1, false);
    for (Control<ControlKind::Label> l : {lblHostNick, lblSessionName, lblIP, lblPassword, lblMaxPlayers})
        host.SetForeColour(l, kGreen);
    for (Control<ControlKind::Label> l : {Label3, txtHostNick, txtSessionName, txtIP, txtMaxPlayers, txtPassword,
                                          lblSessionName, lblHostNick, lblPassword})
        host.SetEnabled(l, true);
    host.SetEnabled(imgButton[1], true);

    // The computer's name is both the default player name and the default session name.
    g.PlayerNick = Get_Computer_Name(g);
    host.SetCaption(txtHostNick, g.PlayerNick);
    host.SetCaption(txtHostName, "Host");
    host.SetCaption(txtPassword, kHiddenPassword);
    host.SetCaption(txtMaxPlayers, "4");
    host.SetCaption(txtSessionName, g.PlayerNick);
    // The host counts alone until the player list is refreshed; HostCampaignClick refuses to go on
    // below 2.
    g.PlayerCount = 1;
    g.services.mainWindow->Load_Cursor(kDefaultPointer);
}

void HostSessionOpened(Game& g, WindowControls host)
{
    using namespace frmKAVHost;
    g.services.mainWindow->Load_Cursor(kDefaultPointer);
    // Timer1 drives HostTimer, which keeps the player list current from here on.
    host.SetTimerEnabled(Timer1, true);
    FillPlayerList(g, host, lstPlayers);
    g.InSession = true;
    host.SetVisible(lstPlayers, true);
    host.SetVisible(Label1, true);
    // The Start Session button is hidden, so a session cannot be opened twice from this window.
    host.SetVisible(imgButton[1], false);
    host.SetEnabled(lblHostNick, false);
    host.SetEnabled(lblSessionName, false);
    for (Control<ControlKind::Label> l : {lblIP, lblPassword, lblMaxPlayers}) host.SetForeColour(l, kRed);
    for (Control<ControlKind::Label> l : {Label3, txtHostNick, txtSessionName, txtIP, txtMaxPlayers, txtPassword})
        host.SetEnabled(l, false);
    host.SetEnabled(Label4, true);
    host.SetEnabled(File1, true);
    host.SetEnabled(imgScenario[1], true);
    host.SetEnabled(imgScenario[2], true);
    host.SetPicture(imgScenario[1], Picture::NewCampaign);
    host.SetPicture(imgScenario[2], Picture::SavedGame);
}

bool HostCampaignClick(Game& g, WindowControls host, int index)
{
    // The click sounds for every index. The player count is checked before the index, so even the
    // saved-game button is refused while fewer than two players are counted.
    Play_Sound(g, Sound::Click);
    if (g.PlayerCount < 2) {
        SessionBox(g, "Host cannot start a game with less than two players!");
        return false;
    }
    // Only this path returns true; the caller then shows the file list. Any index other than 1 or
    // 2 does nothing.
    if (index == 2) return true;
    if (index != 1) return false;
    SetGameFilePath(g, g.services.platform->InstallationFolder() + "/start.kav");
    // The peer is told of the new campaign before the host builds its own data from start.kav. The
    // function returns false so the file list stays hidden.
    SendToPeer(g, kLiveMessage, Outgoing<MessageCode::NewCampaign>());
    Initialize_Game_Data(g);
    New_Game(g);
    OpenSideStep(host);
    g.services.dialogs->ShowScenario();
    return false;
}

void HostSavedGameClick(Game& g, WindowControls host, const std::string& fileName)
{
    // The file list hides first, whether or not the load succeeds.
    host.SetVisible(frmKAVHost::File1, false);
    // The bare name is kept for Send_Game_Data; the full path joins the saved-games folder and the
    // name with "/".
    g.GameFileName = fileName;
    SetGameFilePath(g, g.SavedGamesFolder + "/" + fileName);
    g.services.mainWindow->Load_Cursor(kHourglass);
    const bool loaded = Load_And_Show_Game_File(g);
    // The pointer comes back before the result is checked, so a failed load does not leave the
    // hourglass.
    g.services.mainWindow->Load_Cursor(kDefaultPointer);
    // A file that cannot be read is not sent: the peer would load a campaign the host does not
    // hold.
    if (!loaded) return;
    OpenSideStep(host);
    // The saved game streams to the peer before the message that loads it there.
    Send_Game_Data(g, fileName);
    SendToPeer(g, kLiveMessage, Outgoing<MessageCode::LoadReceivedFile>().Side(g.PlayerSide));
    WindowControls main = MainWindow(g);
    main.SetTimerEnabled(frmKAV::tmrMPStatus, true);
    main.SetCaption(frmKAV::lblMPStatus, "Sending Game Data...");
    g.services.dialogs->ShowScenario();
}

void HostSideClick(Game& g, WindowControls host, int listIndex)
{
    using namespace frmKAVHost;
    // An index outside 0..2 counts as 0. With 0 the other side stays 0, the label is left as it
    // was, and the peer is still sent side 0.
    g.PlayerSide = static_cast<int16_t>(listIndex >= 0 && listIndex <= 2 ? listIndex : 0);
    int16_t other = 0;
    if (g.PlayerSide == SideCode::British) {
        other = SideCode::German;
        // lblPlayer[0] names the side left for the peer, not the host's own side.
        host.SetCaption(lblPlayer[0], "German");
    } else if (g.PlayerSide == SideCode::German) {
        other = SideCode::British;
        host.SetCaption(lblPlayer[0], "British");
    }
    SendToPeer(g, kLiveMessage, Outgoing<MessageCode::AssignSide>().Side(other));
    Select_Side(g);
    // With the header's codes, only a British/German pair sums to 3. With side 0 the sum is 0: the
    // box asks for sides and the Start Game button is not changed on this path.
    if (g.PlayerSide + other == 3) {
        host.SetPicture(imgButton[3], Picture::StartGame);
        host.SetEnabled(imgButton[3], true);
    } else {
        SessionBox(g, "Ensure both players have been assigned a side!");
    }
}

void HostStartGame(Game& g)
{
    WindowControls main = MainWindow(g);
    SetPlanningEnabled(g, true);
    if (g.PlayerSide == SideCode::British) {
        main.SetPicture(frmKAV::imgTitle, Picture::BritishTitle);
        // The selected unit follows the side: 31 for British, 1 for German. With no side chosen,
        // the title picture and the selection stay as they were.
        g.SelectedUnit = 31;
    } else if (g.PlayerSide == SideCode::German) {
        main.SetPicture(frmKAV::imgTitle, Picture::GermanTitle);
        g.SelectedUnit = 1;
    }
    // The client's settings close once for this start of the game.
    g.peerAnswers.settingsClosedTaken = false;
    SendToPeer(g, kLiveMessage, Outgoing<MessageCode::SessionControl>().SubCode(Bare(SessionControlCode::StartGame)));
    main.SetTimerEnabled(frmKAV::tmrMPStatus, true);
    main.SetCaption(frmKAV::lblMPStatus, "Waiting on Client...");
}

bool HostTimer(Game& g, WindowControls host, bool chatShown)
{
    FillPlayerList(g, host, frmKAVHost::lstPlayers);
    // The list is refreshed first, so the count is current. The chat opens only when it is not
    // already showing and a second player is counted.
    return !chatShown && g.PlayerCount > 1;
}

bool Check_Join_Info(const std::string& realName, const std::string& nickName)
{
    // The names are not trimmed, so a box holding only spaces passes.
    return !realName.empty() && !nickName.empty();
}

void JoinWindow_Load(Game& g, WindowControls join)
{
    using namespace frmKAVJoin;
    g.PlayerSide = SideCode::British;
    Select_Side(g);
    SetPlanningEnabled(g, false);
    Frame(join, shpWindow, linWindow, imgButton[0], kJoinWindowWidth, kJoinWindowHeight);
    join.SetPicture(imgButton[1], Picture::Connect);
    join.SetPicture(imgButton[2], Picture::JoinGreyed);
    // The session list, the password and the Join button wait for a search. Label8 stays hidden
    // until JoinJoined.
    for (Control<ControlKind::Label> l : {Label2, lblSessions, txtPassword, lblPassword, Label1})
        join.SetEnabled(l, false);
    join.SetEnabled(lstSessions, false);
    join.SetEnabled(imgButton[2], false);
    join.SetEnabled(lstPlayers, false);
    for (Control<ControlKind::Label> l : {lblNickName, txtNickName, Label4}) join.SetEnabled(l, true);
    join.SetVisible(Label8, false);
    g.PlayerNick = Get_Computer_Name(g);
    join.SetCaption(txtNickName, g.PlayerNick);
}

void JoinConnectPressed(Game& g, WindowControls join)
{
    using namespace frmKAVJoin;
    // The hourglass stays until JoinSessionsSearched, or a box through ShowSessionBox, brings the
    // pointer back.
    g.services.mainWindow->Load_Cursor(kHourglass);
    join.SetPicture(imgButton[1], Picture::Connected);
    join.SetEnabled(imgButton[1], false);
    for (Control<ControlKind::Label> l : {lblNickName, Label3, lblIP, Label4, Label5, txtIP}) join.SetEnabled(l, false);
}

void JoinSessionsSearched(Game& g, WindowControls join, bool found, const std::vector<std::string>& names)
{
    using namespace frmKAVJoin;
    // When the search fails, the session list and the greyed step are left untouched.
    if (!found) {
        g.services.mainWindow->Load_Cursor(kDefaultPointer);
        SessionBox(g, "Cannot find designated IP Address!");
        return;
    }
    // The names are appended without clearing the list; JoinFailed is where the list is emptied.
    for (const std::string& name : names) join.ListAddItem(lstSessions, name);
    join.SetCaption(txtRealName, "Player");
    join.SetCaption(txtNickName, g.PlayerNick);
    join.SetCaption(txtPassword, kHiddenPassword);
    g.services.mainWindow->Load_Cursor(kDefaultPointer);
    join.SetEnabled(Label2, true);
    join.SetEnabled(lblSessions, true);
    join.SetEnabled(lstSessions, true);
}

void JoinSessionPicked(WindowControls join)
{
    join.SetPicture(frmKAVJoin::imgButton[2], Picture::Join);
    join.SetEnabled(frmKAVJoin::imgButton[2], true);
}

void JoinPressed(WindowControls join)
{
    using namespace frmKAVJoin;
    // Join greys again as soon as it is pressed, so a second join cannot start while this one is
    // under way.
    join.SetPicture(imgButton[2], Picture::JoinGreyed);
    join.SetEnabled(imgButton[2], false);
    join.SetEnabled(Label2, false);
    join.SetEnabled(lblSessions, false);
    join.SetEnabled(lstSessions, false);
}

std::string JoinFlagsRefusal(uint32_t sessionFlags)
{
    // The 0x1 bit is tested first, so a session with both bits set gives "No New Players". An
    // empty string means the join may go ahead.
    if ((sessionFlags & 0x1) != 0) return "No New Players";
    if ((sessionFlags & 0x20) != 0) return "Join disabled!";
    return {};
}

void JoinJoined(Game& g, WindowControls join)
{
    using namespace frmKAVJoin;
    g.services.mainWindow->Load_Cursor(kDefaultPointer);
    join.SetCaption(Label8, "Waiting for host...");
    FillPlayerList(g, join, lstPlayers);
    // The joining player is put on the British side whatever was set before; the host assigns
    // sides later through AssignSide.
    g.InSession = true;
    g.PlayerSide = SideCode::British;
    Select_Side(g);
    g.services.display->Draw_Range_Circles(g);
    join.SetEnabled(Label1, true);
    join.SetEnabled(lstPlayers, true);
    join.SetVisible(Label8, true);
    // Timer1 drives JoinTimer, which refreshes the player list.
    join.SetTimerEnabled(Timer1, true);
}

void ShowSessionBox(Game& g, const std::string& text)
{
    // The pointer is restored before the box, so the box never shows under the hourglass.
    g.services.mainWindow->Load_Cursor(kDefaultPointer);
    SessionBox(g, text);
}

void JoinFailed(Game& g, WindowControls join, const std::string& text)
{
    using namespace frmKAVJoin;
    // The window says so before the box does.
    join.ListClear(lstSessions);
    // Only Connect and Label5 come back into use. The other controls that JoinConnectPressed
    // disabled keep their state.
    join.SetPicture(imgButton[1], Picture::Connect);
    join.SetEnabled(imgButton[1], true);
    join.SetEnabled(Label5, true);
    ShowSessionBox(g, text);
}

void JoinTimer(Game& g, WindowControls join) { FillPlayerList(g, join, frmKAVJoin::lstPlayers); }

bool AskQuitSession(Game& g, float waitMs)
{
    ShowAnswerBox(g, kMultiplayerTitle, "Are you sure you want to quit the multiplayer session?", "Yes/No", 1, 1);
    // A wait of zero or less is skipped. The answer is read from DialogAnswer after the box, and
    // anything but exactly "Yes" keeps the session going.
    if (waitMs > 0) Wait_Ms(g, waitMs);
    if (g.DialogAnswer != "Yes") return false;
    Quit_Game(g);
    return true;
}

void FillPlayerList(Game& g, WindowControls window, Control<ControlKind::List> list)
{
    // List_Players runs before the names are read. Clearing the list first keeps each timer tick
    // from repeating the names.
    List_Players(g);
    window.ListClear(list);
    const std::vector<std::string> names = g.services.network->PlayerNames();
    for (const std::string& name : names) window.ListAddItem(list, name);
}

}  // namespace kav
