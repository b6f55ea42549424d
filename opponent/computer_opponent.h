// The computer opponent as the game core sees it: the opponent service of one game, answering
// the night engine's questions from the opponent's own procedures. Tests and headless runs
// install it in the game's services.opponent.
#pragma once

#include <optional>

#include "engine/services/opponent_service.h"

namespace kav {

struct Game;

class ComputerOpponent : public OpponentService {
public:
    explicit ComputerOpponent(Game& g) : g_(g) {}

    void AI_Control_Fighters() override;
    std::optional<int> Estimate_Raid_Size(int raid) override;
    void Set_Target_Routes() override;
    bool PointInMapArea(int area, int x, int y) override;

private:
    Game& g_;
};

}  // namespace kav
