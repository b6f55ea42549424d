// The scenario settings window frmGLevel as the game decides it: what its six lists show and
// whether they can be changed, a change of a list, OK, and the window's closing, which in a
// network game settles the sides and tells the other computer.
#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

namespace kav {

struct Game;

// The six lists, top to bottom, by index: German difficulty, British difficulty, He 219, German
// set-up, British night fighters, Gruppe composition.
inline constexpr int kScenarioLists = 6;
inline constexpr std::array<std::string_view, kScenarioLists> ScenarioCaptions{
    "German Difficulty", "British Difficulty", "He 219 Availability",
    "German Setup",      "British Nightfighter Availability", "Gruppe Composition"};

// The entries of list `list`; each entry's position is the value of its setting.
std::vector<std::string_view> ScenarioChoices(int list);

// What the window shows as it loads.
struct ScenarioView {
    std::array<int, kScenarioLists> position{};  // -1: the setting has no entry
    std::array<bool, kScenarioLists> enabled{};
    int ownDifficultyList = 1;  // 0 German, 1 British: its caption is lit, the other's grey
};

// The window's load: in the first week against the computer the player's side gets its default
// (British Difficulty "Easy", or Gruppe Composition "Pure" for the German player); only the
// player's own difficulty can change; after week 1, and for the German e-mail player, nothing
// can, and the own difficulty shows the opponent's as the player sees it.
ScenarioView ScenarioSettings_Load(Game& g);

// A choice in list `list`: the setting takes the position.
void ScenarioSettings_Choose(Game& g, int list, int position);

// OK released: applies the settings and, on the hosting computer, sends them to the client.
// `close` closes the window, whose closing runs ScenarioSettings_Unload; it is called once,
// first on a network client and for the German e-mail player, else after the settings.
void ScenarioSettings_OK(Game& g, const std::function<void()>& close);

// The window's closing: the title music stops; the host plays German and tells the client to
// play British; the client tells the host it is ready.
void ScenarioSettings_Unload(Game& g);

}  // namespace kav
