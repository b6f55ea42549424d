// The rules of the network session's windows, apart from their widgets and sockets: the host
// window (start a session, choose the campaign, start the game) and the join window (connect,
// pick a session, join, wait for the host). The windows set their controls through the
// catalogues of ports/controls/session_windows_controls.h on the service they hand in; opening,
// searching and joining the session itself is the window's, through the transport.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ports/controls/controls.h"

namespace kav {

struct Game;

// The windows' layouts, in pixels.
inline constexpr int kHostWindowLeft = 804;
inline constexpr int kHostWindowTop = 71;
inline constexpr int kHostWindowWidth = 190;
inline constexpr int kHostWindowHeight = 333;
inline constexpr int kJoinWindowLeft = 799;
inline constexpr int kJoinWindowTop = 71;
inline constexpr int kJoinWindowWidth = 195;
inline constexpr int kJoinWindowHeight = 493;

// The title of the windows' boxes.
inline constexpr const char* kMultiplayerTitle = "  Kavrolund Multiplayer";

// What the password boxes show: never the password, which neither window holds.
inline constexpr const char* kHiddenPassword = "********";

// --- Host window ---

// The session's details as the boxes hold them when "Start a Session" is pressed.
struct HostDetails {
    std::string sessionName;
    std::string maxPlayers;
    std::string hostName;
    std::string hostNick;
};

// True when the details are complete: a session name, a maximum that is a number whose nearest
// whole number is at least 1, a host name and a player name.
bool Check_Info(const HostDetails& details);
// The maximum-players text as a whole number (0 when it is none).
int MaxPlayersOf(const std::string& text);

// The opening: the host plays German, the planning menu is disabled, step 1 is open, the boxes
// hold their defaults (the player's name is the computer's).
void HostWindow_Load(Game& g, WindowControls host);
// After the session opened: the player list shows, step 1 closes, step 2 opens.
void HostSessionOpened(Game& g, WindowControls host);
// The campaign buttons (1 new campaign, 2 saved game). A new campaign is sent and put in memory,
// then the scenario settings open; a saved game shows the file list. True when the file list is
// to show. Fewer than two players: the box, nothing else.
bool HostCampaignClick(Game& g, WindowControls host, int index);
// A saved game picked in the file list: loaded, sent to the peer, then the scenario settings.
void HostSavedGameClick(Game& g, WindowControls host, const std::string& fileName);
// A side chosen in the side list (0 None, 1 British, 2 German).
void HostSideClick(Game& g, WindowControls host, int listIndex);
// "Start Game": planning on, the side's unit, the peer told, the status label waits for the
// client. The window closes after it.
void HostStartGame(Game& g);
// The player lists refreshed (the timer); true when the chat window is to show now.
bool HostTimer(Game& g, WindowControls host, bool chatShown);

// --- Join window ---

// True when the real-name and the player-name boxes are not empty.
bool Check_Join_Info(const std::string& realName, const std::string& nickName);

void JoinWindow_Load(Game& g, WindowControls join);
// "Connect" pressed: the button and step 1 go out of use.
void JoinConnectPressed(Game& g, WindowControls join);
// The search's outcome: false for a first request that failed, which shows its box.
void JoinSessionsSearched(Game& g, WindowControls join, bool found, const std::vector<std::string>& names);
// A session picked in the list: Join comes into use.
void JoinSessionPicked(WindowControls join);
// "Join" pressed: the button and the list go out of use.
void JoinPressed(WindowControls join);
// The refusal of a session's flags before any connection (no new players, join disabled), or
// empty when they allow a join.
std::string JoinFlagsRefusal(uint32_t sessionFlags);
// Joined: "Waiting for host...", the players, the British side.
void JoinJoined(Game& g, WindowControls join);
// A box of the session windows (a refused or failed join, a session that cannot open), with
// the normal pointer back.
void ShowSessionBox(Game& g, const std::string& text);
// The host refused the join or did not answer (`text` says so, in a box): the session picked
// leaves the list, which the window fills afresh from a new search, and "Connect" is of use again
// to search later, should no session answer now.
void JoinFailed(Game& g, WindowControls join, const std::string& text);
// The players refreshed (the timer).
void JoinTimer(Game& g, WindowControls join);

// --- Both ---

// The close question, then a wait of `waitMs` (the host window's); on "Yes" the game is quit
// (Quit_Game), as the command bar's "Quit This Game" quits it. True when the player quit.
bool AskQuitSession(Game& g, float waitMs);
// The session's player names into a window's list, counting them (PlayerCount); the host
// window's labels 1 and 2 take the first two.
void FillPlayerList(Game& g, WindowControls window, Control<ControlKind::List> list);

}  // namespace kav
