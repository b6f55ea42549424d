// The wait that paces the night while the window keeps working.
#pragma once

#include <functional>

namespace kav {

struct Game;

// Waits `ms` milliseconds while the window keeps processing its events.
void Wait_Ms(Game& g, float ms);

// The wait itself, for the front end that owns the event loop: processes events at least
// once and stops once more than `ms` have passed on the steady clock `nowMs`.
void WaitProcessingEvents(double ms, const std::function<double()>& nowMs,
                          const std::function<void()>& processEvents);

}  // namespace kav
