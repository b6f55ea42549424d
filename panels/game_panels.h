// The panels the engine calls through PanelsService, over the information window's procedures.
// The raid planner's calls keep the do-nothing behaviour until the planner lands.
#pragma once

#include "engine/services/do_nothing_services.h"

namespace kav {

class GamePanels : public DoNothingPanels {
public:
    void View_Info(Game& g) override;
    void CommandP(Game& g) override;
    void EndofGame(Game& g) override;

    void Unit_Stats(Game& g, int u) override;
    void imgAirplane_MouseDown(Game& g, int i, int button) override;
    void Unit_Info(Game& g) override;
    void imgUnitS_Click(Game& g, int i) override;
    void Set_Selected_Status(Game& g, int status, const std::vector<int>& selectedRows) override;
    void Show_City_Flak(Game& g, int t) override;
};

}  // namespace kav
