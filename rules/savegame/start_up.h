// What the program sets once when it starts and what it does once when it ends, as far as the
// game's state is concerned. The main window's load and unload handlers (ui/main/) run these
// between their own window steps; the headless runners run them too.
#pragma once

#include <cstdint>
#include <string_view>

#include "ports/services/platform_service.h"

namespace kav {

struct Game;

// The column separator of the information lists' lines.
inline constexpr char TabText = '\t';

// The dice's seed at start-up: the seconds since midnight, with their fraction, as a
// single-precision value, so that two starts a millisecond apart play different dice.
uint64_t StartUpSeed(const LocalDateTime& now);

// The start-up's first settings: no closing screen, and the option defaults read over by the
// preferences file (a missing file leaves the defaults and creates none).
void StartUpPreferences(Game& g);

// Seeds the dice from the platform's clock; nothing else ever seeds them in play.
void SeedDiceAtStartUp(Game& g);

// The start-up's reference data after the layout: the aircraft and special-events files, and
// where the file window opens. A missing or damaged file shows its box and the start-up goes on.
void StartUpReferenceData(Game& g);

// The game's part of the program's end: in a network game the peer is told once that this
// player has left, the network session is left, and the war diary of a night cut short is
// closed with every line written so far. Nothing is saved.
void ShutDownGame(Game& g);

}  // namespace kav
