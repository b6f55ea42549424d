// The game's situation display: the SituationDisplayService the window procedures call, drawing
// through the main window's control catalogue. The game installs it beside the Qt main window
// (app/main.cpp), as do the tests and screenshots that show the maps; a headless runner draws no
// map and leaves the do-nothing display.
#pragma once

#include "ports/services/situation_display_service.h"

namespace kav {

class SituationDisplay : public SituationDisplayService {
public:
    void Setup_GUI(Game& g) override;
    void Load_Map(Game& g) override;
    void Switch_Maps(Game& g) override;
    bool IsLargeMapShown(Game& g) override;
    void Draw_Range_Circles(Game& g) override;
    void Clear_History_Chart(Game& g) override;
    void Update_Alert_Counts(Game& g) override;
    void Get_Raid(Game& g, int slot) override;
    void Get_Unit(Game& g, int unit, int second) override;
    void Set_Mission_Icon(Game& g, int mission) override;
    void Update_Airfield_Icons(Game& g) override;
    void Show_Bomb_Burst(Game& g, float x, float y) override;
    void Select_Side(Game& g) override;
    void Select_Next_Unit(Game& g) override;
    void Show_Loaded_Game(Game& g, bool dayOrNightTurned) override;
};

}  // namespace kav
