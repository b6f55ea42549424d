// What the rules ask of the computer opponent: its planning at the night's start, its night
// fighters' orders, its estimate of a raid's size, the targets' flight times and route groups
// when a campaign starts, and its map areas. The opponent acts on the game it is handed with
// each call and keeps no pointer back to it.
#pragma once

#include <optional>

namespace kav {

struct Game;

class OpponentService {
public:
    virtual ~OpponentService() = default;

    // The computer's planning of its side for the night, one pass for the side in ComputerSide
    // (1 or 2). Called at the start of every night of a game against the computer.
    virtual void AI_Game_Turn(Game& g) = 0;

    // The computer's German fighter control for one pulse: assigns units to raids or patrol
    // points and gives their orders. Called once per pulse when the computer plays the Germans.
    virtual void AI_Control_Fighters(Game& g) = 0;

    // The German side's size class 1..4 of the raid in slot `raid` (31..45), or no value for an
    // aircraft count outside every class. Rolls one d6 of the game's dice.
    virtual std::optional<int> Estimate_Raid_Size(Game& g, int raid) = 0;

    // Sets every target's flight time and raid-route group. Called when a campaign starts.
    virtual void Set_Target_Routes(Game& g) = 0;

    // Whether map region `area` holds the point (x, y) in whole map units. Regions are numbered
    // 1..9: 1..7 the map areas (1 England), 8 and 9 the no-pursuit zones. A point on a border
    // between two areas belongs to one of them only. Any other number holds no point. A caller
    // that looks through areas 1..7 keeps its own rule for which one it takes.
    virtual bool PointInMapArea(int area, int x, int y) = 0;
};

}  // namespace kav
