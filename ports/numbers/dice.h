// The one random source of the game. Rnd() is uniform in [0, 1); a dN is Int(Rnd x N) + 1 and
// is left in DieRoll. Production seeds it from the clock; tests script the values one by one.
//
// A part of a week played from a turn file (the German night of a game by e-mail, the British
// roll-over after its replay) draws from a course of its own, seeded by the turn file, so that
// loading the file again plays that part again. While a course is followed the program's own
// source stands aside, and the draws that choose only what is shown or heard follow a second
// course beside it.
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

    // Seed, SeedFromClock, Use and Script set the source the game draws from: while a course is
    // followed, the course's.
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

    // The game draws from `course`, and the draws for show from `show`, until LeaveCourse; the
    // program's own source stands aside meanwhile. A course followed while on another replaces
    // it.
    void FollowCourse(std::unique_ptr<RandomSource> course, std::unique_ptr<RandomSource> show);
    // The program's own source again, where it stood; nothing when no course is followed.
    void LeaveCourse();

    double Rnd() { return source_->Next(); }
    // A dN: Int(Rnd x N) + 1, left in DieRoll.
    int16_t Roll(int n);
    // A dN that chooses only what the player sees or hears (which crash he hears), never how the
    // game goes. Without a course it is drawn as any die; on a course it comes from the course
    // for show, so that whether it is rolled (the speed, the options, a clip still showing)
    // moves no die of the game, while the same night still sounds the same. It is not left in
    // DieRoll.
    int16_t RollForShow(int n);

    int16_t DieRoll = 0;

private:
    std::unique_ptr<RandomSource> source_;
    std::unique_ptr<RandomSource> aside_;  // the program's own source while a course is followed
    std::unique_ptr<RandomSource> show_;   // the course for show
};

}  // namespace kav
