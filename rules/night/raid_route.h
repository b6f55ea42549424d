// What every part of raid planning shares: which mission slots hold British raids, the speed
// they fly, the planner's game phase, and the points of a raid's route in flying order.
#pragma once

#include <array>
#include <cstdint>

#include "ports/records/mission.h"
#include "ports/records/play_state.h"

namespace kav {

struct Game;

// The older name of GamePhaseCode::RaidPlanner, kept until the content tools move to it.
inline constexpr int16_t kRaidPlannerPhase = GamePhaseCode::RaidPlanner;

// Every British raid flies at this speed in miles per hour.
inline constexpr int16_t kRaidSpeed = 170;

// A British raid lives in one of the mission slots 31..45.
constexpr bool IsRaidSlot(int slot) { return slot >= FirstRaidSlot && slot <= LastRaidSlot; }

// The raid's route in flying order: the RAF base point, W1, W2, W3, the target, R1, R2, R3 and
// the base point again. Leg k of the route runs from point k - 1 to point k.
using RaidRoute = std::array<Waypoint, 9>;
RaidRoute RaidRoutePoints(const Game& g, int slot);

}  // namespace kav
