// What the game engine asks of the planning and information panels of the main window.
// The panels hold the game and act on its records.
#pragma once

namespace kav {

class PanelsService {
public:
    virtual ~PanelsService() = default;

    // Opens the night: the war diary and its header, the first messages, the timers, the
    // clock at 1600 and the first pulse.
    virtual void Start_Execution() {}
    // Refreshes the raid planner's lists of available and assigned squadrons for a raid slot,
    // releasing squadrons that can no longer fly the route; 0 does nothing.
    virtual void Get_Available_Units(int slot) {}
    // Shows the information list chosen by the game's `InfoListKind` (5: the special events).
    virtual void View_Info() {}
    // Shows the week's command points and event and applies the shown event's effects.
    virtual void CommandP() {}
    // From week 45 shows the campaign status screen; earlier it does nothing.
    virtual void EndofGame() {}
    // Records whether the main force carried the demanded number of bombers to the demanded
    // target.
    virtual void IsPellbrook_Happy() {}
    // The morale check of the planning exit. True when the check is passed.
    virtual bool Check_MoralFibre() { return true; }
};

}  // namespace kav
