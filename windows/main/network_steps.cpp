// What the main window shows of a network session's steps (see network_steps.h).
#include "windows/main/network_steps.h"

#include <cstdint>
#include <string>

#include "ports/controls/answer_box.h"
#include "ports/controls/main_window.h"
#include "ports/controls/pictures.h"
#include "ports/game.h"
#include "ports/records/mission.h"
#include "ports/records/tick_lengths.h"
#include "rules/net/chat.h"
#include "rules/savegame/file_transfer.h"
#include "windows/panels/info_window.h"

namespace kav {
namespace {

// Pure green, the status label's back colour once the peer has finished planning.
constexpr uint32_t kReadyGreen = Rgb(0, 255, 0);

// Shared by the two waiting captions: it starts the status label's blink timer and sets the text,
// and leaves the label's colour and visibility as they are.
void ShowStatus(Game& g, const std::string& caption)
{
    WindowControls window = MainWindow(g);
    window.SetTimerEnabled(frmKAV::tmrMPStatus, true);
    window.SetCaption(frmKAV::lblMPStatus, caption);
}

}  // namespace

// The planning panel takes clicks again and the session windows close before the cover goes up.
// The scenario is shown without waiting, so this procedure returns at once.
void Show_Network_Game_Started(Game& g)
{
    WindowControls window = MainWindow(g);
    window.SetEnabled(frmKAV::picPlanning, true);
    g.services.dialogs->CloseSessionWindows();
    window.SetVisible(frmKAV::imgMenuOff, true);
    // Raising the cover after showing it puts it above the menu's buttons, so it can cover them.
    window.BringToFront(frmKAV::imgMenuOff);
    g.services.dialogs->ShowScenarioWithoutWaiting();
}

void Show_Peer_Planning_Done(Game& g)
{
    WindowControls window = MainWindow(g);
    // ClientDone gives "Client is Ready..."; any other handover value gives "Host is Ready...".
    window.SetCaption(frmKAV::lblMPStatus, g.PlanningHandover == PlanningHandoverCode::ClientDone ? "Client is Ready..." : "Host is Ready...");
    window.SetBackColour(frmKAV::lblMPStatus, kReadyGreen);
    window.SetTimerEnabled(frmKAV::tmrMPStatus, true);
}

// Hides the cover that Show_Network_Game_Started put over the menu.
void Show_Client_Night_Prepared(Game& g) { MainWindow(g).SetVisible(frmKAV::imgMenuOff, false); }

void Show_Planning_Closed_For_Night(Game& g)
{
    CloseSpecialEventsCard(g);
    MainWindow(g).SetVisible(frmKAV::picPlanning, false);
    // Stopping the blink and hiding the label are left to Show_Peer_Wait_Over, so both paths end
    // the label the same way.
    Show_Peer_Wait_Over(g);
}

void Show_Peer_Wait_Over(Game& g)
{
    WindowControls window = MainWindow(g);
    // This undoes the blink timer that ShowStatus and Show_Peer_Planning_Done start, and hides the
    // label they set.
    window.SetTimerEnabled(frmKAV::tmrMPStatus, false);
    window.SetVisible(frmKAV::lblMPStatus, false);
}

void Show_Waiting_On_Host(Game& g) { ShowStatus(g, "Waiting on Host..."); }

void Show_Game_File_Arriving(Game& g) { ShowStatus(g, "Receiving Game Data..."); }

void Show_Mission_Moved_By_Host(Game& g)
{
    WindowControls window = MainWindow(g);
    // The loop covers FirstRaidSlot to LastRaidSlot inclusive. Only British missions with Activity
    // above 0 are raised, and imgMission2 is raised last, so it ends up on top of its pair.
    for (int raid = FirstRaidSlot; raid <= LastRaidSlot; ++raid) {
        if (g.Missions[raid].Side == SideCode::British && g.Missions[raid].Activity > 0) {
            window.BringToFront(frmKAV::imgMission[raid]);
            window.BringToFront(frmKAV::imgMission2[raid]);
        }
    }
    // The German sorties are redrawn once, after every raid icon has been raised.
    g.services.mainWindow->Draw_SUnits();
}

void Show_Phase_Changed_By_Host(Game& g)
{
    g.services.display->Setup_GUI(g);
    // Redrawing after Setup_GUI puts the sorties on the new phase's layout.
    g.services.mainWindow->Draw_SUnits();
}

void Show_Night_Opened_By_Host(Game& g)
{
    g.services.mainWindow->Show_Cities(0);
    MainWindow(g).SetTimerEnabled(frmKAV::tmrTime, true);
}

void Show_Game_Speed(Game& g)
{
    WindowControls window = MainWindow(g);
    // Example: an interval of 0, kDeveloperTickMs or kFastTickMs shows the fast picture and starts
    // the blink. kNormalTickMs shows the normal picture and stops the blink. Any other interval
    // only resets the game timer and leaves the button as it was.
    const int interval = g.TickInterval;
    window.SetTimerInterval(frmKAV::tmrGame, interval);
    if (interval == 0 || interval == kDeveloperTickMs || interval == kFastTickMs) {
        window.SetPicture(frmKAV::imgMMenu[CommandButton::Speed], Picture::SpeedFast);
        window.SetTimerEnabled(frmKAV::tmrGSpeed, true);
    } else if (interval == kNormalTickMs) {
        window.SetPicture(frmKAV::imgMMenu[CommandButton::Speed], Picture::SpeedNormal);
        window.SetTimerEnabled(frmKAV::tmrGSpeed, false);
    }
}

// ChatRows builds the rows again on each call, so the list always holds every current line.
void Show_Chat_Lines(Game& g) { g.services.dialogs->ListChat(ChatRows(g)); }

void Show_Chat_Received(Game& g)
{
    // The window opens before it is filled, and it blinks only once the new line is listed.
    g.services.dialogs->ShowChat(true);
    Show_Chat_Lines(g);
    g.services.dialogs->StartChatBlink();
}

void Show_File_Kept_Under_Other_Name(Game& g, const std::string& what, const std::string& kept)
{
    // A single OK button; the text is composed from `what` and `kept` by KeptNameText.
    ShowAnswerBox(g, "  Kavrolund Multiplayer", KeptNameText(what, kept), "OK", 1);
}

}  // namespace kav
