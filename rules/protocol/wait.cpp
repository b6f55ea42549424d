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

// What the player gives through the window: his clicks on its commands, his keys and his mouse.
bool IsPlayers(GatedHandler kind)
{
    return kind == GatedHandler::Command || kind == GatedHandler::Key || kind == GatedHandler::Mouse;
}

// What comes to the window from the player himself, as against a click on a command that a
// mouse event being carried out gives: that one belongs to its mouse event and is not put
// behind what still waits.
bool IsFromThePlayer(GatedHandler kind) { return kind == GatedHandler::Key || kind == GatedHandler::Mouse; }

// What the player gives while a peer's message is carried out follows the message; and while
// what he gave then is carried out, with the waits of its commands (a button's release waits a
// moment), what he gives next follows it in turn.
bool PlayerWaits(const HandlerGate& gate, GatedHandler kind)
{
    return IsPlayers(kind) && (gate.messagesRunning > 0 || (IsFromThePlayer(kind) && gate.playersHeld > 0));
}

bool IsShut(const HandlerGate& gate, GatedHandler kind, int command)
{
    if (PlayerWaits(gate, kind)) return true;
    // Otherwise his keys and mouse act at once, inside the night's waits too.
    if (IsFromThePlayer(kind)) return false;
    if (gate.waitDepth > 0) {
        const bool letThrough = kind == GatedHandler::Command && gate.commandsThroughWaits.count(command) > 0;
        return !letThrough || gate.commandsRunning.count(command) > 0;
    }
    switch (kind) {
    case GatedHandler::GameTick: return gate.tickRunning;
    case GatedHandler::Command: return gate.commandsRunning.count(command) > 0;
    case GatedHandler::PeerMessage: return gate.handlersRunning > 0 || gate.modalWindowsOpen > 0;
    case GatedHandler::Key:
    case GatedHandler::Mouse: return false;
    }
    return true;
}

// A shut-out peer message is held; so is every click and every key the player gives while a
// peer message is carried out, each press for itself: two clicks on the zoom button are two
// zooms. A click on a command while that command itself runs, or inside another wait, is
// dropped, as is a tick.
bool Holds(const HandlerGate& gate, GatedHandler kind)
{
    return kind == GatedHandler::PeerMessage || PlayerWaits(gate, kind);
}

// The held handlers, oldest first, each as a gated handler of its own.
void RunHeld(Game& g)
{
    HandlerGate& gate = *g.gate;
    while (!gate.held.empty() && gate.handlersRunning == 0 && gate.waitDepth == 0 && gate.modalWindowsOpen == 0) {
        std::function<void()> next = std::move(gate.held.front());
        gate.held.erase(gate.held.begin());
        next();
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
        if (Holds(gate, kind)) {
            const bool players = IsPlayers(kind);
            if (players) ++gate.playersHeld;
            gate.held.push_back([&gate, kind, command, handler, players] {
                if (players) --gate.playersHeld;
                RunningHandler running(gate, kind, command);
                handler();
            });
        }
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

bool PlayersInputWaits(const Game& g) { return IsShut(*g.gate, GatedHandler::Mouse, 0); }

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
