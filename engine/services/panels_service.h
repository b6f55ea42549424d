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
};

}  // namespace kav
