// Re-equipping and reinforcing a side's units from the replacement pools by fixed rules: the
// computer runs both before each night for its own side, and the unit panel's two automatic
// buttons run them for the player. Also the two unit commands they share with the panels:
// handing a slot's old aircraft back to the pool, and the consequences of a new unit status.
#pragma once

#include <cstdint>

#include "rules/week/unit_commands.h"  // Return2_Pool

namespace kav {

struct Game;

// The aircraft family (FamilyCode) of a type id; 0 for type 0 and for an id or a family out of
// the table's range, which no rule and no pool serves.
int FamilyOfType(const Game& g, int type);

// After a unit's status was changed: the status is carried out by its one path (Set_Unit_Status):
// the German player's airfield icons are redrawn, the peer is told in a network game, and a unit
// assigned to a raid leaves it (the raid losing its ready aircraft and one squadron; a raid left
// without squadrons is cleared and its 2 British command points refunded).
void Change_Alert(Game& g, int unit);

// Lists the side's available units (side 1 British 31..112, 2 German 1..30; any other side keeps
// the range last set) in UnitListMap from position UnitRangeFirst on, sorted by key 1 total
// aircraft, 2 UnitPriority or 3 MixKey (smallest first, by the game's exchange sort, so equal
// keys do not keep their order); any other key leaves index order. Returns how many were listed.
int Sort_Side_Units(Game& g, int side, int key);

// Re-equips side 1's or side 2's units with newer types from the pools, one command point each;
// any other side does nothing.
void Auto_Upgrade_Units(Game& g, int side);

// Refreshes every available unit's total aircraft, then hands each below-strength unit (or
// Staffel) of side 1 or 2 at most one batch of its own family from the pool.
void Auto_Add_Reinforcements(Game& g, int side);

}  // namespace kav
