// The close and size buttons of the main window's panels (see close_buttons.h).
#include "windows/main/close_buttons.h"

#include <string>

#include "ports/controls/answer_box.h"
#include "ports/controls/main_window.h"
#include "ports/controls/pictures.h"
#include "ports/controls/sounds.h"
#include "ports/game.h"
#include "ports/records/unit.h"
#include "rules/campaign/command_points.h"
#include "rules/campaign/demand_checks.h"
#include "rules/night/raid_planning.h"
#include "rules/night/raid_route_display.h"
#include "rules/protocol/local_changes.h"
#include "rules/protocol/message_codec.h"
#include "rules/reports/sounds_and_clips.h"
#include "windows/display/map_views.h"
#include "windows/display/panel_layout.h"
#include "windows/display/window_state.h"
#include "windows/panels/info_window.h"

namespace kav {

using namespace frmKAV;

namespace {

// The two leading spaces belong to the title every answer box opened from these buttons shows.
constexpr char kTitle[] = "  Kavrolund";

// Heights of the message list's window, its two frames and its list, reduced and enlarged.
struct MessageListHeights {
    int panel, frame, innerFrame, list;
};
// The values SizeMessageList sets for enlarged and reduced. The panel and outer frame share one
// height, and the list stays 2 pixels shorter than its inner frame in both (123 to 121, 58 to 56).
constexpr MessageListHeights kMessagesEnlarged{141, 141, 123, 121};
constexpr MessageListHeights kMessagesReduced{75, 75, 58, 56};

// Only heights change: each control keeps its present width, read back with Width just before
// SetSize.
void SizeMessageList(WindowControls& window, const MessageListHeights& h)
{
    window.SetSize(picMessages, window.Width(picMessages), h.panel);
    window.SetSize(Shape1, window.Width(Shape1), h.frame);
    window.SetSize(Shape2, window.Width(Shape2), h.innerFrame);
    window.SetSize(lstMessages, window.Width(lstMessages), h.list);
}

// Like SizeMessageList, this keeps the widths and sets the panel and its list to the two heights
// given; cases 9 and 10 of imgExit_Click choose the numbers.
void SizeInformationWindow(WindowControls& window, int panel, int list)
{
    window.SetSize(picInfo, window.Width(picInfo), panel);
    window.SetSize(lstInfo, window.Width(lstInfo), list);
}

// The game closes only when the box returns exactly "Yes"; any other answer leaves it running.
void AskToQuit(Game& g)
{
    if (ShowAnswerBox(g, kTitle, "Are you sure you want to quit Kavrolund?", "Yes/No", 1, 1) == "Yes")
        Closing_Screen(g);
}

// A raid whose squadrons have no aircraft ready, or one made and never given any.
bool Unmanned(const Mission& m) { return m.MissionType > 0 && m.Aircraft == 0; }

// LeaveRaidPlanner calls this for each slot that has activity but no aircraft, once the player has
// confirmed. The raid buttons are redrawn after each cancel so they match the changed slot.
void CancelUnmannedRaid(Game& g, int slot)
{
    // Squadrons given to the raid fly nothing now: they wait on alert again, as the planner's
    // Cancel leaves them, rather than committed to an empty slot for the rest of the week.
    Cancel_Raid(g, slot);
    g.services.panels->Refresh_RaidButtons(g);
}

}  // namespace

// PreviousMission records the selection before anything is cancelled. The scan over the raid slots
// can only clear RaidPlanComplete, never set it, so a flag that is already 0 still asks even when
// every raid has aircraft.
void LeaveRaidPlanner(Game& g)
{
    g.PreviousMission = g.SelectedMission;
    for (int slot = FirstRaidSlot; slot <= LastRaidSlot; ++slot) {
        if (Unmanned(g.Missions[slot])) {
            Windows(g).RaidPlanComplete = 0;
            break;
        }
    }
    if (Windows(g).RaidPlanComplete == 0) {
        // Any answer but "Yes" returns before End_MissionPlanning, so the planner stays open and
        // no raid is cancelled.
        if (ShowAnswerBox(g, kTitle, "Raid planning is incomplete - Are you sure you want to exit?", "Yes/No", 0) !=
            "Yes")
            return;
        for (int slot = FirstRaidSlot; slot <= LastRaidSlot; ++slot) {
            const Mission& m = g.Missions[slot];
            if (m.Activity > 0 && m.Aircraft == 0) CancelUnmannedRaid(g, slot);
        }
    }
    g.services.panels->End_MissionPlanning(g);
    // The map-move timer is stopped only when MapShown is 0; with the map shown it keeps running.
    if (Windows(g).MapShown == 0) MainWindow(g).SetTimerEnabled(tmrMapMove, false);
    g.services.mainWindow->Load_Cursor(kArrowPointer);
}

// Every click plays the click sound and hides the airfield and city labels first, whatever the
// index, including unhandled ones such as 2.
void imgExit_Click(Game& g, int index)
{
    Play_Sound(g, Sound::Click);
    Show_Airfield_Labels(g, 0);
    Show_City_Labels(g, 0);
    WindowControls window = MainWindow(g);
    switch (index) {
    case 0: window.SetVisible(picMenu1, false); break;
    case 1: AskToQuit(g); break;
    case 3:
        Planning_End_Checks(g, PlanningEnd::CloseButton);
        g.services.panels->Exit_Planning(g);
        break;
    // Indexes 4 and 5 are the message list's stacked enlarge and reduce pair; imgExit_MouseUp
    // swaps which of them lies in front.
    case 4: SizeMessageList(window, kMessagesEnlarged); break;
    case 5: SizeMessageList(window, kMessagesReduced); break;
    case 6: LeaveRaidPlanner(g); break;
    case 7:
    case 11: CloseInformationWindow(g); break;
    case 8: window.Service().imgMMenu_Click(CommandButton::Help); break;
    case 9:
        // The enlarged height depends on the side: 762/758 for the British player and 214/210
        // otherwise, while index 10 reduces to 72/56 for both. Each case brings the opposite
        // button forward, so the pair offers the other size next.
        if (g.PlayerSide == SideCode::British) SizeInformationWindow(window, 762, 758);
        else SizeInformationWindow(window, 214, 210);
        window.BringToFront(imgExit[10]);
        break;
    case 10:
        SizeInformationWindow(window, 72, 56);
        window.BringToFront(imgExit[9]);
        break;
    case 12:
        window.SetVisible(picVStatus, false);
        window.SetVisible(picPlanning, true);
        window.SetVisible(picOpns, true);
        window.SetVisible(picMainMenu, true);
        break;
    case 13: window.SetVisible(picPlaneData, false); break;
    default: break;
    }
}

namespace {

// The pressed and released pictures of each button.
struct ButtonPictures {
    int pressed, released;
};

// Maps a button index to its picture pair. Any index not listed (0, 2, 3, 6, 7, 11, 13 and others)
// gets the close mark.
ButtonPictures PicturesOf(int index)
{
    switch (index) {
    case 1: return {Picture::QuitButtonPressed, Picture::QuitButton};
    case 4:
    case 9: return {Picture::EnlargeMarkPressed, Picture::EnlargeMark};
    case 5:
    case 10: return {Picture::ReduceMarkPressed, Picture::ReduceMark};
    case 8: return {Picture::HelpMarkPressed, Picture::HelpMark};
    case 12: return {Picture::StatusClosePressed, Picture::StatusClose};
    default: return {Picture::CloseMarkPressed, Picture::CloseMark};
    }
}

}  // namespace

void imgExit_MouseDown(Game& g, int index)
{
    // Indexes outside the control array are ignored before imgExit[index] is touched.
    if (!imgExit.IsValid(index)) return;
    MainWindow(g).SetPicture(imgExit[index], PicturesOf(index).pressed);
}

void imgExit_MouseUp(Game& g, int index)
{
    if (!imgExit.IsValid(index)) return;
    WindowControls window = MainWindow(g);
    window.SetPicture(imgExit[index], PicturesOf(index).released);
    // Letting go of 4 brings 5 to the front, and letting go of 5 brings 4 forward, so only one of
    // the pair is clickable at a time.
    if (index == 4) window.BringToFront(imgExit[5]);
    if (index == 5) window.BringToFront(imgExit[4]);
}

}  // namespace kav
