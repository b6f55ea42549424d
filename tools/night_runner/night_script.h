// The night script: a short text that sets up one night for the headless runner (the game type
// and side, the weather, the research balances, the British raids and the German orders by
// pulse). docs/night-script.md describes the format. A bad line is named and nothing runs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kav {
struct Game;
}

namespace kav::tools {

struct ScriptWaypoint {
    int point = 0;  // 10..15, W1..R3
    float x = 0, y = 0;
};

struct ScriptRaid {
    int line = 0;
    int slot = 0;  // 31..45
    int16_t kind = 0;
    int target = 0;
    int16_t takeoffPulse = 0;
    std::vector<int> squadrons;
    std::vector<ScriptWaypoint> waypoints;
};

struct ScriptOrder {
    enum class Kind { Scramble, Patrol, WildeSau };
    int line = 0;
    int pulse = 0;
    Kind kind = Kind::Scramble;
    int unit = 0;  // the Gruppe, 1..30
    int raid = 0;  // a scramble's raid slot
    float x = 0, y = 0;
};

struct ScriptWeather {
    int16_t illumination = 0, highCloud = 0, lowCloud = 0, moonPhase = 0;
};

struct ScriptBalances {
    int16_t groundRadar = 0, airborneRadar = 0, doctrine = 0;
};

struct NightScript {
    // By default the German e-mail player, who resolves the night and records its ticks.
    int16_t gameType = 4;
    int16_t playerSide = 2;
    std::optional<ScriptWeather> weather;
    std::optional<ScriptBalances> balances;
    std::vector<ScriptRaid> raids;
    std::vector<ScriptOrder> orders;  // in the script's order
};

struct NightScriptResult {
    std::optional<NightScript> script;
    std::string error;  // "line 4: ..." when the script was refused
};

// Reads a script. Every number is range-checked here; what only the game can judge (a squadron
// that is not available, a target that does not exist) is checked by ApplyNightPlan.
NightScriptResult ParseNightScript(std::string_view text);

// Sets the game type and sides, the weather and balances, and plans the raids through the raid
// planner's own procedures. Returns the empty text, or the first line the game refuses (then
// the night must not run).
std::string ApplyNightPlan(Game& g, const NightScript& script);

// Gives the German orders of pulses up to the current one that were not yet given; `given`
// counts the orders given so far, in the script's order.
void GiveGermanOrders(Game& g, const NightScript& script, std::size_t& given);

}  // namespace kav::tools
