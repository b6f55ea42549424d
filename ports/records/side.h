// The two sides, as Unit.Side, Mission.Side, Target sides, PlayerSide and ComputerSide hold them.
#pragma once

#include <cstdint>

namespace kav {

namespace SideCode {
inline constexpr int16_t None = 0;  // an empty unit or raid slot; no side chosen yet
inline constexpr int16_t Both = 0;  // a diary line or clip meant for both players
inline constexpr int16_t British = 1;
inline constexpr int16_t German = 2;
}  // namespace SideCode

}  // namespace kav
