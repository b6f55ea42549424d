// Scripts a game's dice and keeps sight of the script, so a test can tell that a rule rolled
// exactly the dice it was given: running out throws, and Remaining() shows any left over.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "ports/game.h"
#include "ports/numbers/random_sources.h"

namespace kav::testing {

// Hands out the script, then `tail` for every later draw: 0.99 makes every later die show its
// highest face, 0.0 its lowest, 0.5 the middle one (the weather, the weekly turn). Keeps count
// of what it handed out and of the script left.
class ScriptThenTail : public RandomSource {
public:
    ScriptThenTail(std::vector<double> script, double tail) : values_(script.begin(), script.end()), tail_(tail) {}
    double Next() override
    {
        ++drawn_;
        if (values_.empty()) return tail_;
        const double v = values_.front();
        values_.pop_front();
        return v;
    }
    // One more value at the end of the script.
    void Add(double v) { values_.push_back(v); }
    std::size_t Left() const { return values_.size(); }
    int Drawn() const { return drawn_; }

private:
    std::deque<double> values_;
    double tail_;
    int drawn_ = 0;
};

inline ScriptThenTail& ScriptDiceThen(Game& g, std::vector<double> script, double tail)
{
    auto source = std::make_unique<ScriptThenTail>(std::move(script), tail);
    ScriptThenTail& s = *source;
    g.dice.Use(std::move(source));
    return s;
}

inline ScriptedSource* ScriptDice(Game& g, std::vector<double> values)
{
    auto source = std::make_unique<ScriptedSource>(std::move(values));
    ScriptedSource* script = source.get();
    g.dice.Use(std::move(source));
    return script;
}

}  // namespace kav::testing
