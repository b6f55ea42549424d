// What the game engine asks of the planning and information panels of the main window.
// The panels act on the game they are handed with each call and keep no pointer back to it.
#pragma once

namespace kav {

struct Game;

class PanelsService {
public:
    virtual ~PanelsService() = default;

    // Ends the planning and opens the night: the window's own steps around the core's start of
    // the night (StartNight in engine/night/night_start.h: the first week's unbased Gruppen, the
    // autosave, the computer's planning, the war diary, the first messages, the timers, the clock
    // at 1600 and the first pulse), then the panels' first selection.
    virtual void Start_Execution(Game& g) = 0;
    // Refreshes the raid planner's lists of available and assigned squadrons for a raid slot,
    // releasing squadrons that can no longer fly the route; 0 does nothing.
    virtual void Get_Available_Units(Game& g, int slot) = 0;
    // Shows the information list chosen by the game's `InfoListKind` (5: the special events).
    virtual void View_Info(Game& g) = 0;
    // Shows the week's command points and event and applies the shown event's effects.
    virtual void CommandP(Game& g) = 0;
    // From week 45 shows the campaign status screen; earlier it does nothing.
    virtual void EndofGame(Game& g) = 0;
    // Records whether the main force carried the demanded number of bombers to the demanded
    // target.
    virtual void IsPellbrook_Happy(Game& g) = 0;
    // The morale check of the planning exit. True when the check is passed.
    virtual bool Check_MoralFibre(Game& g) = 0;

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
};

}  // namespace kav
