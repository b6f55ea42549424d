// Scripts a game's dice and keeps sight of the script, so a test can tell that a rule rolled
// exactly the dice it was given: running out throws, and Remaining() shows any left over.
#pragma once

#include <deque>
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

// Hands out the scripted values first, then 0.5 for every roll after them (the weather, the
// weekly turn), so a test scripts only the rolls it is about.
class ScriptedThenSteady : public RandomSource {
public:
    explicit ScriptedThenSteady(std::deque<double> first) : first_(std::move(first)) {}
    double Next() override
    {
        if (first_.empty()) return 0.5;
        double v = first_.front();
        first_.pop_front();
        return v;
    }
    void Add(double v) { first_.push_back(v); }
    std::size_t Remaining() const { return first_.size(); }

private:
    std::deque<double> first_;
};

inline ScriptedThenSteady* ScriptThenSteady(Game& g, std::deque<double> first)
{
    auto source = std::make_unique<ScriptedThenSteady>(std::move(first));
    ScriptedThenSteady* script = source.get();
    g.dice.Use(std::move(source));
    return script;
}

}  // namespace kav::testing
