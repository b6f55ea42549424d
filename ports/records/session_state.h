// What this computer keeps of a campaign besides the saved records: the mark of a new campaign,
// the unit list's filter, the pulse figures of the night, and the start file's handicaps before
// the first week's difficulties scale them. None of it is saved with the game; a new campaign
// sets it afresh.
#pragma once

#include <cstdint>
#include <optional>

namespace kav {

// The two handicaps as the start file holds them.
struct ScenarioHandicaps {
    int16_t InterceptionHandicap = 0;
    int16_t BombingHandicap = 0;

    bool operator==(const ScenarioHandicaps&) const = default;
};

struct SessionState {
    int16_t NewGameFlag = 0;  // -1 a new campaign was put in memory
    int16_t UnitFilter = 0;   // the unit list shows 0 the units available
    int16_t CentreMargins = 0;
    int16_t FirstTakeoffPulse = 0;  // the night's earliest raid take-off, 96 for none
    // Six pulses after the first take-off the computer may start standing patrols; the first
    // radar detection of a raid sets it to 0.
    int16_t PatrolStartPulse = 0;
    int32_t NightSeconds = 0;  // seconds of real time the night has run, counted by tmrTime
    int16_t RadarDetectChance = 0;  // percent, set by the pulse's radar
    // Set when a new campaign loads its start file. Every confirmation of the scenario in the
    // first week scales these, never the values an earlier confirmation already scaled.
    std::optional<ScenarioHandicaps> StartHandicaps;
    // In a game by e-mail, the campaign of the player's notes (rules/campaign/email_turns.h) that
    // the loaded turn file belongs to; 0 until one is known.
    int32_t EmailCampaign = 0;

    bool operator==(const SessionState&) const = default;
};

}  // namespace kav
