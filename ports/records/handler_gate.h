// What the front end's event handlers are doing at this moment, so that Wait_Ms, which lets the
// window process its events, never lets a handler run that must wait its turn: the game tick
// while a pulse runs, a peer message in the middle of another procedure, a second click on a
// command still being carried out. Not part of the game's state; see rules/protocol/wait.h.
#pragma once

#include <functional>
#include <set>
#include <vector>

namespace kav {

struct HandlerGate {
    int waitDepth = 0;         // Wait_Ms calls in progress
    int handlersRunning = 0;   // gated handlers in progress, nested or not
    bool tickRunning = false;  // the game tick (and the pulse it runs)
    int modalWindowsOpen = 0;  // windows shown modally and not yet closed
    std::set<int> commandsRunning;
    // Commands a wait lets through (when not already running): a replayed night is nothing but
    // waits, and its player may pause it and change its speed (rules/week/turn_replay.h).
    std::set<int> commandsThroughWaits;
    // Peer messages that came while the gate was shut, in the order they came.
    std::vector<std::function<void()>> heldMessages;
};

}  // namespace kav
