// What the front end's event handlers are doing at this moment, so that Wait_Ms, which lets the
// window process its events, never lets a handler run that must wait its turn: the game tick
// while a pulse runs, a peer message in the middle of another procedure, a click or a key while
// a peer message is being carried out, a click on a command while that command is. Not part of
// the game's state; see rules/protocol/wait.h.
#pragma once

#include <functional>
#include <set>
#include <vector>

namespace kav {

struct HandlerGate {
    int waitDepth = 0;         // Wait_Ms calls in progress
    int handlersRunning = 0;   // gated handlers in progress, nested or not
    int messagesRunning = 0;   // of them, peer messages
    bool tickRunning = false;  // the game tick (and the pulse it runs)
    int modalWindowsOpen = 0;  // windows shown modally and not yet closed
    std::set<int> commandsRunning;
    // Commands a wait lets through (when not already running): a replayed night is nothing but
    // waits, and its player may pause it and change its speed (rules/week/turn_replay.h).
    std::set<int> commandsThroughWaits;
    // The peer messages that came while the gate was shut, and the player's commands and keys
    // given while a peer message was being carried out, in the order they came, each ready to run
    // as the gated handler of its kind.
    std::vector<std::function<void()>> held;
    int playersHeld = 0;  // of them, what the player gave
};

}  // namespace kav
