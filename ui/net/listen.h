// The program's own event loop while a network session is open: the window's events and the
// peer's messages, taken one at a time and in the order they came.
#pragma once

namespace kav {
struct Game;
}

namespace kav::ui {

// Processes the pending window events, then takes at most one waiting message, and again, until
// the program has no visible window left. Messages are taken only here, at the top level: never
// inside a modal window's or a wait's own event processing, and while a wait, a modal window or
// another handler runs the core leaves the messages waiting in the session's bounded queue.
// The session windows enter it once their session is open; it returns when the last window has
// closed.
void DP_Listen(Game& g);

}  // namespace kav::ui
