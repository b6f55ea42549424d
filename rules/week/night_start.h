// The start of a night on the computer that resolves it, as far as the game's state goes: the
// first week's Gruppen still without a base stationed, the autosave, the computer's planning of
// its side, and the night's opening with the technology balance brought up to date. The main
// window adds only its own panels and the first selection around it.
#pragma once

#include <functional>

namespace kav {

struct Game;

// "\Saved Games\AutoSave1.btl" under the installation folder: the campaign as it stood when the
// planning ended, before the computer planned its side.
inline constexpr const char* NightAutosaveFile = "/Saved Games/AutoSave1.btl";

// Starts the night and runs its first pulse. In a game against the computer the computer plans
// its side first; with the computer on both sides the British side plans first, then the German,
// and ComputerSide is 3 again afterwards. A failed autosave shows its box and the night starts
// all the same.
void StartNight(Game& g);

// The main window's own steps around the start: hiding the waiting cover before the night's
// first recorded line, stopping the network status blink once the night's timers run, hiding
// the planning menu once the technology balance is brought up to date, and the panels' first
// selection once the night's layout stands, before the first pulse.
struct NightWindowSteps {
    std::function<void(Game&)> beforeNightStart;
    std::function<void(Game&)> afterTimers;
    std::function<void(Game&)> afterTechBalance;
    std::function<void(Game&)> afterNightLayout;
};
void StartNight(Game& g, const NightWindowSteps& window);

}  // namespace kav
