// The wait that paces the night (see wait.h).
#include "rules/protocol/wait.h"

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
        if (kind_ == GatedHandler::Command) gate_.commandsRunning.insert(command_);
    }
    ~RunningHandler()
    {
        --gate_.handlersRunning;
        if (kind_ == GatedHandler::GameTick) gate_.tickRunning = false;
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
    case GatedHandler::Command: return gate.commandsRunning.count(command) > 0;
    case GatedHandler::PeerMessage: return gate.handlersRunning > 0 || gate.modalWindowsOpen > 0;
    }
    return true;
}

// The held messages, oldest first, each as a gated handler of its own.
void RunHeldMessages(Game& g)
{
    while (!g.gate->heldMessages.empty() && g.gate->handlersRunning == 0 && g.gate->waitDepth == 0 &&
           g.gate->modalWindowsOpen == 0) {
        std::function<void()> message = std::move(g.gate->heldMessages.front());
        g.gate->heldMessages.erase(g.gate->heldMessages.begin());
        RunningHandler running(*g.gate, GatedHandler::PeerMessage, 0);
        message();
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
    // A wait outside any handler leaves the messages it held to be carried out now.
    RunHeldMessages(g);
}

bool RunGatedHandler(Game& g, GatedHandler kind, int command, const std::function<void()>& handler)
{
    // A message also waits behind those held before it, so that they are carried out in order.
    const bool behindHeld = kind == GatedHandler::PeerMessage && !g.gate->heldMessages.empty();
    if (behindHeld || IsShut(*g.gate, kind, command)) {
        if (kind == GatedHandler::PeerMessage) g.gate->heldMessages.push_back(handler);
        RunHeldMessages(g);
        return false;
    }
    {
        RunningHandler running(*g.gate, kind, command);
        handler();
    }
    RunHeldMessages(g);
    return true;
}

bool PeerMessagesWait(const Game& g)
{
    return !g.gate->heldMessages.empty() || IsShut(*g.gate, GatedHandler::PeerMessage, 0);
}

void ModalWindowOpened(Game& g) { ++g.gate->modalWindowsOpen; }

void ModalWindowClosed(Game& g)
{
    if (g.gate->modalWindowsOpen > 0) --g.gate->modalWindowsOpen;
    RunHeldMessages(g);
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
