// The two random sources the dice can use: the seeded generator of play and the scripted values
// of tests (see dice.h). Their values are drawn in random_sources.cpp.
#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <vector>

#include "ports/numbers/random_source.h"

namespace kav {

class SeededSource : public RandomSource {
public:
    explicit SeededSource(uint64_t seed) : engine_(seed) {}
    double Next() override;

private:
    std::mt19937_64 engine_;
};

// Hands out exactly the values it was given, in order; running out is a test error.
class ScriptedSource : public RandomSource {
public:
    explicit ScriptedSource(std::vector<double> values) : values_(values.begin(), values.end()) {}
    void Add(double v) { values_.push_back(v); }
    double Next() override;
    std::size_t Remaining() const { return values_.size(); }

private:
    std::deque<double> values_;
};

}  // namespace kav
