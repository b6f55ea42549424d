// What the game engine asks of the computer opponent. The opponent acts on the game it is handed
// with each call and keeps no pointer back to it.
#pragma once

#include <optional>

namespace kav {

struct Game;

class OpponentService {
public:
    virtual ~OpponentService() = default;

    // The computer's German fighter control for one pulse: assigns units to raids or patrol
    // points and gives their orders. Called once per pulse when the computer plays the Germans.
    virtual void AI_Control_Fighters(Game& g) = 0;

    // The German side's size class 1..4 of the raid in slot `raid` (31..45), or no value for an
    // aircraft count outside every class. Rolls one d6 of the game's dice.
    virtual std::optional<int> Estimate_Raid_Size(Game& g, int raid) = 0;

    // Sets every target's flight time and raid-route group. Called when a campaign starts.
    virtual void Set_Target_Routes(Game& g) = 0;

    // The point-in-region test on the opponent's map regions (`MapAreas` 0..9; regions 0..6
    // are the map areas 1..7). The engine passes a position in whole map units and never
    // creates or changes a region. An unknown region contains no point.
    virtual bool PointInMapArea(int region, int x, int y) = 0;
};

}  // namespace kav
