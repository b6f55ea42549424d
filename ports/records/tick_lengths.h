// The night's speeds, in milliseconds a tick of the game timer (TickInterval): normal, the
// accelerated speed the player may choose, and the developers' own faster tick.
#pragma once

namespace kav {

inline constexpr int kNormalTickMs = 1000;
inline constexpr int kFastTickMs = 200;
inline constexpr int kDeveloperTickMs = 100;

}  // namespace kav
