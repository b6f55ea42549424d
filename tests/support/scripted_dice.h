// Scripts a game's dice and keeps sight of the script, so a test can tell that a rule rolled
// exactly the dice it was given: running out throws, and Remaining() shows any left over.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/game.h"

namespace kav::testing {

inline ScriptedSource* ScriptDice(Game& g, std::vector<double> values)
{
    auto source = std::make_unique<ScriptedSource>(std::move(values));
    ScriptedSource* script = source.get();
    g.dice.Use(std::move(source));
    return script;
}

}  // namespace kav::testing
