// The one random source of the game. Rnd() is uniform in [0, 1); a dN is Int(Rnd x N) + 1 and
// is left in DieRoll. Production seeds it from the clock; tests script the values one by one.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ports/numbers/random_source.h"

namespace kav {

class Dice {
public:
    Dice();  // seeded from the clock
    explicit Dice(std::unique_ptr<RandomSource> source) : source_(std::move(source)) {}

    void Seed(uint64_t seed);
    void SeedFromClock();
    // Puts `source` in place and hands back the source it replaces.
    std::unique_ptr<RandomSource> Use(std::unique_ptr<RandomSource> source)
    {
        source_.swap(source);
        return source;
    }
    // Convenience for tests: the next values Rnd() returns, in order.
    void Script(std::vector<double> values);

    double Rnd() { return source_->Next(); }
    // A dN: Int(Rnd x N) + 1, left in DieRoll.
    int16_t Roll(int n);

    int16_t DieRoll = 0;

private:
    std::unique_ptr<RandomSource> source_;
};

}  // namespace kav
