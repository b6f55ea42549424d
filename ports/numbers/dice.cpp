// The game's random source (see dice.h).
#include "ports/numbers/dice.h"

#include <chrono>

#include "ports/numbers/numeric.h"
#include "ports/numbers/random_sources.h"

namespace kav {

Dice::Dice()
{
    // Seeding goes through Seed, so a new Dice draws from a SeededSource.
    SeedFromClock();
}

void Dice::Seed(uint64_t seed)
{
    source_ = std::make_unique<SeededSource>(seed);
}

void Dice::SeedFromClock()
{
    Seed(static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

void Dice::Script(std::vector<double> values)
{
    source_ = std::make_unique<ScriptedSource>(std::move(values));
}

void Dice::FollowCourse(std::unique_ptr<RandomSource> course, std::unique_ptr<RandomSource> show)
{
    // Only the program's own source is set aside: when a course is already followed, aside_ is
    // full and the old course is dropped instead.
    if (!aside_) aside_ = std::move(source_);
    source_ = std::move(course);
    show_ = std::move(show);
}

void Dice::LeaveCourse()
{
    // Without a course aside_ is empty, so source_ stays as it is.
    if (aside_) source_ = std::move(aside_);
    show_.reset();
}

int16_t Dice::Roll(int n)
{
    // With Rnd() 0.5 and n 6, Int(3.0) + 1 gives 4; values in [0, 1) keep the result in 1..n.
    DieRoll = static_cast<int16_t>(Int(Rnd() * n) + 1);
    return DieRoll;
}

int16_t Dice::RollForShow(int n)
{
    // Without a course for show, the game's own source is used.
    RandomSource& from = show_ ? *show_ : *source_;
    return static_cast<int16_t>(Int(from.Next() * n) + 1);
}

}  // namespace kav
