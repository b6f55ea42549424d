// What the game engine asks of the situation display: the procedures that draw the game state
// on the main window. The display holds the game and reads what it draws from it; the
// arithmetic of its coordinates is in engine/display/window_layout.h.
#pragma once

namespace kav {

class SituationDisplayService {
public:
    virtual ~SituationDisplayService() = default;

    // Arranges the panels and buttons for the current game phase and player side.
    virtual void Setup_GUI() {}
    // Loads the day or night map pictures and places the overview frame and clock.
    virtual void Load_Map() {}
    // Toggles between the large map and the overview map.
    virtual void Switch_Maps() {}
    // True while the large map is the one shown.
    virtual bool IsLargeMapShown() { return false; }
    virtual void Draw_Range_Circles() {}
    // Clears the chart markers and the drawing of the campaign chart. The week summaries it draws
    // from are the core's to empty.
    virtual void Clear_History_Chart() {}
    // Shows the counts of German units on the ground, on a mission and otherwise.
    virtual void Update_Alert_Counts() {}
    // Fills the raid information panel for the raid in slot 31..45; other slots do nothing.
    virtual void Get_Raid(int slot) {}
    // Selects a unit of the player's side and fills the unit panel; `second` is not read.
    virtual void Get_Unit(int unit, int second) {}
    // Chooses and loads a mission's icons on both maps; indexes outside 1..200 do nothing.
    virtual void Set_Mission_Icon(int mission) {}
    virtual void Update_Airfield_Icons() {}
    // Shows the bomb burst at a large-map point on both maps for a moment.
    virtual void Show_Bomb_Burst(float x, float y) {}
};

}  // namespace kav
