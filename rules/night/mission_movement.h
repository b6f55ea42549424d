// Every formation in the air moves once a pulse: RAF raids fly the legs of their route, bomb,
// patrol and land; German sorties hunt, patrol, give up near Britain, turn back for fuel and
// land. After each move the formation's map area, heading line and icons are brought up to date
// and its state is mirrored to the peer.
#pragma once

#include <cstdint>

namespace kav {

struct Game;

// A German formation that comes this close to this point over England gives up its chase.
inline constexpr float kBritishAirspaceX = 40.0f;
inline constexpr float kBritishAirspaceY = 555.0f;
inline constexpr double kBritishAirspaceRadius = 320.0;

// One pulse of movement of the formation in Missions slot `slot` (1..45) and what happens on
// arriving at a point. Other slots do nothing.
void Move_Mission(Game& g, int slot);

// Records the formation's map area, points its heading, tells the peer where it is and tells the
// windows that it moved.
void Update_Mission(Game& g, int slot);

// The developers put the formation in slot `slot` (1..45) down at (x, y): it stands there, and is
// brought up to date as after a move. Other slots do nothing.
void Place_Mission(Game& g, int slot, float x, float y);

// Turns a German fighter back when the fuel left is no more than the way home needs, or an RAF
// night fighter whose patrol time is used up; tells the windows a German sortie's fuel left.
void Fuel_Check(Game& g, int slot);

}  // namespace kav
