// The one random source of the game. Rnd() is uniform in [0, 1); a dN is Int(Rnd x N) + 1 and
// is left in DieRoll. Production seeds it from the clock; tests script the values one by one.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <random>
#include <stdexcept>
#include <vector>

namespace kav {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double Next() = 0;  // uniform in [0, 1)
};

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

struct DiceExhausted : std::logic_error {
    DiceExhausted() : std::logic_error("scripted dice ran out of values") {}
};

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
