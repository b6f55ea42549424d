// The night's two speeds, in milliseconds a tick of the game timer (TickInterval): normal, and
// the accelerated speed the player may choose.
#pragma once

namespace kav {

inline constexpr int kNormalTickMs = 1000;
inline constexpr int kFastTickMs = 200;

}  // namespace kav
