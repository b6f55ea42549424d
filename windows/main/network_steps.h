// What the main window shows of a network session's steps: the status label under the command
// bar (who is ready, what is awaited), the planning panel and the menu's cover while the host
// sets the game up, the chat window, and what the client's night shows of the host's moves.
// The network rules (rules/net/, rules/savegame/file_transfer.cpp) tell what happened; these
// set the controls that show it.
#pragma once

#include <string>

namespace kav {

struct Game;

// The host started the game: the session windows close and the scenario shows, the menu
// covered until the client's night is prepared.
void Show_Network_Game_Started(Game& g);

// The peer ended its planning (PlanningHandover the client's or the host's): the status label
// says so, in green, blinking.
void Show_Peer_Planning_Done(Game& g);

// The client's night is prepared: the menu is no longer covered.
void Show_Client_Night_Prepared(Game& g);

// The client leaves planning for the night: the week's special events card, the planning panel
// and the status label go.
void Show_Planning_Closed_For_Night(Game& g);

// What the status label awaited is over: it stops blinking and goes.
void Show_Peer_Wait_Over(Game& g);

// The client waits on the host: the status label says so, blinking.
void Show_Waiting_On_Host(Game& g);

// A game file began to arrive from the peer: the status label says so, blinking.
void Show_Game_File_Arriving(Game& g);

// The host moved a mission: the British raids' icons stay above every other, and the German
// sorties are drawn afresh.
void Show_Mission_Moved_By_Host(Game& g);

// The host changed the game's phase: the panels of the phase show, the sorties drawn afresh.
void Show_Phase_Changed_By_Host(Game& g);

// The host's night began on this computer: the cities show at night, the night's clock runs.
void Show_Night_Opened_By_Host(Game& g);

// The game's speed changed to TickInterval: the game timer takes it, and the speed button and
// its blinking show whether the night runs fast.
void Show_Game_Speed(Game& g);

// The chat's lines changed: the chat window lists them.
void Show_Chat_Lines(Game& g);

// A chat line came from the peer: the chat window opens by the main window, lists it and blinks.
void Show_Chat_Received(Game& g);

// A file the peer sent or asked for took the free name `kept`: the player is told in a box, with
// `what` it is and that it lies beside the file of the name asked for.
void Show_File_Kept_Under_Other_Name(Game& g, const std::string& what, const std::string& kept);

}  // namespace kav
