// What the window procedures (the command bar, the keys, the map's clicks, the notifications that
// show the rules' steps) and the Qt session windows ask of the planning and information panels of
// the main window; the rules never call them. The panels act on the game they are handed with
// each call and keep no pointer back to it.
#pragma once

#include <vector>

namespace kav {

struct Game;

class PanelsService {
public:
    virtual ~PanelsService() = default;

    // Ends the planning and opens the night: the window's own steps around the core's start of
    // the night (StartNight in rules/week/night_start.h: the first week's unbased Gruppen, the
    // autosave, the computer's planning, the war diary, the first messages, the timers, the clock
    // at 1600 and the first pulse), then the panels' first selection.
    virtual void Start_Execution(Game& g) = 0;
    // Refreshes the raid planner's lists of available and assigned squadrons for a raid slot,
    // releasing squadrons that can no longer fly the route; 0 does nothing.
    virtual void Get_Available_Units(Game& g, int slot) = 0;
    // Shows the information list chosen by the window layer's `InfoListKind` (windows/display/window_state.h).
    virtual void View_Info(Game& g) = 0;
    // Shows the week's command points and event and applies the shown event's effects.
    virtual void CommandP(Game& g) = 0;
    // From week 45 shows the campaign status screen; earlier it does nothing.
    virtual void EndofGame(Game& g) = 0;

    // --- The raid planner and the end of planning ---
    // Opens the raid planner on an empty selection.
    virtual void Start_Planning(Game& g) = 0;
    // Closes the raid planner and shows the planning menu again.
    virtual void End_MissionPlanning(Game& g) = 0;
    // Enables the planner's previous, next and cancel buttons while a raid with a kind exists.
    virtual void Refresh_RaidButtons(Game& g) = 0;
    // Asks to end the planning phase and, by game type, saves the e-mail turn, hands over to
    // the network peer or starts the night.
    virtual void Exit_Planning(Game& g) = 0;
    // Puts the planner into its editing state for the selected raid, once it has a target.
    virtual void Raid_GUI(Game& g) = 0;
    // The planner's take-off buttons: 0 one pulse earlier, 1 one pulse later.
    virtual void imgMTime_Click(Game& g, int index) = 0;
    // --- The unit panel's and the information list's steps that the main window's keys and
    // map clicks repeat ---
    // Sets the unit panel's status and command buttons for unit u.
    virtual void Unit_Stats(Game& g, int u) = 0;
    // Staffel i (1..4) of the current unit chosen, as a press of `button` (1 left, 2 right) on
    // its picture.
    virtual void imgAirplane_MouseDown(Game& g, int i, int button) = 0;
    // Rebuilds the information window's unit list.
    virtual void Unit_Info(Game& g) = 0;
    // Unit panel command i (0..6), as a click on its button.
    virtual void imgUnitS_Click(Game& g, int i) = 0;
    // Sets every unit of the unit list's selected rows (list indexes, 0 the first) to `status`
    // (0 Alert, 1 Training, 2 Rest), as the status chooser does, and leaves the last changed row
    // selected.
    virtual void Set_Selected_Status(Game& g, int status, const std::vector<int>& selectedRows) = 0;
    // The flak captions of city t: its flak points, the reserve and the flak in transit.
    virtual void Show_City_Flak(Game& g, int t) = 0;
};

}  // namespace kav
