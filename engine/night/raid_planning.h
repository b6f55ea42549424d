// A British raid's record-level planning: putting a raid slot into its starting state, giving
// it a target and its default route, moving one waypoint, and emptying any mission slot.
#pragma once

#include "engine/night/raid_route.h"

namespace kav {

struct Game;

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
