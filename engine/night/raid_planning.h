// A British raid's record-level planning: putting a raid slot into its starting state, giving
// it a target and its default route, moving one waypoint, and emptying any mission slot.
#pragma once

#include <array>
#include <cstdint>

#include "engine/records/mission.h"

namespace kav {

struct Game;

// The game phase in which the raid planner is open, or the computer lays out its raids.
inline constexpr int16_t kRaidPlannerPhase = 13;

// Every British raid flies at this speed in miles per hour.
inline constexpr int16_t kRaidSpeed = 170;

// A British raid lives in one of the mission slots 31..45.
constexpr bool IsRaidSlot(int slot) { return slot >= FirstRaidSlot && slot <= LastRaidSlot; }

// The raid's route in flying order: the RAF base point, W1, W2, W3, the target, R1, R2, R3 and
// the base point again. Leg k of the route runs from point k - 1 to point k.
using RaidRoute = std::array<Waypoint, 9>;
RaidRoute Raid_Route_Points(const Game& g, int slot);

// Puts a raid slot (31..45) into its starting state at the RAF base point. Other slots are
// refused.
void New_Raid(Game& g, int slot);

// Aims the raid at a target (1..100) and gives it its default route, then shows the route.
// A target outside 1..100 changes nothing.
void Plot_Initial_Route(Game& g, int slot, int target);

// Moves waypoint `point` (10..15 for W1..R3) to (x, y) while the raid planner is open, tells a
// network peer and re-times the raid. Outside the planner nothing changes. The pending map
// click is always dropped.
void Set_Waypoint(Game& g, int slot, int point, float x, float y);

// Empties a mission slot (1..45): its units are released, the record zeroed and its icons and
// heading lines taken off the maps. Other slots are refused.
void Clear_Mission(Game& g, int slot);

// Takes a mission's icons and heading lines on both maps off the visible maps.
void ParkMissionIcons(Game& g, int slot);

}  // namespace kav
