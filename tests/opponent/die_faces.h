// The Rnd value that makes a die of `sides` show `face`, for scripting the opponent's dice.
#pragma once

namespace kav::testing {

inline double Face(int face, int sides) { return (face - 0.5) / sides; }
inline double D6(int face) { return Face(face, 6); }

}  // namespace kav::testing
