// The wait that paces the night (see wait.h).
#include "rules/protocol/wait.h"

#include <algorithm>

#include "ports/game.h"
#include "ports/records/handler_gate.h"

namespace kav {

namespace {

// Marks a handler as running for as long as it runs, also when it throws.
class RunningHandler {
public:
    RunningHandler(HandlerGate& gate, GatedHandler kind, int command) : gate_(gate), kind_(kind), command_(command)
    {
        ++gate_.handlersRunning;
        if (kind_ == GatedHandler::GameTick) gate_.tickRunning = true;
        if (kind_ == GatedHandler::PeerMessage) ++gate_.messagesRunning;
        if (kind_ == GatedHandler::Command) gate_.commandsRunning.insert(command_);
    }
    ~RunningHandler()
    {
        --gate_.handlersRunning;
        if (kind_ == GatedHandler::GameTick) gate_.tickRunning = false;
        if (kind_ == GatedHandler::PeerMessage) --gate_.messagesRunning;
        if (kind_ == GatedHandler::Command) gate_.commandsRunning.erase(command_);
    }
    RunningHandler(const RunningHandler&) = delete;
    RunningHandler& operator=(const RunningHandler&) = delete;

private:
    HandlerGate& gate_;
    GatedHandler kind_;
    int command_;
};

bool IsShut(const HandlerGate& gate, GatedHandler kind, int command)
{
    if (gate.waitDepth > 0) {
        const bool letThrough = kind == GatedHandler::Command && gate.commandsThroughWaits.count(command) > 0;
        return !letThrough || gate.commandsRunning.count(command) > 0;
    }
    switch (kind) {
    case GatedHandler::GameTick: return gate.tickRunning;
    case GatedHandler::Command: return gate.commandsRunning.count(command) > 0 || gate.messagesRunning > 0;
    case GatedHandler::PeerMessage: return gate.handlersRunning > 0 || gate.modalWindowsOpen > 0;
    }
    return true;
}

// A command pressed while a peer message is carried out waits for it and follows it; one
// already waiting, or still running, is not pressed twice.
bool HoldsCommand(const HandlerGate& gate, int command)
{
    if (gate.messagesRunning == 0 || gate.commandsRunning.count(command) > 0) return false;
    return std::none_of(gate.held.begin(), gate.held.end(),
                        [command](const HeldHandler& h) { return h.command && h.number == command; });
}

// The held handlers, oldest first, each as a gated handler of its own.
void RunHeld(Game& g)
{
    HandlerGate& gate = *g.gate;
    while (!gate.held.empty() && gate.handlersRunning == 0 && gate.waitDepth == 0 && gate.modalWindowsOpen == 0) {
        HeldHandler next = std::move(gate.held.front());
        gate.held.erase(gate.held.begin());
        RunningHandler running(gate, next.command ? GatedHandler::Command : GatedHandler::PeerMessage, next.number);
        next.run();
    }
}

}  // namespace

void Wait_Ms(Game& g, float ms)
{
    // The window's events are processed during the wait; the gate keeps the handlers that
    // must wait their turn out of it.
    {
        ++g.gate->waitDepth;
        struct Reopen {
            HandlerGate& gate;
            ~Reopen() { --gate.waitDepth; }
        } reopen{*g.gate};
        g.services.platform->Wait_Ms(ms);
    }
    // A wait outside any handler leaves what it held to be carried out now.
    RunHeld(g);
}

bool RunGatedHandler(Game& g, GatedHandler kind, int command, const std::function<void()>& handler)
{
    HandlerGate& gate = *g.gate;
    // A message also waits behind what was held before it, so that all is carried out in order.
    const bool behindHeld = kind == GatedHandler::PeerMessage && !gate.held.empty();
    if (behindHeld || IsShut(gate, kind, command)) {
        if (kind == GatedHandler::PeerMessage) gate.held.push_back({false, 0, handler});
        else if (kind == GatedHandler::Command && HoldsCommand(gate, command)) gate.held.push_back({true, command, handler});
        RunHeld(g);
        return false;
    }
    {
        RunningHandler running(gate, kind, command);
        handler();
    }
    RunHeld(g);
    return true;
}

bool PeerMessagesWait(const Game& g)
{
    return !g.gate->held.empty() || IsShut(*g.gate, GatedHandler::PeerMessage, 0);
}

void ModalWindowOpened(Game& g) { ++g.gate->modalWindowsOpen; }

void ModalWindowClosed(Game& g)
{
    if (g.gate->modalWindowsOpen > 0) --g.gate->modalWindowsOpen;
    RunHeld(g);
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
