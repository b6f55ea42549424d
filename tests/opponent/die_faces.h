// The Rnd value that makes a die of `sides` show `face`, for scripting the opponent's dice.
#pragma once

namespace kav::testing {

inline double Face(int face, int sides) { return (face - 0.5) / sides; }
inline double D2(int face) { return Face(face, 2); }
inline double D3(int face) { return Face(face, 3); }
inline double D5(int face) { return Face(face, 5); }
inline double D6(int face) { return Face(face, 6); }
inline double D8(int face) { return Face(face, 8); }
inline double D10(int face) { return Face(face, 10); }
inline double D12(int face) { return Face(face, 12); }
inline double D26(int face) { return Face(face, 26); }

}  // namespace kav::testing
