// The panels the engine calls through PanelsService, over the information window's procedures.
// The calls of panels still to come keep the do-nothing behaviour until they land.
#pragma once

#include "engine/services/do_nothing_services.h"

namespace kav {

class GamePanels : public DoNothingPanels {
public:
    void View_Info(Game& g) override;
};

}  // namespace kav
