// The panels the window procedures call through PanelsService: the information window's
// procedures, the raid planner and the end of planning.
#pragma once

#include "ports/services/panels_service.h"

namespace kav {

class GamePanels : public PanelsService {
public:
    void Start_Execution(Game& g) override;
    void Get_Available_Units(Game& g, int slot) override;
    void View_Info(Game& g) override;
    void CommandP(Game& g) override;
    void EndofGame(Game& g) override;
    void Start_Planning(Game& g) override;
    void End_MissionPlanning(Game& g) override;
    void Refresh_RaidButtons(Game& g) override;
    void Exit_Planning(Game& g) override;
    void Raid_GUI(Game& g) override;
    void imgMTime_Click(Game& g, int index) override;

    void Unit_Stats(Game& g, int u) override;
    void imgAirplane_MouseDown(Game& g, int i, int button) override;
    void Unit_Info(Game& g) override;
    void imgUnitS_Click(Game& g, int i) override;
    void Set_Selected_Status(Game& g, int status, const std::vector<int>& selectedRows) override;
    void Show_City_Flak(Game& g, int t) override;
};

}  // namespace kav
