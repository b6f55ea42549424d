// The wait that paces the night (see wait.h).
#include "engine/night/wait.h"

#include "engine/game.h"

namespace kav {

void Wait_Ms(Game& g, float ms)
{
    g.services.platform->Wait_Ms(ms);
}

void WaitProcessingEvents(double ms, const std::function<double()>& nowMs,
                          const std::function<void()>& processEvents)
{
    const double start = nowMs();
    do {
        processEvents();
    } while (!(nowMs() - start > ms));
}

}  // namespace kav
