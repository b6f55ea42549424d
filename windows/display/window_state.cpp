#include "windows/display/window_state.h"

#include "ports/game.h"

namespace kav {

namespace {

WindowState& MadeOnFirstUse(std::unique_ptr<WindowState, void (*)(WindowState*)>& state)
{
    if (!state) state = {new WindowState{}, [](WindowState* s) { delete s; }};
    return *state;
}

}  // namespace

WindowState& Windows(Game& g) { return MadeOnFirstUse(g.windowState.state_); }

// The handle is mutable: a window procedure that only reads the game still finds the state made.
const WindowState& Windows(const Game& g) { return MadeOnFirstUse(g.windowState.state_); }

}  // namespace kav
