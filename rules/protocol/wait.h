// The wait that paces the night while the window keeps working.
#pragma once

#include <functional>

namespace kav {

struct Game;

// Waits `ms` milliseconds while the window keeps processing its events.
void Wait_Ms(Game& g, float ms);

// The handlers of the front end that must not run inside a wait or inside each other.
enum class GatedHandler {
    GameTick,     // the game timer's tick, which may run a pulse: dropped while shut, the next tick comes
    PeerMessage,  // a received message: held while shut and carried out in order once it opens
    Command,      // a click on a command of the window (a button): held while a peer message is
                  // carried out and carried out after it; a second click while it runs is dropped
    Key,          // a key of the window: held while a peer message is carried out, as a click is;
                  // otherwise carried out at once, inside a wait too
    Mouse,        // a press, release or move of the mouse on the window, or the repeat of a held
                  // button: held as a key is
};

// Every front-end handler of these kinds enters the core through this. Runs `handler` now when
// the gate is open and returns true; otherwise drops or holds it as its kind says and returns
// false. The gate is shut to the player's clicks and keys while a peer message is carried out.
// Otherwise it is shut while Wait_Ms waits, except to the keys and the commands in
// gate.commandsThroughWaits; a game tick is also shut out while a tick runs; a command while the
// same command (by number) runs; a peer message while any gated handler runs or a modal window
// is open. A peer's message may wait a second on a sound, and its peer may send them one after
// the other: every click and key the player gives meanwhile is not lost but follows the message,
// each once and in the order given, before the next message is taken. A key or mouse event that
// comes while what the player gave before is still held waits behind it. What is held is carried
// out in order when the outermost gated handler ends or the last modal window closes.
bool RunGatedHandler(Game& g, GatedHandler kind, int command, const std::function<void()>& handler);

// True while a key or a mouse event of the window would be held rather than carried out: a peer
// message is being carried out, or what the player gave before is still held.
bool PlayersInputWaits(const Game& g);

// True while a peer message would not be carried out now: a wait, a modal window or another
// gated handler runs, or earlier messages or the player's commands are still held. The receive loop then leaves the
// messages with the network, whose queue is bounded, rather than taking them (receive.h).
bool PeerMessagesWait(const Game& g);

// Every window the front end shows modally is counted from its showing to its closing: no peer
// message is carried out while one is open (it is held and carried out in order once the last
// one has closed), as the game's modal windows have always kept the network waiting.
void ModalWindowOpened(Game& g);
void ModalWindowClosed(Game& g);

// The wait itself, for the front end that owns the event loop: processes events at least
// once and stops once more than `ms` have passed on the steady clock `nowMs`.
void WaitProcessingEvents(double ms, const std::function<double()>& nowMs,
                          const std::function<void()>& processEvents);

}  // namespace kav
