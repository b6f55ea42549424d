// What the window procedures and the developers' tool bar ask of the situation display: the
// procedures that draw the game state on the main window; the rules never call them, they tell
// the window layer what happened (notification_service.h). The display reads what it draws from
// the game handed with each call; the arithmetic of its coordinates is in
// ports/controls/window_layout.h.
#pragma once

namespace kav {

struct Game;

class SituationDisplayService {
public:
    virtual ~SituationDisplayService() = default;

    // Arranges the panels and buttons for the current game phase and player side.
    virtual void Setup_GUI(Game& g) = 0;
    // Loads the day or night map pictures and places the overview frame and clock.
    virtual void Load_Map(Game& g) = 0;
    // Toggles between the large map and the overview map.
    virtual void Switch_Maps(Game& g) = 0;
    // True while the large map is the one shown.
    virtual bool IsLargeMapShown(Game& g) = 0;
    virtual void Draw_Range_Circles(Game& g) = 0;
    // Clears the chart markers and the drawing of the campaign chart. The week summaries it draws
    // from are the core's to empty.
    virtual void Clear_History_Chart(Game& g) = 0;
    // Shows the counts of German units on the ground, on a mission and otherwise.
    virtual void Update_Alert_Counts(Game& g) = 0;
    // Fills the raid information panel for the raid in slot 31..45; other slots do nothing.
    virtual void Get_Raid(Game& g, int slot) = 0;
    // Selects a unit of the player's side and fills the unit panel; `second` is not read.
    virtual void Get_Unit(Game& g, int unit, int second) = 0;
    // Chooses and loads a mission's icons on both maps; slots outside 1..45 do nothing.
    virtual void Set_Mission_Icon(Game& g, int mission) = 0;
    virtual void Update_Airfield_Icons(Game& g) = 0;
    // Shows the bomb burst at a large-map point on both maps for a moment.
    virtual void Show_Bomb_Burst(Game& g, float x, float y) = 0;

    // The window procedures that a rule runs in the middle of its steps: the main window's look
    // for the side played (with its first Gruppe and raid selected) and the step to the next
    // Gruppe of the unit filter.
    virtual void Select_Side(Game& g) = 0;
    virtual void Select_Next_Unit(Game& g) = 0;
    // The windows of a game just loaded, the maps' targets, the clock (with the maps' pictures and
    // the weather panel when the loaded clock turned day to night or back), the message list and
    // the raid panel: the step between a load and telling the peer.
    virtual void Show_Loaded_Game(Game& g, bool dayOrNightTurned) = 0;
};

}  // namespace kav
