// The computer opponent as the game core sees it: the opponent service, answering the night
// engine's questions about the game it is handed from the opponent's own procedures. Tests and
// headless runs install it in the game's services.opponent.
#pragma once

#include <optional>

#include "ports/services/opponent_service.h"

namespace kav {

struct Game;

class ComputerOpponent : public OpponentService {
public:
    void AI_Game_Turn(Game& g) override;
    void AI_Control_Fighters(Game& g) override;
    std::optional<int> Estimate_Raid_Size(Game& g, int raid) override;
    void Set_Target_Routes(Game& g) override;
    bool PointInMapArea(int area, int x, int y) override;
};

}  // namespace kav
