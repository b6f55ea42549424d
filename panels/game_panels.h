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
};

}  // namespace kav
