// The night script: a short text that sets up one night for the headless runner (the game type
// and side, the weather, the research balances, the British raids and the German orders by
// pulse). docs/night-script.md describes the format. The script is checked whole: every bad line
// is named, and then nothing runs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ports/records/play_state.h"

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
    int16_t gameType = GameTypeCode::PlayByEmail;
    int16_t playerSide = SideCode::German;
    std::optional<ScriptWeather> weather;
    std::optional<ScriptBalances> balances;
    std::vector<ScriptRaid> raids;
    std::vector<ScriptOrder> orders;  // in the script's order
    // The slots of raid lines that did not read and were left out: lines that name them are not
    // refused again for it.
    std::vector<int> unreadRaidSlots;
};

struct NightScriptResult {
    std::optional<NightScript> script;  // when every line reads
    std::vector<std::string> errors;    // "line 4: ..." for every bad line when the script was refused
    NightScript readable;               // the lines that read, for checking them against the game
};

// The script's word for a raid kind ("mainforce"), or "type <n>" for a kind a script cannot plan.
std::string RaidKindWord(int16_t missionType);

// Reads a script. Every number is range-checked here; what only the game can judge (a squadron
// that is not available, a target that does not exist) is checked by ApplyNightPlan.
NightScriptResult ParseNightScript(std::string_view text);

// Sets the game type and sides, the weather and balances, and plans the raids through the raid
// planner's own procedures. Returns every line the game refuses ("line 4: ..."), in the order
// of the lines; when there is one the night must not run. Orders are refused here when their
// Gruppe is not in the game or their raid slot holds no raid.
std::vector<std::string> ApplyNightPlan(Game& g, const NightScript& script);

// Gives the German orders of pulses up to the current one that were not yet given; `given`
// counts the orders given so far, in the script's order. An order that can do nothing at its
// pulse (its Gruppe already in the air for a scramble, or with no airfield to take off from) is
// not given, and its line is added to `refused` when that is given.
void GiveGermanOrders(Game& g, const NightScript& script, std::size_t& given,
                      std::vector<std::string>* refused = nullptr);

}  // namespace kav::tools
