// The opening of a night on the computer that resolves it: the night's record and results
// emptied, the war diary started, the peer told, the window set for the night, the clock at
// 1600 and the first pulse.
#pragma once

#include <functional>
#include <vector>

namespace kav {

struct Game;

// Opens the night and runs its first pulse; when that pulse ends the night (no raid flies), the
// weekly turn follows (Turn_After_Night). Once the night's record is emptied nothing stops
// the opening: a step that fails (a war diary that cannot be written, a window that fails) is
// left out and the next one runs.
void OpenNight(Game& g);

// The same opening with one more step of the caller's, run like the others (a failure left out)
// once the night's timers run and before the phase turns to the night.
void OpenNight(Game& g, const std::function<void(Game&)>& beforeNightPhase);

// The caller's own steps at their places in the opening, each run like the others (a failure
// left out): before the night's first recorded line, once the night's timers run, (in order)
// before the phase turns to the night, and once the window is laid out for the night, before
// the clock is set and the first pulse runs.
struct NightOpeningSteps {
    std::function<void(Game&)> beforeNightStart;
    std::function<void(Game&)> afterTimers;
    std::vector<std::function<void(Game&)>> beforeNightPhase;
    std::function<void(Game&)> afterNightLayout;
};
void OpenNight(Game& g, const NightOpeningSteps& steps);

// Starts the night's war diary with its header line, the day and month of the night; also on a
// network client, whose host has started the night.
void StartWarDiary(Game& g);

}  // namespace kav
