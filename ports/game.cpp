// The game's own members that are held apart: the war diary file and the handler gate.
#include "ports/game.h"

#include "ports/records/handler_gate.h"
#include "ports/records/war_diary_file.h"

namespace kav {

Game::Game() : warDiary(std::make_unique<WarDiary>()), gate(std::make_unique<HandlerGate>()) {}

Game::~Game() = default;

}  // namespace kav
